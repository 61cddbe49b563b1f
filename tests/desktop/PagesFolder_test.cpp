// The pages folder of each database: its own folder, the support files
// linked into it (pictures beside the database first), the pages written
// when missing or stale, and nothing ever written beside the database or
// into a program folder that may not be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "../data/CardFixtures.h"
#include "CardPages.h"
#include "PagesFolder.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

// Every file and link under `root` with what it holds or points to.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(root).string();
        if (it->is_symlink())
            files[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            files[name] = readFile(it->path().string()) + "@" +
                          std::to_string(fs::last_write_time(it->path()).time_since_epoch().count());
        else
            files[name] = "<folder>";
    }
    return files;
}

// A database of one card with key 1 named `name`, beside others.
void writeOneCard(const std::string& path, const std::string& name) {
    std::string sql = testing_support::cardSchema() + fixtures::kWorkedExample;
    sql += "UPDATE Cards SET card_name = '" + name + "' WHERE card_index = 1;";
    testing_support::writeDatabase(path, sql);
}

TEST(PagesFolder, EveryDatabaseHasAFolderOfItsOwn) {
    TempDir dir;
    const fs::path program = dir.path() / "program";
    fs::create_directories(program / "HTML");
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    for (const char* file : {"program/MyRald.mdb", "program/other.mdb", "a/MyRald.mdb", "b/MyRald.mdb"})
        writeFile(dir.file(file), "x");
    fs::create_symlink(dir.path() / "a" / "MyRald.mdb", dir.path() / "link.mdb");
    const fs::path home = dir.path() / "data";

    auto locate = [&](const std::string& db, bool writable) {
        return desktop::LocatePages(db, program, writable, home);
    };
    const auto own = locate(dir.file("program/MyRald.mdb"), true);
    EXPECT_TRUE(own.inProgramFolder);
    EXPECT_EQ(own.folder, program / "HTML");

    // The same file however it is named: one folder.
    const auto a = locate(dir.file("a/MyRald.mdb"), true);
    EXPECT_FALSE(a.inProgramFolder);
    EXPECT_EQ(a.folder.parent_path(), home / "raldoria" / "pages");
    EXPECT_TRUE(a.folder.filename().string().starts_with("MyRald-"));
    EXPECT_EQ(locate(dir.file("b/../a/MyRald.mdb"), true).folder, a.folder);
    EXPECT_EQ(locate(dir.file("link.mdb"), true).folder, a.folder);

    // Different files, even of one name: different folders; the program
    // folder's own database of a folder that may not be written, too.
    const fs::path others[] = {
        locate(dir.file("b/MyRald.mdb"), true).folder,
        locate(dir.file("program/other.mdb"), true).folder,
        locate(dir.file("program/MyRald.mdb"), false).folder,
    };
    std::set<fs::path> all = {a.folder, program / "HTML"};
    for (const auto& folder : others) {
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_TRUE(all.insert(folder).second) << folder;
    }

    // A folder whose record names another database is not taken over.
    writeFile((a.folder / ".raldoria-database").string(), "/somewhere/else.mdb");
    const auto moved = locate(dir.file("a/MyRald.mdb"), true);
    EXPECT_EQ(moved.folder.string(), a.folder.string() + "-2");
    EXPECT_EQ(locate(dir.file("a/MyRald.mdb"), true).folder, moved.folder);
}

