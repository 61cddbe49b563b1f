/*
 * Parses, formats and supplies the product version. ProductVersion prefers the override that
 * SetProductVersion stores and otherwise returns the parsed build macro.
 */
#include "platform/VersionInfo.h"

#include <charconv>
#include <stdexcept>
#include <string>

#ifndef RALDORIA_PRODUCT_VERSION
#error "RALDORIA_PRODUCT_VERSION must name the build's version"
#endif

namespace platform {

namespace {
std::optional<FixedFileInfo>& overridden() {
    static std::optional<FixedFileInfo> version;
    return version;
}
}  // namespace

FixedFileInfo ParseVersion(std::string_view text) {
    std::uint32_t parts[4] = {0, 0, 0, 0};
    int count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // Checked before reading a part, so parts[4] is never written; "1.2.3.4." fails here.
        if (count == 4) throw std::invalid_argument("version has more than four parts: " + std::string(text));
        unsigned long value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        // from_chars skips no blanks and takes no sign for an unsigned type; next == p means no
        // digit, as after the last dot of "1.2.".
        if (error != std::errc() || next == p) throw std::invalid_argument("not a version: " + std::string(text));
        // 65537 becomes 1.
        parts[count++] = static_cast<std::uint32_t>(value & 0xFFFF);
        p = next;
        if (p == end) break;
        if (*p != '.') throw std::invalid_argument("not a version: " + std::string(text));
        ++p;
    }
    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

std::string ShownVersion(const FixedFileInfo& version) {
    return std::to_string(version.dwProductVersionMS >> 16) + "." + std::to_string(version.dwProductVersionMS & 0xFFFF) +
           "." + std::to_string(version.dwProductVersionLS >> 16);
}

FixedFileInfo ProductVersion() {
    if (overridden()) return *overridden();
    // Parsed once, on the first call without an override; clearing an override later brings this
    // value back.
    static const FixedFileInfo build = ParseVersion(RALDORIA_PRODUCT_VERSION);
    return build;
}

void SetProductVersion(std::optional<FixedFileInfo> version) { overridden() = version; }

}  // namespace platform
