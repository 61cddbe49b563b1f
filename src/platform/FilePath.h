#pragma once
// File paths.  A path is a std::filesystem::path, the file system's own
// bytes (UTF-8 on this system), so that it names the very file whatever
// characters its name holds ("/tmp/andré/", a Kazakh or Chinese folder).
// It becomes text in one place only: ShownPath, for the messages a user
// reads (Windows-1251, like every other message).  The windows' side of it
// is platform::toQString(path) (platform/ui/QtText.h).

#include <filesystem>

#include "platform/Cp1251.h"

namespace platform {

// The path as a message shows it: a character Windows-1251 cannot hold
// (and a byte that is not UTF-8) becomes '?'.
//   "/opt/Ралдор/a.htm" -> ru("/opt/Ралдор/a.htm"),  "/tmp/andré/" -> "/tmp/andr?/"
cp1251::Text ShownPath(const std::filesystem::path& path);

// The file of a card database's name (a Windows-1251 text, such as a
// card key) inside `folder`.
std::filesystem::path FileIn(const std::filesystem::path& folder, const cp1251::Text& name);

}  // namespace platform
