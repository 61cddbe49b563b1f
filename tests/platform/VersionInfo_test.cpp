// The product version as four 16-bit parts in two words.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/VersionInfo.h"

namespace {

using platform::FixedFileInfo;

// Checks that dotted text is packed into two 32-bit words, that display unpacks the first three
// parts again, and that the one product version shared by the process can be replaced and
// restored. The later tests build their values with ParseVersion, so they rely on the packing
// checked first.
TEST(VersionInfo, ParsesUpToFourParts) {
    struct Case {
        const char* text;
        // The first part of each pair fills the high half: 2.10 gives 0x0002000A. Parts left out
        // count as zero, and 65536 keeps only its low 16 bits, zero, instead of being refused.
        std::uint32_t ms, ls;
    } cases[] = {
        {"1.1.1.7", 0x00010001, 0x00010007},
        {"2.10.0.3", 0x0002000A, 0x00000003},
        {"1.0.0", 0x00010000, 0x00000000},
        {"7", 0x00070000, 0},
        {"65535.65536.0.1", 0xFFFF0000, 0x00000001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FixedFileInfo info = platform::ParseVersion(c.text);
        EXPECT_EQ(info.dwProductVersionMS, c.ms);
        EXPECT_EQ(info.dwProductVersionLS, c.ls);
    }
    for (const char* bad : {"", "1..2", "1.2.3.4.5", "v1", "1.2-beta", "1."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(platform::ParseVersion(bad), std::invalid_argument);
    }
}

TEST(VersionInfo, IsShownInThreeDecimalParts) {
    struct Case {
        const char* version;
        const char* shown;
    } cases[] = {
        {"1.1.1.7", "1.1.1"},
        {"2.10.0.3", "2.10.0"},
        {"1.0.0", "1.0.0"},
        {"65535.0.65535.65535", "65535.0.65535"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ShownVersion(platform::ParseVersion(c.version)), c.shown) << c.version;
}

TEST(VersionInfo, TheProductVersionIsTheBuildsUnlessReplaced) {
    FixedFileInfo build = platform::ProductVersion();
    FixedFileInfo expected = platform::ParseVersion(RALDORIA_EXPECTED_VERSION);
    EXPECT_EQ(build.dwProductVersionMS, expected.dwProductVersionMS);
    EXPECT_EQ(build.dwProductVersionLS, expected.dwProductVersionLS);
    platform::SetProductVersion(platform::ParseVersion("2.10.0.3"));
    EXPECT_EQ(platform::ProductVersion().dwProductVersionMS, 0x0002000Au);
    platform::SetProductVersion(std::nullopt);
    EXPECT_EQ(platform::ProductVersion().dwProductVersionMS, expected.dwProductVersionMS);
}

}  // namespace
