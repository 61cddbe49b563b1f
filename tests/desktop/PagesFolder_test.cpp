// The pages folder of each database: its own folder, the support files
// linked into it (pictures beside the database first), the pages written
// when missing or stale, and nothing ever written beside the database or
// into a program folder that may not be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "desktop/PagesFolder.h"
#include "pages/CardPages.h"
#include "platform/VersionInfo.h"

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
    EXPECT_NE(pageOfCard1["one/MyRald.mdb"].find(cp1251::ru("Первая").Bytes()), std::string::npos);
    EXPECT_EQ(pageOfCard1["one/MyRald.mdb"].find(cp1251::ru("Вторая").Bytes()), std::string::npos);
    EXPECT_NE(pageOfCard1["two/MyRald.mdb"].find(cp1251::ru("Вторая").Bytes()), std::string::npos);
    EXPECT_EQ(pageOfCard1["two/MyRald.mdb"].find(cp1251::ru("Первая").Bytes()), std::string::npos);

    const auto sample = desktop::LocatePages(RALDORIA_SAMPLE_DB, dir.path() / "program", true, home);
    desktop::WriteCardPages(RALDORIA_SAMPLE_DB, sample.folder, {});
    int compared = 0;
    for (const auto& shipped : fs::directory_iterator(RALDORIA_SHIPPED_PAGES)) {
        const std::string name = shipped.path().filename().string();
        // The stamp and the page of no card are the folder's own.
        if (name == "catalog.htm" || name == "faq_all.htm" || name.starts_with(".")) continue;
        EXPECT_TRUE(readFile((sample.folder / name).string()) == readFile(shipped.path().string())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 160);
    // The page of no card, which the card view shows of an empty list.
    EXPECT_TRUE(readFile((sample.folder / ".htm").string()) == readFile(std::string(RALDORIA_SHIPPED_PAGES) + "/.htm"));
    EXPECT_NE(readFile((sample.folder / ".htm").string()).find("<body>\r\n\t</body>"), std::string::npos);
}

