// The reading of a memo or OLE value from its field bytes and the
// long-value rows it points to, as the importer does on every page of a
// damaged file.  The input is the field (2 bytes of length, little-endian,
// then the bytes), then the long-value rows, each a length byte and its
// bytes (cut short where the input ends); a
// pointer names row (pointer mod the number of rows), none when there are
// no rows.  A value read whole has the length its header gives.

#include <stdexcept>
#include <string>
#include <vector>

#include "Checks.h"
#include "platform/jet/JetValues.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto take = [&](size_t n) {
        std::string_view part = input.substr(0, n);
        input.remove_prefix(part.size());
        return std::string(part);
    };
    const std::string length = take(2);
    const std::string field =
        take(length.size() < 2 ? 0 : static_cast<unsigned char>(length[0]) | static_cast<unsigned char>(length[1]) << 8);
    std::vector<std::string> rows;
    while (!input.empty()) rows.push_back(take(static_cast<unsigned char>(take(1)[0])));

    size_t partsRead = 0;
    auto part = [&](std::uint32_t pointer) -> std::string_view {
        ++partsRead;
        if (rows.empty()) throw std::out_of_range("no such page");
        return rows[pointer % rows.size()];
    };
    try {
        const std::string value = jet::longValue(field, part);
        if (field.empty()) {
            FUZZ_CHECK(value.empty());
        } else {
            const auto* header = reinterpret_cast<const unsigned char*>(field.data());
            const size_t length = (header[0] | header[1] << 8 | header[2] << 16 | size_t(header[3] & 0x3F) << 24);
            FUZZ_CHECK(value.size() == length);
        }
    } catch (const jet::LongValueError&) {
    } catch (const std::out_of_range&) {
    }
    // A chain visits each pointer once, and pointers name rows: it ends.
    FUZZ_CHECK(partsRead <= rows.size() + 1);
    return 0;
}
