#pragma once
// Text at the widget boundary: Windows-1251 core text and file paths to
// QString and back.

#include <QString>
#include <filesystem>
#include <string>

#include "platform/Cp1251.h"

namespace platform {

QString toQString(const cp1251::Text& text);
// A character that Windows-1251 cannot hold becomes '?'.
cp1251::Text fromQString(const QString& text);

// A path as Qt names the same file, and back.
QString pathToQString(const std::filesystem::path& path);
std::filesystem::path pathFromQString(const QString& path);
// A path as the UTF-16 path a view navigates to.
std::u16string filePathToUtf16(const std::filesystem::path& path);

}  // namespace platform
