#pragma once
// The Windows-1251 code page, the 8-bit text of the card database's world:
// field values, SQL, generated pages and their messages.
//
// Such text is a cp1251::Text, never a std::string: a std::string in this
// program is UTF-8 (the search, the decks, file names, Qt's bytes).  The
// two meet only through the named conversions below, so the compiler
// refuses the one passed where the other is meant.  A character that
// Windows-1251 cannot hold becomes '?'.
//
// ASCII is the same bytes in both, so an ASCII literal may stand for a
// Text (cp1251::Ascii, checked while compiling); a Russian literal is
// written ru("Сет") and converted once, here, never by hand-written byte
// escapes.

#include <compare>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cp1251 {

// A string literal of ASCII characters only; anything else does not
// compile.  It may be used as Windows-1251 text and as UTF-8 alike.
class Ascii {
public:
    template <std::size_t N>
    consteval Ascii(const char (&literal)[N]) : text_(literal, N - 1) {
        for (char c : text_)
            if (static_cast<unsigned char>(c) >= 0x80) throw "not an ASCII literal: write ru(\"...\")";
    }
    constexpr std::string_view View() const { return text_; }

private:
    std::string_view text_;
};

class Text {
public:
    Text() = default;
    Text(Ascii ascii) : bytes_(ascii.View()) {}
    // A string literal passed where a Text is asked for ("card_name",
    // "SELECT ..."): it must be ASCII, checked when it is taken (a Russian
    // literal is written ru("...")).  Joining and comparing take literals
    // as Ascii, checked while compiling.
    template <std::size_t N>
    Text(const char (&literal)[N]) : bytes_(literal, literalLength(literal, N)) {}

    // Bytes known to be Windows-1251 already (read from a generated page,
    // kept in a row store): taken as they are.
    static Text FromBytes(std::string_view bytes) { return Text(std::string(bytes)); }
    static Text FromBytes(std::string&& bytes) { return Text(std::move(bytes)); }
    template <std::size_t N>
    static Text FromBytes(const char (&bytes)[N]) { return Text(std::string(bytes, N - 1)); }
    // A name of the program's own (a column, a table) held as a pointer:
    // ASCII, checked when it is taken.
    static Text FromAscii(std::string_view ascii) { return Text(std::string(ascii.substr(0, literalLength(ascii.data(), ascii.size())))); }
    // A whole number in plain decimal digits (ASCII).
    static Text Number(long long value) { return Text(std::to_string(value)); }

    const std::string& Bytes() const& { return bytes_; }
    std::string&& Bytes() && { return std::move(bytes_); }
    std::string_view View() const { return bytes_; }
    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    char operator[](std::size_t i) const { return bytes_[i]; }
    std::string::const_iterator begin() const { return bytes_.begin(); }
    std::string::const_iterator end() const { return bytes_.end(); }
    char front() const { return bytes_.front(); }
    char back() const { return bytes_.back(); }
    void clear() { bytes_.clear(); }
    // Keeps the first n bytes.
    void truncate(std::size_t n) { if (n < bytes_.size()) bytes_.resize(n); }
    void swap(Text& other) noexcept { bytes_.swap(other.bytes_); }
    void reserve(std::size_t n) { bytes_.reserve(n); }
    void push_back(char byte) { bytes_.push_back(byte); }
    std::size_t find(char byte, std::size_t from = 0) const { return bytes_.find(byte, from); }
    std::size_t find(Ascii part, std::size_t from = 0) const { return bytes_.find(part.View(), from); }
    // A part of the text, as std::string::substr.
    Text substr(std::size_t from, std::size_t count = std::string::npos) const {
        return Text(bytes_.substr(from, count));
    }

    // Only a Text itself (the constraint keeps a literal out of these, to
    // the Ascii forms that check it while compiling).
    template <std::same_as<Text> T>
    Text& operator+=(const T& more) { bytes_ += more.bytes_; return *this; }
    Text& operator+=(Ascii more) { bytes_ += more.View(); return *this; }
    Text& operator+=(char byte) { bytes_ += byte; return *this; }

    template <std::same_as<Text> T>
    friend Text operator+(Text a, const T& b) { return a += b; }
    friend Text operator+(Text a, Ascii b) { return a += b; }
    friend Text operator+(Ascii a, const Text& b) { Text t(a); return t += b; }
    friend Text operator+(Text a, char b) { return a += b; }

    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text&, const Text&) = default;
    template <std::size_t N>
    friend bool operator==(const Text& a, const char (&literal)[N]) {
        return a.View() == std::string_view(literal, literalLength(literal, N));
    }

private:
    explicit Text(std::string bytes) : bytes_(std::move(bytes)) {}
    // The length of an ASCII literal; throws on any other byte.
    static std::size_t literalLength(const char* literal, std::size_t capacity);
    std::string bytes_;
};

// Shown as UTF-8, for test reports and logs.
std::ostream& operator<<(std::ostream& out, const Text& text);

// UTF-8 -> Windows-1251.  Malformed UTF-8 bytes become '?'.
Text fromUtf8(std::string_view utf8);
// The same, appended to `out`.
void appendFromUtf8(Text& out, std::string_view utf8);
// The same, written at `out`, which has room for utf8.size() bytes (the
// Windows-1251 text is never longer); returns the end of what it wrote.
// For stores that keep converted texts in memory of their own.
char* convertFromUtf8(std::string_view utf8, char* out);

// Windows-1251 -> UTF-8.
std::string toUtf8(const Text& text);
// Windows-1251 -> UTF-16 code units (every Windows-1251 byte is one unit).
std::u16string toUtf16(const Text& text);
// The Unicode code point of one Windows-1251 byte (0x98, unused, maps to
// U+FFFD).
char32_t toUnicode(unsigned char byte);

// Source files are UTF-8: a Russian literal is written as ru("Сет").
inline Text ru(std::string_view utf8Literal) { return fromUtf8(utf8Literal); }

// An error whose message is Windows-1251 text; what() gives its bytes.
class Error : public std::runtime_error {
public:
    explicit Error(const Text& message) : std::runtime_error(message.Bytes()) {}
    Text Message() const { return Text::FromBytes(std::string_view(what())); }
};

}  // namespace cp1251
