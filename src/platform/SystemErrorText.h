#pragma once
// What the system said when a file could not be opened, read or written,
// as a Russian reader is told it: the one place that turns an errno value
// or an error code into words for every message a player reads.  The system's own
// text (strerror, std::error_code::message) is English on most systems and
// never reaches a message.
//
//   ENOENT -> "нет такого файла или папки"
//   EACCES -> "нет прав доступа"
//   12345  -> "системная ошибка 12345"
//
// UTF-8, lower case, without a full stop, to follow a colon.

#include <string>
#include <system_error>

namespace platform {

std::string SystemErrorText(int errnoValue);
// An error of the generic or the system category is read as its errno
// value; one of another category is named by its number ("ошибка 3").
std::string SystemErrorText(const std::error_code& error);

}  // namespace platform
