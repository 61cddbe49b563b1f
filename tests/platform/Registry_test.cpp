// The per-user registry store: keys that exist from the start, values
// written, read and removed, the file kept whole and readable.

#include <gtest/gtest.h>

#include "Registry.h"
#include "TestSupport.h"

namespace {

using platform::Registry;
using testing_support::readFile;
using testing_support::ru;
using testing_support::TempDir;
using testing_support::writeFile;

constexpr const char* kMain = "\\Software\\Microsoft\\Internet Explorer\\Main\\";

TEST(Registry, TheViewsKeysExistWithoutAFileAndOtherKeysDoNot) {
    TempDir dir;
    struct Case {
        const char* key;
        bool exists;
    } cases[] = {
        {kMain, true},
        {"Software\\Microsoft\\Internet Explorer\\Main", true},
        {"\\software\\microsoft\\INTERNET EXPLORER\\main", true},
        {"\\Software\\Microsoft", true},
        {"\\Software\\Microsoft\\Internet Explorer\\Other", false},
        {"\\", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Registry registry(dir.path() / "registry.ini");
        EXPECT_EQ(registry.OpenKey(c.key, false), c.exists);
        EXPECT_EQ(registry.KeyOpen(), c.exists);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "registry.ini"));
}

TEST(Registry, WritesReadsAndRemovesValuesKeepingOtherLines) {
    TempDir dir;
    const auto file = dir.path() / "sub" / "registry.ini";
    std::filesystem::create_directories(file.parent_path());
    writeFile(file.string(),
              "; kept comment\n[Other\\Key]\nDisplay Inline Images=other\n\n"
              "[Software\\Microsoft\\Internet Explorer\\Main]\nAnchor Underline=yes\n");
    Registry registry(file);
    ASSERT_TRUE(registry.OpenKey(kMain, false));
    EXPECT_EQ(registry.ReadString("Display Inline Images"), "");
    EXPECT_FALSE(registry.ValueExists("Display Inline Images"));

    registry.WriteString("Display Inline Images", "yes");
    EXPECT_EQ(registry.ReadString("display inline images"), "yes");
    registry.WriteString("Display Inline Images", ru("нет = да\\\nвторая"));
    EXPECT_EQ(registry.ReadString("Display Inline Images"), ru("нет = да\\\nвторая"));
    // A second store on the same file reads what the first wrote.
    Registry other(file);
    ASSERT_TRUE(other.OpenKey("Software\\Microsoft\\Internet Explorer\\Main", false));
    EXPECT_EQ(other.ReadString("Display Inline Images"), ru("нет = да\\\nвторая"));

    EXPECT_TRUE(registry.DeleteValue("Display Inline Images"));
    EXPECT_FALSE(registry.DeleteValue("Display Inline Images"));
    EXPECT_EQ(readFile(file.string()),
              "; kept comment\n[Other\\Key]\nDisplay Inline Images=other\n\n"
              "[Software\\Microsoft\\Internet Explorer\\Main]\nAnchor Underline=yes\n");
}

TEST(Registry, NamesAndKeysThatCouldBreakTheFileReadBackOrAreRefused) {
    // A name beginning with '[' beside a value ending with ']' is no section
    // header; the byte without a character reads back as '?' and is found
    // under that name; a key holding a line break is never opened.
    TempDir dir;
    const auto file = dir.path() / "registry.ini";
    writeFile(file.string(), "[S]\nx=1\n");
    Registry registry(file);
    struct Case {
        std::string name, value, readBack;
    } cases[] = {
        {"[a", "b]", "b]"},
        {"[", "[]", "[]"},
        {"a\x98" "b", "c\x98", "c?"},
    };
    ASSERT_TRUE(registry.OpenKey("S", false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.WriteString(c.name, c.value);
        EXPECT_EQ(registry.ReadString(c.name), c.readBack);
        EXPECT_EQ(registry.ReadString("x"), "1");
        EXPECT_TRUE(registry.DeleteValue(c.name));
        EXPECT_FALSE(registry.ValueExists(c.name));
    }
    EXPECT_EQ(readFile(file.string()), "[S]\nx=1\n");
    for (const char* key : {"S\nT", "S\r", "\nS"}) {
        EXPECT_FALSE(registry.OpenKey(key, true));
        EXPECT_FALSE(registry.KeyOpen());
    }
    EXPECT_EQ(readFile(file.string()), "[S]\nx=1\n");
}

TEST(Registry, AValueOfAKeyNotYetInTheFileGetsItsSection) {
    TempDir dir;
    const auto file = dir.path() / "raldoria" / "registry.ini";
    Registry registry(file);
    ASSERT_TRUE(registry.OpenKey(kMain, false));
    registry.WriteString("Display Inline Images", "yes");
    EXPECT_EQ(readFile(file.string()), "[Software\\Microsoft\\Internet Explorer\\Main]\nDisplay Inline Images=yes\n");
    EXPECT_TRUE(registry.OpenKey("\\Software\\Raldoria", true));
    EXPECT_TRUE(Registry(file).OpenKey("software\\raldoria", false));
}

TEST(Registry, FailuresAreErrorsAndLoseNothing) {
    TempDir dir;
    Registry closed(dir.path() / "registry.ini");
    EXPECT_THROW(closed.WriteString("x", "y"), platform::RegistryError);
    EXPECT_EQ(closed.ReadString("x"), "");

    // A store whose folder is a file cannot be written.
    writeFile(dir.file("blocker"), "not a folder");
    Registry blocked(dir.path() / "blocker" / "registry.ini");
    ASSERT_TRUE(blocked.OpenKey(kMain, false));
    EXPECT_THROW(blocked.WriteString("Display Inline Images", "yes"), platform::RegistryError);
    EXPECT_EQ(readFile(dir.file("blocker")), "not a folder");
}

TEST(Registry, TheDefaultFileFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/some/config", 1);
    EXPECT_EQ(Registry::DefaultFile(), "/some/config/raldoria/registry.ini");
    setenv("XDG_CONFIG_HOME", "relative/not/used", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Registry::DefaultFile(), "/home/player/.config/raldoria/registry.ini");
    if (saved)
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
