#pragma once
// The version information of the program, as a version resource holds it:
// four 16-bit parts packed into two 32-bit words.  The product version is
// the build's own (the CMake project version); tests may put another in
// its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FixedFileInfo {
    std::uint32_t dwProductVersionMS = 0;  // major << 16 | minor
    std::uint32_t dwProductVersionLS = 0;  // release << 16 | build
};

// "1.1.1.7" -> {0x00010001, 0x00010007}; missing parts are 0, parts are
// cut to 16 bits.  Throws std::invalid_argument for anything but up to
// four dot-separated decimal numbers.
FixedFileInfo ParseVersion(std::string_view text);

// The version as the program shows it: the first three parts, decimal,
// without leading zeros ({0x0002000A, 0x00000003} -> "2.10.0").
std::string ShownVersion(const FixedFileInfo& version);

// The product version of the running program.
FixedFileInfo ProductVersion();

// Replaces the product version (nullopt restores the build's), for tests.
void SetProductVersion(std::optional<FixedFileInfo> version);

}  // namespace platform
