#pragma once
// Windows-1251 core text <-> QString, at the widget boundary.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString toQString(std::string_view cp1251Text);
// A character that Windows-1251 cannot hold becomes '?'.
std::string fromQString(const QString& text);

}  // namespace platform
