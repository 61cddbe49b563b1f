// The decoding of single Jet values from their bytes, as the importer reads
// them out of a row: texts in both UCS-2 forms, dates, Singles, Currency,
// Numerics and GUIDs.  Texts and dates must come out as well-formed UTF-8
// whatever the bytes.

#include <cmath>
#include <cstring>
#include <string>

#include "Checks.h"
#include "platform/jet/JetValues.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size == 0) return 0;
    const unsigned char kind = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (kind % 6) {
    case 0: {
        const std::string text = jet::jet4TextToUtf8(bytes);
        FUZZ_CHECK(fuzz::validUtf8(text));
        break;
    }
    case 1: {
        if (bytes.size() < 8) break;
        double days;
        std::memcpy(&days, bytes.data(), 8);
        if (auto text = jet::dateText(days)) {
            FUZZ_CHECK(std::isfinite(days));
            // "YYYY-MM-DD HH:MM:SS", the year perhaps longer or signed.
            FUZZ_CHECK(text->size() >= 19);
            const std::string time = text->substr(text->size() - 9);
            FUZZ_CHECK(time[0] == ' ' && time[3] == ':' && time[6] == ':');
            FUZZ_CHECK(fuzz::validUtf8(*text));
        } else {
            FUZZ_CHECK(!std::isfinite(days) || std::fabs(days) > 1e9);
        }
        break;
    }
    case 2: {
        if (bytes.size() < 4) break;
        float value;
        std::memcpy(&value, bytes.data(), 4);
        const double single = jet::singleValue(value);
        // The shortest decimal reads back as the same float.
        if (std::isfinite(value)) FUZZ_CHECK(static_cast<float>(single) == value);
        break;
    }
    case 3: {
        if (bytes.size() < 8) break;
        std::int64_t value;
        std::memcpy(&value, bytes.data(), 8);
        FUZZ_CHECK(std::isfinite(jet::currencyValue(value)));
        break;
    }
    case 4: {
        if (bytes.size() < 18) break;
        unsigned char numeric[17];
        std::memcpy(numeric, bytes.data() + 1, 17);
        const int scale = static_cast<unsigned char>(bytes[0]);
        const jet::NumericValue value = jet::numericValue(numeric, scale);
        if (!value.isInteger) FUZZ_CHECK(!std::isnan(value.real));
        break;
    }
    case 5: {
        if (bytes.size() < 16) break;
        unsigned char guid[16];
        std::memcpy(guid, bytes.data(), 16);
        const std::string text = jet::guidText(guid);
        FUZZ_CHECK(text.size() == 38 && text.front() == '{' && text.back() == '}');
        break;
    }
    }
    return 0;
}
