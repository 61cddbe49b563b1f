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

// File names.  A path in the core is Windows-1251 text like every other
// text, but it must still name the very file the file system has, whatever
// characters the name holds ("/tmp/andré/", a Kazakh or Chinese folder).
// fromFileName keeps every character Windows-1251 holds as its byte and
// writes each byte of any other character (and of malformed UTF-8) as the
// unused byte 0x98 followed by two upper-case hex digits; toFileName undoes
// it.  Names Windows-1251 can hold convert exactly as fromUtf8/toUtf8 do.
//   "/opt/Ралдор/"  <->  fromUtf8("/opt/Ралдор/")
//   "/tmp/andré/"   <->  "/tmp/andr\x98C3\x98A9/"
std::string fromFileName(std::string_view fileSystemBytes);
std::string toFileName(std::string_view path);
// The path shown to a user: each escaped character becomes '?', as
// fromUtf8 would make it.
std::string displayFileName(std::string_view path);

// Source files are UTF-8: a Russian literal is written as ru("Сет") and
// converted once, here, never by hand-written byte escapes.
inline std::string ru(std::string_view utf8Literal) { return fromUtf8(utf8Literal); }

}  // namespace cp1251
