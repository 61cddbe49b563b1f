#pragma once
// Windows-1251 core text <-> QString, at the widget boundary.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString toQString(std::string_view cp1251Text);
// A character that Windows-1251 cannot hold becomes '?'.
std::string fromQString(const QString& text);

// A core path (cp1251::fromFileName) as the UTF-16 path a view navigates
// to, naming the same file.
std::u16string filePathToUtf16(std::string_view path);

}  // namespace platform