TEST(PagesFolder, PagesAreStaleUntilWrittenAndAgainWhenTheDatabaseChanges) {
    TempDir dir;
    const fs::path db = dir.path() / "MyRald.mdb";
    const fs::path other = dir.path() / "other.mdb";
    const fs::path folder = dir.path() / "pages";
    fs::create_directories(folder);
    writeFile(db.string(), "first");
    writeFile(other.string(), "other");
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
        {"stamped for another database", [&] { desktop::MarkPagesWritten(folder, other); }},
        {"being written again", [&] { desktop::ClaimPagesFolder(folder, db); }},
        {"an older program's stamp of another database",
         [&] { writeFile((folder / ".raldoria-pages").string(), "database=" + other.string() + "\nsize=5\n"); }},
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

// The database a stamp names is one file however it is reached: by its
// path, or by its size and bytes, so that a folder copied with its
// database (as the install copies the shipped pages with the sample)
// keeps its pages; a stamp of the older format still counts.
TEST(PagesFolder, AStampNamesItsDatabaseByPathOrByItsBytes) {
    TempDir dir;
    const fs::path program = dir.path() / "program";
    fs::create_directories(program);
    fs::copy(RALDORIA_SHIPPED_PAGES, program / "HTML", fs::copy_options::recursive);
    fs::copy_file(RALDORIA_SAMPLE_DB, program / "MyRald.mdb");
    // The shipped stamp holds neither the build's folders nor a time, so
    // every build ships the same one; it names the sample beside the folder.
    const std::string shipped = readFile((program / "HTML" / ".raldoria-pages").string());
    EXPECT_NE(shipped.find("\ndatabase=../MyRald.mdb\n"), std::string::npos) << shipped;
    EXPECT_EQ(shipped.find(fs::path(RALDORIA_SAMPLE_DB).parent_path().string()), std::string::npos) << shipped;
    EXPECT_EQ(shipped.find("modified="), std::string::npos) << shipped;
    EXPECT_FALSE(desktop::PagesStale(program / "HTML", program / "MyRald.mdb"));

    // Another database of the very same size is still another.
    std::string bytes = readFile(RALDORIA_SAMPLE_DB);
    bytes[bytes.size() / 2] ^= 1;
    writeFile(dir.file("same size.mdb"), bytes);
    EXPECT_TRUE(desktop::PagesStale(program / "HTML", dir.file("same size.mdb")));

    // Copied again, with a new time: the bytes decide.
    fs::copy(program, dir.path() / "copy", fs::copy_options::recursive);
    fs::last_write_time(dir.path() / "copy" / "MyRald.mdb", fs::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_FALSE(desktop::PagesStale(dir.path() / "copy" / "HTML", dir.path() / "copy" / "MyRald.mdb"));

    // The older stamp, of this database as it is now, and as it was.
    const fs::path db = program / "MyRald.mdb";
    const platform::FixedFileInfo version = platform::ProductVersion();
    auto olderStamp = [&](std::uintmax_t size) {
        writeFile((program / "HTML" / ".raldoria-pages").string(),
                  "database=" + fs::canonical(db).string() + "\nsize=" + std::to_string(size) +
                      "\nmodified=" + std::to_string(fs::last_write_time(db).time_since_epoch().count()) +
                      "\nversion=" + std::to_string(version.dwProductVersionMS) + "." +
                      std::to_string(version.dwProductVersionLS) + "\n");
    };
    olderStamp(fs::file_size(db));
    EXPECT_FALSE(desktop::PagesStale(program / "HTML", db));
    olderStamp(fs::file_size(db) + 1);
    EXPECT_TRUE(desktop::PagesStale(program / "HTML", db));
}

// Whose pages a folder holds, as the export asks before it writes.
TEST(PagesFolder, TheOwnerOfAFoldersPages) {
    TempDir dir;
    const fs::path db = dir.path() / "cards.mdb", copy = dir.path() / "copy.mdb", other = dir.path() / "other.mdb";
    writeFile(db.string(), "the cards");
    writeFile(copy.string(), "the cards");
    writeFile(other.string(), "other cards");
    using Kind = desktop::PagesOwner::Kind;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> files;  // besides the stamps below
        std::function<void(const fs::path& folder)> stamp;
        Kind kind;
        fs::path named;  // the other database the answer names
    } cases[] = {
        {"empty", {}, {}, Kind::None, {}},
        {"support files and rules", {{"style.css", "css"}, {"Rules/r.htm", "rules"}}, {}, Kind::None, {}},
        {"pages of no stamp", {{"1.htm", "page"}}, {}, Kind::Unknown, {}},
        {"stamped for it", {{"1.htm", "page"}}, [&](const fs::path& f) { desktop::MarkPagesWritten(f, db); },
         Kind::Same, {}},
        {"stamped for a copy of it", {}, [&](const fs::path& f) { desktop::ClaimPagesFolder(f, copy); }, Kind::Same, {}},
        {"stamped for another", {}, [&](const fs::path& f) { desktop::MarkPagesWritten(f, other); }, Kind::Other, other},
        {"stamped for another, gone since",
         {},
         [&](const fs::path& f) { writeFile((f / ".raldoria-pages").string(), "database=/gone/cards.mdb\n"); },
         Kind::Other,
         {}},
        {"a stamp of a later format",
         {},
         [&](const fs::path& f) { writeFile((f / ".raldoria-pages").string(), "raldoria-pages=3\n"); },
         Kind::Unknown,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir.path() / c.what;
        fs::create_directories(folder);
        for (const auto& [name, bytes] : c.files) {
            fs::create_directories((folder / name).parent_path());
            writeFile((folder / name).string(), bytes);
        }
        if (c.stamp) c.stamp(folder);
        const desktop::PagesOwner owner = desktop::OwnerOfPages(folder, db);
        EXPECT_EQ(owner.kind, c.kind);
        EXPECT_EQ(owner.database, c.named);
    }
}

// A pages folder made for a database that then fails to open is taken
// back with the folders made for it; one that was there stays.
TEST(PagesFolder, ANewFolderIsTakenBackWhole) {
    TempDir dir;
    const fs::path home = dir.path() / "data";
    const fs::path programHtml = dir.path() / "program" / "HTML";
    fs::create_directories(programHtml / "img");
    writeFile((programHtml / "style.css").string(), "css");
    writeFile((programHtml / "img" / "001.gif").string(), "gif");
    writeFile(dir.file("broken.mdb"), "not a database");

    const auto location = desktop::LocatePages(dir.file("broken.mdb"), dir.path() / "program", false, home);
    EXPECT_EQ(location.created,
              (std::vector<fs::path>{home, home / "raldoria", home / "raldoria" / "pages", location.folder}));
    desktop::LinkSupportFiles(location.folder, dir.file("broken.mdb"), programHtml);
    desktop::RemoveNewPagesFolder(location);
    EXPECT_FALSE(fs::exists(home));
    EXPECT_EQ(readFile((programHtml / "img" / "001.gif").string()), "gif");  // a link's target stays

    // A folder that was there already stays, as does what holds others.
    const auto first = desktop::LocatePages(dir.file("broken.mdb"), dir.path() / "program", false, home);
    const auto again = desktop::LocatePages(dir.file("broken.mdb"), dir.path() / "program", false, home);
    EXPECT_TRUE(again.created.empty());
    desktop::RemoveNewPagesFolder(again);
    EXPECT_TRUE(fs::is_directory(first.folder));
    writeFile(dir.file("other.mdb"), "x");
    const auto other = desktop::LocatePages(dir.file("other.mdb"), dir.path() / "program", false, home);
    EXPECT_EQ(other.created, std::vector<fs::path>{other.folder});
    desktop::RemoveNewPagesFolder(other);
    EXPECT_FALSE(fs::exists(other.folder));
    EXPECT_TRUE(fs::is_directory(first.folder));
}

// Pages folders of databases gone for 30 days go at a start, counted from
// the start that first found the database gone; nothing else goes.
TEST(PagesFolder, FoldersOfDatabasesGoneForThirtyDaysAreRemoved) {
    TempDir dir;
    const fs::path home = dir.path() / "data";
    const fs::path program = dir.path() / "program";
    const fs::path pages = home / "raldoria" / "pages";
    fs::create_directories(program / "HTML");
    writeFile((program / "HTML" / "style.css").string(), "css");
    auto folderOf = [&](const std::string& name) {
        writeFile(dir.file(name), "cards");
        const fs::path folder = desktop::LocatePages(dir.file(name), program, false, home).folder;
        desktop::LinkSupportFiles(folder, dir.file(name), program / "HTML");
        writeFile((folder / "1.htm").string(), "page");
        return folder;
    };
    const fs::path kept = folderOf("kept.mdb");
    const fs::path gone = folderOf("gone.mdb");
    const fs::path back = folderOf("back.mdb");
    // Not ours to judge: a folder of no record, one whose record is no
    // absolute path, a link to a folder elsewhere, a file, and a folder
    // that holds the program's own pages.
    fs::create_directories(pages / "no record");
    fs::create_directories(pages / "relative record");
    writeFile((pages / "relative record" / ".raldoria-database").string(), "gone.mdb");
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    writeFile((elsewhere / ".raldoria-database").string(), dir.file("gone.mdb"));
    fs::create_directory_symlink(elsewhere, pages / "a link");
    writeFile((pages / "a file").string(), dir.file("gone.mdb"));
    const fs::path inside = pages / "program inside";
    fs::create_directories(inside / "HTML");
    writeFile((inside / ".raldoria-database").string(), dir.file("gone.mdb"));
    fs::remove(dir.file("gone.mdb"));

    const auto day0 = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
    auto at = [&](int days, int hours = 0) {
        return desktop::RemoveForgottenPagesFolders(home, inside, day0 + std::chrono::hours(24 * days + hours));
    };
    struct Step {
        int day, hour;
        std::function<void()> before;
        std::vector<fs::path> removed;
    } steps[] = {
        {0, 0, {}, {}},                                         // "gone.mdb" seen gone
        {5, 0, [&] { fs::rename(dir.file("back.mdb"), dir.file("away.mdb")); }, {}},
        {10, 0, [&] { fs::rename(dir.file("away.mdb"), dir.file("back.mdb")); }, {}},  // back again
        {12, 0, [&] { fs::rename(dir.file("back.mdb"), dir.file("away.mdb")); }, {}},  // gone again
        {29, 23, {}, {}},
        {30, 0, {}, {gone}},
        {41, 23, {}, {}},
        {42, 0, {}, {back}},
        {400, 0, {}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.day);
        if (step.before) step.before();
        EXPECT_EQ(at(step.day, step.hour), step.removed);
    }
    EXPECT_TRUE(fs::is_regular_file(kept / "1.htm"));
    EXPECT_FALSE(fs::exists(kept / ".raldoria-gone"));
    for (const char* name : {"no record", "relative record", "a link", "a file", "program inside"})
        EXPECT_TRUE(fs::exists(pages / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(elsewhere / ".raldoria-database"));
    EXPECT_EQ(readFile((program / "HTML" / "style.css").string()), "css");  // the links' target
    // No pages folder at all: nothing to do.
    EXPECT_TRUE(desktop::RemoveForgottenPagesFolders(dir.path() / "nowhere", program, day0).empty());
}

}  // namespace