TEST(PagesFolder, FolderNamesAreReadableAndSafe) {
    struct Case {
        const char* database;
        const char* stem;
    } cases[] = {
        {"/x/MyRald.mdb", "MyRald"},
        {"/x/Моя база.sqlite", "Моя_база"},
        {"/x/a;b$(c).mdb", "a_b__c_"},
        {"/x/.mdb", "_mdb"},
        {"/x/", "database"},
        {"/x/\xff\xfe.mdb", "__"},
        {"/x/ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ.mdb", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"},  // 40 bytes, whole letters
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::FolderStem(c.database), c.stem) << c.database;
}

TEST(PagesFolder, ASystemInstallIsNeverWritten) {
    TempDir dir;
    fs::create_directories(dir.path() / "with" / "HTML");
    fs::create_directories(dir.path() / "without");
    EXPECT_FALSE(desktop::ProgramFolderWritable("/usr/lib/raldoria/"));
    EXPECT_FALSE(desktop::ProgramFolderWritable("/opt/raldoria"));
    EXPECT_TRUE(desktop::ProgramFolderWritable(dir.path() / "with"));
    EXPECT_FALSE(desktop::ProgramFolderWritable(dir.path() / "without"));
}

// The program folder's own database in a program folder that may not be
// written: located, linked, written and marked, and the program folder is
// exactly as it was.
TEST(PagesFolder, AProgramFolderThatMayNotBeWrittenGetsNothing) {
    TempDir dir;
    const fs::path program = dir.path() / "program";
    fs::create_directories(program / "HTML" / "img");
    fs::copy_file(RALDORIA_SAMPLE_DB, program / "MyRald.mdb");
    writeFile((program / "HTML" / "style.css").string(), "css");
    writeFile((program / "HTML" / "img" / "001.gif").string(), "gif");
    writeFile((program / "HTML" / "1.htm").string(), "the shipped page");
    const auto before = snapshot(program);

    const auto location = desktop::LocatePages(program / "MyRald.mdb", program, false, dir.path() / "data");
    ASSERT_FALSE(location.inProgramFolder);
    desktop::LinkSupportFiles(location.folder, program / "MyRald.mdb", program / "HTML");
    EXPECT_EQ(desktop::WriteCardPages((program / "MyRald.mdb").string(), location.folder, {}), 160);
    desktop::MarkPagesWritten(location.folder, program / "MyRald.mdb");

    EXPECT_EQ(snapshot(program), before);
    EXPECT_EQ(fs::read_symlink(location.folder / "img" / "001.gif"), program / "HTML" / "img" / "001.gif");
    EXPECT_NE(readFile((location.folder / "1.htm").string()), "the shipped page");
}

// Two databases whose keys overlap: each folder shows its own card 1, and
// the bytes are the page writer's (those of the shipped sample pages).
TEST(PagesFolder, OverlappingKeysNeverShowEachOthersPages) {
    TempDir dir;
    fs::create_directories(dir.path() / "one");
    fs::create_directories(dir.path() / "two");
    writeOneCard(dir.file("one/MyRald.mdb"), "Первая");
    writeOneCard(dir.file("two/MyRald.mdb"), "Вторая");
    const fs::path home = dir.path() / "data";
    std::map<std::string, std::string> pageOfCard1;
    for (const char* db : {"one/MyRald.mdb", "two/MyRald.mdb"}) {
        const auto location = desktop::LocatePages(dir.file(db), dir.path() / "program", true, home);
        EXPECT_EQ(desktop::WriteCardPages(dir.file(db), location.folder, {}), 5);
        pageOfCard1[db] = readFile((location.folder / "1.htm").string());
    }
    EXPECT_NE(pageOfCard1["one/MyRald.mdb"].find(cp1251::ru("Первая")), std::string::npos);
    EXPECT_EQ(pageOfCard1["one/MyRald.mdb"].find(cp1251::ru("Вторая")), std::string::npos);
    EXPECT_NE(pageOfCard1["two/MyRald.mdb"].find(cp1251::ru("Вторая")), std::string::npos);
    EXPECT_EQ(pageOfCard1["two/MyRald.mdb"].find(cp1251::ru("Первая")), std::string::npos);

    const auto sample = desktop::LocatePages(RALDORIA_SAMPLE_DB, dir.path() / "program", true, home);
    desktop::WriteCardPages(RALDORIA_SAMPLE_DB, sample.folder, {});
    int compared = 0;
    for (const auto& shipped : fs::directory_iterator(RALDORIA_SHIPPED_PAGES)) {
        const std::string name = shipped.path().filename().string();
        if (name == "catalog.htm" || name == "faq_all.htm") continue;
        EXPECT_TRUE(readFile((sample.folder / name).string()) == readFile(shipped.path().string())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 160);
}

TEST(PagesFolder, PagesAreStaleUntilWrittenAndAgainWhenTheDatabaseChanges) {
    TempDir dir;
    const fs::path db = dir.path() / "MyRald.mdb";
    const fs::path folder = dir.path() / "pages";
    fs::create_directories(folder);
    writeFile(db.string(), "first");
    EXPECT_TRUE(desktop::PagesStale(folder, db));  // never written
    desktop::MarkPagesWritten(folder, db);
    EXPECT_FALSE(desktop::PagesStale(folder, db));

    struct Change {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"newer", [&] { fs::last_write_time(db, fs::last_write_time(db) + std::chrono::seconds(5)); }},
        {"replaced by an older copy", [&] { fs::last_write_time(db, fs::last_write_time(db) - std::chrono::hours(50)); }},
        {"other contents, same time",
         [&] {
             auto time = fs::last_write_time(db);
             writeFile(db.string(), "second, longer");
             fs::last_write_time(db, time);
         }},
        {"pages folder emptied", [&] { fs::remove(folder / ".raldoria-pages"); }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_TRUE(desktop::PagesStale(folder, db)) << c.what;
        desktop::MarkPagesWritten(folder, db);
        EXPECT_FALSE(desktop::PagesStale(folder, db)) << c.what;
    }
}

// Pictures are taken from the HTML folder beside the database, and from
// the program's HTML/ when they are not there; the program's pages and
// rules are not, and nothing is written beside the database.
TEST(PagesFolder, PicturesAreFoundBesideTheDatabaseThenInTheProgramFolder) {
    TempDir dir;
    const fs::path program = dir.path() / "program" / "HTML";
    const fs::path beside = dir.path() / "player" / "HTML";
    for (const char* file : {"style.css", "sym-lif.gif", "img/001.gif", "img/002.gif", "5.htm", "Rules/r.htm"}) {
        fs::create_directories((program / file).parent_path());
        writeFile((program / file).string(), "program");
    }
    for (const char* file : {"img/001.gif", "img/777.gif", "9.htm", ".hidden"}) {
        fs::create_directories((beside / file).parent_path());
        writeFile((beside / file).string(), "player");
    }
    const fs::path db = dir.path() / "player" / "cards.mdb";
    writeFile(db.string(), "x");
    const auto besideBefore = snapshot(dir.path() / "player");
    const fs::path folder = dir.path() / "pages";
    fs::create_directories(folder);
    writeFile((folder / "1.htm").string(), "a page of the folder");
    writeFile((folder / "style.css").string(), "a file of the folder, not a link");
    auto own = snapshot(folder);

    desktop::LinkSupportFiles(folder, db, program);
    const std::map<std::string, std::string> expected = {
        {"1.htm", own["1.htm"]},
        {"style.css", own["style.css"]},
        {"sym-lif.gif", "-> " + (program / "sym-lif.gif").string()},
        {"img", "<folder>"},
        {"img/001.gif", "-> " + (beside / "img/001.gif").string()},
        {"img/002.gif", "-> " + (program / "img/002.gif").string()},
        {"img/777.gif", "-> " + (beside / "img/777.gif").string()},
    };
    EXPECT_EQ(snapshot(folder), expected);
    EXPECT_EQ(snapshot(dir.path() / "player"), besideBefore);

    // A picture the player adds later beside the database wins on the next open.
    writeFile((beside / "img/002.gif").string(), "player");
    desktop::LinkSupportFiles(folder, db, program);
    EXPECT_EQ(fs::read_symlink(folder / "img/002.gif"), beside / "img/002.gif");
}

}  // namespace
