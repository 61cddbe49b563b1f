// The per-user registry store: keys that exist from the start, values
// written, read and removed, the file kept whole and readable; a value
// forced by several copies of the program at once, and writes from several
// processes at once.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "TestSupport.h"
#include "platform/Registry.h"

namespace {

using platform::ProgramCopy;
using platform::Registry;
using testing_support::readFile;
using testing_support::ru;
using testing_support::TempDir;
using testing_support::writeFile;

constexpr cp1251::Ascii kMain = "\\Software\\Microsoft\\Internet Explorer\\Main\\";

TEST(Registry, TheViewsKeysExistWithoutAFileAndOtherKeysDoNot) {
    TempDir dir;
    struct Case {
        std::string_view key;
        bool exists;
    } cases[] = {
        {kMain.View(), true},
        {"Software\\Microsoft\\Internet Explorer\\Main", true},
        {"\\software\\microsoft\\INTERNET EXPLORER\\main", true},
        {"\\Software\\Microsoft", true},
        {"\\Software\\Microsoft\\Internet Explorer\\Other", false},
        {"\\", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Registry registry(dir.path() / "registry.ini");
        EXPECT_EQ(registry.OpenKey(cp1251::Text::FromAscii(c.key), false), c.exists);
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
    using cp1251::Text;
    struct Case {
        Text name, value, readBack;
    } cases[] = {
        {"[a", "b]", "b]"},
        {"[", "[]", "[]"},
        {Text::FromBytes("a\x98" "b"), Text::FromBytes("c\x98"), "c?"},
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
        EXPECT_FALSE(registry.OpenKey(cp1251::Text::FromAscii(key), true));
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

// A copy of the program that has ended: a child process that ran, then
// exited and was waited for.
ProgramCopy deadCopy() {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[1]);
        char byte;
        while (read(pipeFds[0], &byte, 1) < 0) {
        }
        _exit(0);
    }
    close(pipeFds[0]);
    std::optional<ProgramCopy> copy = ProgramCopy::Of(child);
    close(pipeFds[1]);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(copy.has_value());
    return copy.value_or(ProgramCopy{});
}

TEST(Registry, ACopyOfTheProgramIsAliveWhileItsOwnProcessRuns) {
    const ProgramCopy self = ProgramCopy::Current();
    EXPECT_EQ(self.pid, static_cast<long>(getpid()));
    EXPECT_TRUE(self.Alive());
    ASSERT_TRUE(ProgramCopy::Of(getppid()).has_value());
    EXPECT_TRUE(ProgramCopy::Of(getppid())->Alive());
    EXPECT_FALSE(deadCopy().Alive());
    // The same process id on a process that started at another time.
    EXPECT_FALSE((ProgramCopy{self.pid, self.started + 1}.Alive()));
    EXPECT_FALSE(ProgramCopy{}.Alive());

    EXPECT_EQ(ProgramCopy::FromText(self.Text()), self);
    EXPECT_EQ(ProgramCopy::FromText("4711:81234"), (ProgramCopy{4711, 81234}));
    for (const char* bad : {"", "4711", ":5", "4711:", "47x1:5", "4711:5x", "-3:5", "0:5", "4711:5:6"})
        EXPECT_FALSE(ProgramCopy::FromText(bad).has_value()) << bad;
}

// Two copies of the program force the setting at once and close in either
// order: the first to close leaves it forced for the other, the last puts
// back what was there before either, and the file ends as it began.
TEST(Registry, TwoCopiesForcingAValueLeaveItAsItWasOnceBothHaveEnded) {
    const ProgramCopy a = ProgramCopy::Current();
    const ProgramCopy b = *ProgramCopy::Of(getppid());
    const char* head = "[Software\\Microsoft\\Internet Explorer\\Main]\nAnchor Underline=yes\n";
    struct Case {
        std::optional<std::string> before;
        bool firstStartedClosesFirst;
    } cases[] = {
        {std::nullopt, true}, {std::nullopt, false}, {"no", true}, {"no", false}, {"yes", true}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before ? "\"" + *c.before + "\"" : "absent") +
                     (c.firstStartedClosesFirst ? ", A closes first" : ", B closes first"));
        TempDir dir;
        const auto file = dir.path() / "registry.ini";
        const std::string initial =
            std::string(head) + (c.before ? "Display Inline Images=" + *c.before + "\n" : "") + "[Other]\nx=1\n";
        writeFile(file.string(), initial);
        Registry storeA(file), storeB(file);
        ASSERT_TRUE(storeA.OpenKey(kMain, false));
        ASSERT_TRUE(storeB.OpenKey(kMain, false));

        const auto asText = [](const std::optional<std::string>& value) {
            return value ? std::optional(cp1251::Text::FromAscii(*value)) : std::nullopt;
        };
        EXPECT_EQ(storeA.ForceString("Display Inline Images", "yes", a), asText(c.before));
        EXPECT_EQ(storeB.ForceString("Display Inline Images", "yes", b), asText(c.before));
        EXPECT_EQ(storeA.ReadString("Display Inline Images"), "yes");

        Registry& first = c.firstStartedClosesFirst ? storeA : storeB;
        Registry& last = c.firstStartedClosesFirst ? storeB : storeA;
        EXPECT_FALSE(first.ReleaseString("Display Inline Images", c.firstStartedClosesFirst ? a : b));
        EXPECT_EQ(last.ReadString("Display Inline Images"), "yes");
        EXPECT_TRUE(last.ReleaseString("Display Inline Images", c.firstStartedClosesFirst ? b : a));
        EXPECT_EQ(readFile(file.string()), initial);
        // Released twice: nothing left to put back.
        EXPECT_FALSE(last.ReleaseString("Display Inline Images", a));
        EXPECT_EQ(readFile(file.string()), initial);
    }
}

// Copies that died without closing are not waited for, and their record
// of the original is kept by the next copy, unless the value was changed
// after they died.
TEST(Registry, ACopyThatDiedLeavesTheOriginalToTheOthers) {
    const ProgramCopy self = ProgramCopy::Current();
    TempDir dir;
    const auto file = dir.path() / "registry.ini";
    Registry store(file);
    ASSERT_TRUE(store.OpenKey(kMain, false));
    store.WriteString("Display Inline Images", "no");

    // A dead copy beside a live one: the live one's close puts it back.
    const ProgramCopy dead = deadCopy();
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", dead), "no");
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", self), "no");
    EXPECT_TRUE(store.ReleaseString("Display Inline Images", self));
    EXPECT_EQ(store.ReadString("Display Inline Images"), "no");

    // The only copy died with the value forced: the next one finds "yes",
    // yet puts back "no".
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", dead), "no");
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", self), "no");
    EXPECT_TRUE(store.ReleaseString("Display Inline Images", self));
    EXPECT_EQ(store.ReadString("Display Inline Images"), "no");

    // The player changed the value after the copy died: that is the value
    // to put back.
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", dead), "no");
    store.DeleteValue("Display Inline Images");
    EXPECT_EQ(store.ForceString("Display Inline Images", "yes", self), std::nullopt);
    EXPECT_TRUE(store.ReleaseString("Display Inline Images", self));
    EXPECT_FALSE(store.ValueExists("Display Inline Images"));
    EXPECT_EQ(readFile(file.string()), "[Software\\Microsoft\\Internet Explorer\\Main]\n");
}

TEST(Registry, ForcingNeedsAnOpenKeyAndAWritableStore) {
    TempDir dir;
    Registry closed(dir.path() / "registry.ini");
    EXPECT_THROW(closed.ForceString("x", "y"), platform::RegistryError);
    EXPECT_FALSE(closed.ReleaseString("x"));
    writeFile(dir.file("blocker"), "not a folder");
    Registry blocked(dir.path() / "blocker" / "registry.ini");
    ASSERT_TRUE(blocked.OpenKey(kMain, false));
    EXPECT_THROW(blocked.ForceString("Display Inline Images", "yes"), platform::RegistryError);
    EXPECT_EQ(readFile(dir.file("blocker")), "not a folder");
}

// Processes writing the store at once: every value each of them wrote is
// there at the end (a write loads the file and replaces it whole, so
// without the lock one process's write would undo another's).
TEST(Registry, WritesFromSeveralProcessesAtOnceAreAllKept) {
    TempDir dir;
    const auto file = dir.path() / "registry.ini";
    constexpr int kProcesses = 4, kValues = 40;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = fork();
        if (child == 0) {
            int status = 0;
            try {
                Registry registry(file);
                registry.OpenKey("Software\\Raldoria\\Test", true);
                for (int v = 0; v < kValues; ++v)
                    registry.WriteString(cp1251::Text::FromAscii("p" + std::to_string(p) + "v" + std::to_string(v)), "1");
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Registry registry(file);
    ASSERT_TRUE(registry.OpenKey("Software\\Raldoria\\Test", false));
    int missing = 0;
    for (int p = 0; p < kProcesses; ++p)
        for (int v = 0; v < kValues; ++v)
            if (!registry.ValueExists(cp1251::Text::FromAscii("p" + std::to_string(p) + "v" + std::to_string(v)))) ++missing;
    EXPECT_EQ(missing, 0);
    // One section, however many processes created it.
    const std::string text = readFile(file.string());
    EXPECT_EQ(text.find("[Software\\Raldoria\\Test]"), text.rfind("[Software\\Raldoria\\Test]"));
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
