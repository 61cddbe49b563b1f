// The Russian sort keys: for any two texts, the byte order of their keys
// is the order the collation gives them, and the collation agrees with
// itself both ways round.  The input is the first text, a zero byte, the
// second (UTF-8, broken or not).

#include <cstring>
#include <string>

#include "Checks.h"
#include "platform/RussianText.h"

namespace {
int sign(int v) { return (v > 0) - (v < 0); }
int keyOrder(const std::string& a, const std::string& b) { return sign(a.compare(b)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t zero = input.find('\0');
    const std::string_view a = input.substr(0, zero);
    const std::string_view b = zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);

    std::string keyA, keyB;
    russian::appendSortKey(keyA, a);
    russian::appendSortKey(keyB, b);
    const int order = sign(russian::compareUtf8(a, b));
    FUZZ_CHECK(keyOrder(keyA, keyB) == order);
    FUZZ_CHECK(sign(russian::compareUtf8(b, a)) == -order);
    FUZZ_CHECK(sign(russian::collateUtf8(nullptr, static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()),
                                         b.data())) == order);
    // Appending to a key keeps what was there.
    std::string joined = keyA;
    russian::appendSortKey(joined, b);
    FUZZ_CHECK(joined == keyA + keyB);
    return 0;
}
