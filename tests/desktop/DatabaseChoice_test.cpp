// Which database opens, for each combination of an argument, MyRald.mdb in
// the current folder, the database opened last and the program folder's
// own MyRald.mdb; and the recent list that remembers the last one.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "desktop/DatabaseChoice.h"
#include "desktop/RecentDatabases.h"
#include "platform/Registry.h"

namespace {

namespace fs = std::filesystem;
using desktop::DatabaseSource;

TEST(DatabaseChoice, EachCombinationOpensTheDatabaseInItsPlaceOfPrecedence) {
    struct Case {
        const char* what;
        bool argument, here, last, program;
        bool lastVanished;
        DatabaseSource source;
        const char* path;  // relative to the case's folder; "MyRald.mdb" alone when none
    } cases[] = {
        {"everything: the argument", true, true, true, true, false, DatabaseSource::Argument, "arg/mine.sqlite"},
        {"argument alone", true, false, false, false, false, DatabaseSource::Argument, "arg/mine.sqlite"},
        {"current folder before last and program", false, true, true, true, false, DatabaseSource::CurrentFolder,
         "work/MyRald.mdb"},
        {"current folder alone", false, true, false, false, false, DatabaseSource::CurrentFolder, "work/MyRald.mdb"},
        {"last opened before program", false, false, true, true, false, DatabaseSource::LastOpened, "last/Моя база.mdb"},
        {"last opened alone", false, false, true, false, false, DatabaseSource::LastOpened, "last/Моя база.mdb"},
        {"last opened vanished: program", false, false, true, true, true, DatabaseSource::ProgramFolder,
         "program/MyRald.mdb"},
        {"program folder alone", false, false, false, true, false, DatabaseSource::ProgramFolder, "program/MyRald.mdb"},
        {"last vanished, nothing else", false, false, true, false, true, DatabaseSource::None, nullptr},
        {"none", false, false, false, false, false, DatabaseSource::None, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        for (const char* folder : {"arg", "work", "last", "program"}) fs::create_directories(dir.path() / folder);
        if (c.here) testing_support::writeFile(dir.file("work/MyRald.mdb"), "x");
        if (c.last && !c.lastVanished) testing_support::writeFile(dir.file("last/Моя база.mdb"), "x");
        if (c.program) testing_support::writeFile(dir.file("program/MyRald.mdb"), "x");
        // A folder named MyRald.mdb is no database to fall back on.
        if (!c.program) fs::create_directories(dir.path() / "program" / "MyRald.mdb");

        std::optional<std::string> argument;
        if (c.argument) argument = "../arg/mine.sqlite";  // relative to the current folder
        std::optional<std::string> last;
        if (c.last) last = dir.file("last/Моя база.mdb");
        auto choice = desktop::ChooseDatabase(argument, dir.path() / "work", last, dir.path() / "program");
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.path, c.path ? dir.file(c.path) : std::string("MyRald.mdb"));
    }
}

// The argument is taken as given, even when it does not exist: the data
// module then reports it with its full path.
TEST(DatabaseChoice, AMissingArgumentIsStillTheChoice) {
    auto choice = desktop::ChooseDatabase(std::string("/nowhere/x.mdb"), "/tmp", std::nullopt, "/tmp");
    EXPECT_EQ(choice.source, DatabaseSource::Argument);
    EXPECT_EQ(choice.path, "/nowhere/x.mdb");
}

TEST(RecentDatabases, KeepsTheLastFiveMostRecentFirstWithoutRepeats) {
    testing_support::TempDir dir;
    platform::Registry registry(dir.path() / "registry.ini");
    desktop::RecentDatabases recent(registry);
    EXPECT_TRUE(recent.List().empty());
    for (const char* path : {"/a.mdb", "/b.mdb", "/c.mdb", "/b.mdb", "/d.mdb", "/e.mdb", "/f.mdb"}) recent.Add(path);
    EXPECT_EQ(recent.List(), (std::vector<std::string>{"/f.mdb", "/e.mdb", "/d.mdb", "/b.mdb", "/c.mdb"}));
    EXPECT_TRUE(recent.Remove("/d.mdb"));
    EXPECT_FALSE(recent.Remove("/d.mdb"));
    EXPECT_EQ(recent.List(), (std::vector<std::string>{"/f.mdb", "/e.mdb", "/b.mdb", "/c.mdb"}));
    // Another store object on the same file sees the same list.
    platform::Registry again(dir.path() / "registry.ini");
    EXPECT_EQ(desktop::RecentDatabases(again).List().front(), "/f.mdb");
}

// Any file name comes back byte for byte, also one that is not UTF-8 or
// holds the store's own syntax.
TEST(RecentDatabases, AnyPathComesBackWhole) {
    const std::string paths[] = {
        "/home/игрок/Моя база.mdb", "/tmp/andré/x.sqlite", "/tmp/Қазақ/база.mdb", "/tmp/漢字/卡.mdb",
        "/tmp/100%/a=b;[c].mdb",    "/tmp/\xff\xfe bad utf8.mdb", "/tmp/tab\there\nline.mdb", "/tmp/ leading space ",
    };
    testing_support::TempDir dir;
    platform::Registry registry(dir.path() / "registry.ini");
    desktop::RecentDatabases recent(registry);
    for (const std::string& path : paths) {
        recent.Add(path);
        EXPECT_EQ(recent.List().front(), path);
        EXPECT_EQ(desktop::RecentDatabases::Decode(desktop::RecentDatabases::Encode(path)), path);
    }
    // Russian names stay readable in the store.
    recent.Add(paths[0]);
    EXPECT_NE(testing_support::readFile((dir.path() / "registry.ini").string()).find("File1=/home/игрок/Моя база.mdb"),
              std::string::npos);
}

}  // namespace
