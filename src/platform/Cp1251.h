#pragma once
// The Windows-1251 code page, the 8-bit text of the whole core.
//
// Core texts are std::string holding Windows-1251 bytes.  The database
// hands out UTF-8 and the windows take UTF-16; these helpers convert at
// those borders.  A character that Windows-1251 cannot hold becomes '?'.

#include <string>
#include <string_view>

namespace cp1251 {

// UTF-8 -> Windows-1251.  Malformed UTF-8 bytes become '?'.
std::string fromUtf8(std::string_view utf8);
// The same, appended to `out`.
void appendFromUtf8(std::string& out, std::string_view utf8);
// The same, written at `out`, which has room for utf8.size() bytes (the
// Windows-1251 text is never longer); returns the end of what it wrote.
char* convertFromUtf8(std::string_view utf8, char* out);

// Windows-1251 -> UTF-8.
std::string toUtf8(std::string_view text);

// Windows-1251 -> UTF-16 code units (every Windows-1251 byte is one unit).
std::u16string toUtf16(std::string_view text);

// The Unicode code point of one Windows-1251 byte (0x98, unused, maps to
// U+FFFD).
char32_t toUnicode(unsigned char byte);

// Source files are UTF-8: a Russian literal is written as ru("Сет") and
// converted once, here, never by hand-written byte escapes.
inline std::string ru(std::string_view utf8Literal) { return fromUtf8(utf8Literal); }

}  // namespace cp1251
