#pragma once
// Values of a Jet file decoded from their bytes, as the import stores them
// in SQLite.  No libmdb here: these read the bytes of one value, so the
// import does not depend on libmdb's text output (which follows the
// process locale, loses digits and cuts long texts).
//
// All multi-byte numbers in a Jet file are little-endian.  Texts come out
// as UTF-8.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jet {

// A Jet 4 text or memo: UCS-2 little-endian, or, when it begins with the
// bytes FF FE, the compressed form (runs of one-byte characters, each 00
// byte switching between one-byte and two-byte runs).  Surrogate pairs
// become one character; a lone surrogate or an odd last byte becomes
// U+FFFD.
std::string jet4TextToUtf8(std::string_view bytes);

// A date and time: days since 1899-12-30, the fraction the time of day
// (for days before that date the fraction still counts forward from
// midnight: -1.25 is 1899-12-29 06:00).  Rounded to the second, written
// "YYYY-MM-DD HH:MM:SS".  Years outside 1..9999 are written as they fall
// (a sign, more digits); a value that is not a finite number, or one too
// far out to be a date at all, gives nothing.
std::optional<std::string> dateText(double days);

// A Single as the shortest decimal that reads back as the same float
// (0.1f -> 0.1, not 0.100000001490116), as a double.
double singleValue(float value);

// A Currency: a whole number of ten-thousandths.
double currencyValue(std::int64_t tenThousandths);

// A Numeric (Decimal) of 17 bytes: a sign byte (bit 0x80 negative), then
// a 128-bit magnitude as four little-endian 32-bit words, the most
// significant first; the value is magnitude / 10^scale.  Whole numbers
// (scale 0) that fit 64 bits come out exact in `integer`; every other
// value as the double nearest the decimal.
struct NumericValue {
    bool isInteger = false;
    std::int64_t integer = 0;
    double real = 0;
};
NumericValue numericValue(const unsigned char bytes[17], int scale);

// A replication id (GUID) as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": the
// first three groups little-endian, the last two in byte order.
std::string guidText(const unsigned char bytes[16]);

// A memo or OLE value from the bytes of its field in the row: a 12-byte
// header (a 30-bit length and two flag bits, then the row pointer of its
// first part), the value following it inline (flag 0x80000000), in one row
// of a long-value page (0x40000000), or in a chain of such rows, each
// beginning with the 4-byte pointer to the next (no flag).  `part` gives
// the bytes of the long-value row a pointer names (page number << 8 | row);
// what it returns stays valid until its next call, and it may throw.  A
// value that does not hold together throws LongValueError saying why, in
// Russian (UTF-8).  An empty field is the empty value.
class LongValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
inline constexpr std::size_t kLongValueHeader = 12;
std::string longValue(std::string_view field, const std::function<std::string_view(std::uint32_t)>& part);

}  // namespace jet
