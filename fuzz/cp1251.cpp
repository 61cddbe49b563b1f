// The Windows-1251 codec: every Windows-1251 text goes to UTF-8 and UTF-16
// and back unchanged (but for the one unused byte, 0x98, which has no
// character and comes back as '?'); any bytes read as UTF-8, broken or
// not, give a Windows-1251 text no longer than they are, whose UTF-8 is
// well-formed.

#include <string>

#include "Checks.h"
#include "platform/Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const cp1251::Text asText = cp1251::Text::FromBytes(bytes);

    // The bytes as Windows-1251.
    const std::string utf8 = cp1251::toUtf8(asText);
    FUZZ_CHECK(fuzz::validUtf8(utf8));
    std::string expected(bytes);
    for (char& c : expected)
        if (static_cast<unsigned char>(c) == 0x98) c = '?';
    FUZZ_CHECK(cp1251::fromUtf8(utf8).Bytes() == expected);
    const std::u16string utf16 = cp1251::toUtf16(asText);
    FUZZ_CHECK(utf16.size() == bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(utf16[i] == cp1251::toUnicode(static_cast<unsigned char>(bytes[i])));

    // The bytes as UTF-8, perhaps broken.
    const cp1251::Text text = cp1251::fromUtf8(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    cp1251::Text appended = "x";
    cp1251::appendFromUtf8(appended, bytes);
    FUZZ_CHECK(appended == "x" + text);
    std::string buffer(bytes.size(), '\0');
    char* end = cp1251::convertFromUtf8(bytes, buffer.data());
    FUZZ_CHECK(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())) == text.View());
    // Well-formed UTF-8 of characters Windows-1251 holds comes back as it was.
    if (fuzz::validUtf8(bytes) && text.find('?') == std::string::npos) FUZZ_CHECK(cp1251::toUtf8(text) == bytes);
    return 0;
}
