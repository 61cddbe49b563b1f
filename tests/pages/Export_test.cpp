// raldoria-export as a whole process: its help, its defaults and options,
// the same bytes as the page functions for the sample database (and so as
// the shipped pages), progress, and failures that end with one message and
// leave the files already written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../data/CardFixtures.h"
#include "JetWriter.h"
#include "TestSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "pages/CardPages.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

struct Outcome {
    int status;
    std::string out, err;  // standard output, standard error
};

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `program` with `args` in the folder `cwd`.
Outcome run(const fs::path& cwd, const std::vector<std::string>& args, const std::string& program = RALDORIA_EXPORT) {
    testing_support::TempDir capture;
    std::string command = "cd " + quoted(cwd.string()) + " && " + quoted(program);
    for (const auto& a : args) command += " " + quoted(a);
    command += " >" + quoted(capture.file("out")) + " 2>" + quoted(capture.file("err")) + " </dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(capture.file("out")), readFile(capture.file("err"))};
}

// The export's stamp beside the pages, which names their database.
constexpr const char* kStamp = ".raldoria-pages";

// Every file of a folder but the export's own hidden ones (its stamp and
// ".htm", the page of no card): name -> bytes (folders as "<folder>").
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (!e.path().filename().string().starts_with("."))
            files[e.path().filename().string()] = e.is_directory() ? "<folder>" : readFile(e.path().string());
    return files;
}

// Every file under a folder, its stamp too, with its bytes.
std::map<std::string, std::string> everything(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().lexically_relative(folder).string()] = e.is_directory() ? "<folder>" : readFile(e.path().string());
    return files;
}

// What the page functions write for a database, its card list composed as
// after the program's start-up.
std::map<std::string, std::string> writtenByTheLibrary(const std::string& database) {
    testing_support::TempDir out;
    data::CardData dm(database);
    data::CardList list(dm);
    list.SetupFilterSets({}, nullptr);
    list.ComposeInitialList();
    pages::TextBuffer memo;
    const fs::path htmlDir = out.path().string() + "/";
    pages::GenerateCardPages(dm, htmlDir, memo);
    pages::WriteCatalog(dm, htmlDir, memo);
    pages::WriteFaqBook(dm, htmlDir, memo);
    return contents(out.path());
}

const std::map<std::string, std::string>& sampleByTheLibrary() {
    static const auto files = writtenByTheLibrary(RALDORIA_SAMPLE_DB);
    return files;
}

size_t lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(Export, HelpExplainsTheOptions) {
    testing_support::TempDir dir;
    for (const char* option : {"--help", "-h"}) {
        Outcome o = run(dir.path(), {option});
        EXPECT_EQ(o.status, 0) << option;
        EXPECT_TRUE(o.out.starts_with("Использование: raldoria-export [--db ФАЙЛ] [--out ПАПКА]\n")) << o.out;
        for (const char* word : {"--db ФАЙЛ", "--out ПАПКА", "MyRald.mdb", "catalog.htm", "faq_all.htm"})
            EXPECT_NE(o.out.find(word), std::string::npos) << word;
        EXPECT_EQ(o.err, "");
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Export, WritesTheSameBytesAsThePageFunctionsAndTheShippedPages) {
    const auto& expected = sampleByTheLibrary();
    ASSERT_EQ(expected.size(), 162u);  // 160 cards, catalogue, FAQ book
    ASSERT_TRUE(expected.contains("catalog.htm"));
    ASSERT_TRUE(expected.contains("faq_all.htm"));

    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "site" / "a");
    fs::create_directories(dir.path() / "site" / "b");
    struct Case {
        std::vector<std::string> args;
        const char* folder;
    } cases[] = {
        {{"--db", RALDORIA_SAMPLE_DB, "--out", "site/a"}, "site/a"},  // a relative folder
        {{"--out=site/b/", "--db=" RALDORIA_SAMPLE_DB}, "site/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        Outcome o = run(dir.path(), c.args);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("raldoria-export: записано страниц карт: 160\n"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("записан каталог: " + (dir.path() / c.folder).string() + "/catalog.htm\n"),
                  std::string::npos)
            << o.err;
        EXPECT_TRUE(contents(dir.path() / c.folder) == expected);
    }
    // The build ran the export on the sample database for the install.
    EXPECT_TRUE(contents(RALDORIA_SHIPPED_PAGES) == expected);
}

// The export copied into a program folder of its own, with HTML/ beside it,
// as the install lays it out.
struct Installed {
    Installed() {
        fs::create_directories(program / "HTML");
        fs::create_directories(work);
        fs::copy_file(RALDORIA_EXPORT, program / "raldoria-export");
    }
    testing_support::TempDir dir;
    fs::path program = dir.path() / "программа";
    fs::path work = dir.path() / "work";
    std::string exe() const { return (program / "raldoria-export").string(); }
};

TEST(Export, ByDefaultReadsMyRaldOfTheCurrentFolderAndWritesIntoHtmlBesideItself) {
    Installed installed;
    fs::copy_file(RALDORIA_SAMPLE_DB, installed.work / "MyRald.mdb");
    Outcome o = run(installed.work, {}, installed.exe());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(contents(installed.program / "HTML") == sampleByTheLibrary());
    EXPECT_EQ(contents(installed.work).size(), 1u);  // nothing but the database
}

// A player's Jet "MyRald.mdb" (the sample database written as Jet) gives
// the very pages of the SQLite sample; the file is read, never written, and
// the import's temporary copy is gone when the export ends.
TEST(Export, AJetDatabaseGivesTheSamePagesAsItsSqliteOriginal) {
    Installed installed;
    fs::copy_file(RALDORIA_JET_IMPORT, installed.program / "raldoria-jet-import");
    const fs::path jet = installed.work / "MyRald.mdb";
    jetwriter::convertSqliteToJet4(RALDORIA_SAMPLE_DB, jet.string());
    const std::string before = readFile(jet.string());
    ASSERT_EQ(before.substr(4, 15), "Standard Jet DB");

    const fs::path temporary = installed.dir.path() / "tmp";
    fs::create_directory(temporary);
    const char* old = std::getenv("TMPDIR");
    const std::string oldTmp = old ? old : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    Outcome o = run(installed.work, {}, installed.exe());
    if (old)
        setenv("TMPDIR", oldTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("raldoria-export: записано страниц карт: 160\n"), std::string::npos) << o.err;
    EXPECT_TRUE(contents(installed.program / "HTML") == sampleByTheLibrary());
    EXPECT_TRUE(readFile(jet.string()) == before);
    EXPECT_EQ(contents(installed.work).size(), 1u);
    EXPECT_TRUE(fs::is_empty(temporary));
}

// The export writes into a folder of pages only when they are this
// database's, as the folder's stamp says (the same file, or a copy of its
// bytes with a copy of the folder), or when the folder holds no page.
// Otherwise it refuses on one line and writes nothing, so that the program
// folder's pages stay those of its own database.
TEST(Export, WritesOnlyIntoAFolderOfItsOwnDatabasesPages) {
    struct Case {
        const char* what;
        // Lays out the program folder and the work folder (the sample as
        // MyRald.mdb and another database as other.sqlite are there).
        std::function<void(const fs::path& program, const fs::path& work)> prepare;
        std::vector<std::string> args;  // run in the work folder
        const char* folder;             // written or left, from the test's folder
        const char* says;               // why it is refused; nullptr: written
        const char* from;               // the database the pages are then of
    };
    // The pages of the sample, written by the export as a player runs it.
    auto exported = [](const fs::path& program, const fs::path& work) {
        Outcome o = run(work, {}, (program / "raldoria-export").string());
        ASSERT_EQ(o.status, 0) << o.err;
    };
    auto oldStamp = [](const fs::path& program, const std::string& database) {
        testing_support::writeFile((program / "HTML" / "1.htm").string(), "an older page");
        testing_support::writeFile((program / "HTML" / kStamp).string(),
                                   "database=" + database + "\nsize=1\nmodified=1\nversion=0.0\n");
    };
    const Case cases[] = {
        {"another database where the sample's pages are", exported, {"--db", "other.sqlite"}, "программа/HTML",
         "страницы другой базы данных (", nullptr},
        {"the same database again", exported, {}, "программа/HTML", nullptr, "MyRald.mdb"},
        {"the same file, changed since",
         [&](const fs::path& program, const fs::path& work) {
             exported(program, work);
             fs::copy_file(work / "other.sqlite", work / "MyRald.mdb", fs::copy_options::overwrite_existing);
         },
         {},
         "программа/HTML",
         nullptr,
         "other.sqlite"},
        {"a copy of the folder with a copy of its database",
         [&](const fs::path& program, const fs::path& work) {
             exported(program, work);
             fs::copy(program, work / "copy", fs::copy_options::recursive);
             fs::copy_file(work / "MyRald.mdb", work / "copy" / "MyRald.mdb");
         },
         {"--db", "copy/MyRald.mdb", "--out", "copy/HTML"},
         "work/copy/HTML",
         nullptr,
         "MyRald.mdb"},
        {"a copy of the folder, for another database",
         [&](const fs::path& program, const fs::path& work) {
             exported(program, work);
             fs::copy(program, work / "copy", fs::copy_options::recursive);
         },
         {"--db", "other.sqlite", "--out", "copy/HTML"},
         "work/copy/HTML",
         "страницы другой базы данных",
         nullptr},
        {"support files and rules, no page",
         [](const fs::path& program, const fs::path&) {
             fs::create_directories(program / "HTML" / "img");
             fs::create_directories(program / "HTML" / "Rules");
             testing_support::writeFile((program / "HTML" / "style.css").string(), "css");
             testing_support::writeFile((program / "HTML" / "img" / "001.gif").string(), "gif");
             testing_support::writeFile((program / "HTML" / "Rules" / "rules.htm").string(), "rules");
         },
         {"--db", "other.sqlite"},
         "программа/HTML",
         nullptr,
         "other.sqlite"},
        {"pages that no stamp names",
         [](const fs::path& program, const fs::path&) {
             testing_support::writeFile((program / "HTML" / "1.htm").string(), "an older page");
         },
         {},
         "программа/HTML",
         "уже есть страницы, и не отмечено, какой они базы данных",
         nullptr},
        {"an older program's stamp of this database",
         [&](const fs::path& program, const fs::path& work) { oldStamp(program, (work / "MyRald.mdb").string()); },
         {},
         "программа/HTML",
         nullptr,
         "MyRald.mdb"},
        {"an older program's stamp of another database",
         [&](const fs::path& program, const fs::path& work) { oldStamp(program, (work / "gone.mdb").string()); },
         {},
         "программа/HTML",
         "страницы другой базы данных;",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installed installed;
        fs::copy_file(RALDORIA_SAMPLE_DB, installed.work / "MyRald.mdb");
        testing_support::writeDatabase((installed.work / "other.sqlite").string(),
                                       testing_support::cardSchema() + fixtures::kWorkedExample);
        c.prepare(installed.program, installed.work);
        const fs::path folder = installed.dir.path() / c.folder;
        const auto before = everything(folder);

        Outcome o = run(installed.work, c.args, installed.exe());
        EXPECT_EQ(o.out, "");
        if (c.says) {
            EXPECT_EQ(o.status, 1);
            EXPECT_TRUE(o.err.starts_with("raldoria-export: в папке " + folder.string() + " ")) << o.err;
            EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
            EXPECT_TRUE(o.err.ends_with("; ничего не записано. Укажите новую или пустую папку: --out ПАПКА\n")) << o.err;
            EXPECT_EQ(lines(o.err), 1u) << o.err;
            EXPECT_TRUE(everything(folder) == before);
        } else {
            EXPECT_EQ(o.status, 0) << o.err;
            const auto expected = writtenByTheLibrary((installed.work / c.from).string());
            auto written = contents(folder);
            for (const auto& [name, bytes] : expected) EXPECT_TRUE(written[name] == bytes) << name;
        }
    }
}

TEST(Export, ReportsProgressOnLongRuns) {
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "out");
    // 2500 cards of one kind.
    const std::string db = dir.file("MyRald.mdb");
    testing_support::writeDatabase(db, testing_support::cardSchema() + R"(
INSERT INTO Elements VALUES (1, 'Вода');
INSERT INTO Sets VALUES (1, 'Первый');
INSERT INTO Rarity VALUES (1, 'Частая');
INSERT INTO Type VALUES (1, 'Серебро');
INSERT INTO Author VALUES (1, 'Анна');
INSERT INTO Area VALUES (-1, 'нет');
INSERT INTO Artef VALUES (-1, 'нет');
INSERT INTO ghost VALUES (-1, 'нет');
INSERT INTO Heroes VALUES (-1, 'нет');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500)
INSERT INTO Cards SELECT i, 'Карта ' || i, 1, 1, 1, 1, i || '/2500', 'img/001.gif' FROM n;
INSERT INTO Addit SELECT card_index, -1, -1, -1, -1, -1 FROM Cards;
INSERT INTO Fulls (card_index, Author, cost, CostStr) SELECT card_index, 1, 1, '1' FROM Cards;
)");
    Outcome o = run(dir.path(), {"--db", db, "--out", "out"});
    EXPECT_EQ(o.status, 0) << o.err;
    for (const char* line : {"raldoria-export: страницы карт: 1000 из 2500\n", "страницы карт: 2000 из 2500\n",
                             "страницы карт: 2500 из 2500\n", "каталог: 2500 из 2500\n",
                             "книга ЧАВО: 2500 из 2500\n", "записано страниц карт: 2500\n"})
        EXPECT_NE(o.err.find(line), std::string::npos) << line << "\n" << o.err;
    EXPECT_EQ(contents(dir.path() / "out").size(), 2502u);
}

TEST(Export, AFailureEndsWithOneMessageAndWritesNothingMore) {
    std::mt19937 gen(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(gen());
    struct Case {
        const char* what;
        std::vector<std::string> args;  // in the work folder; "out" exists there
        std::string message;
    } cases[] = {
        {"no database here", {"--out", "out"}, "raldoria-export: Не найден файл базы данных: "},
        {"no such database", {"--db", "нет.mdb", "--out", "out"}, "raldoria-export: Не найден файл базы данных: "},
        {"no database at all", {"--db", "noise.mdb", "--out", "out"}, "не является базой данных карт"},
        {"no output folder", {"--db", RALDORIA_SAMPLE_DB, "--out", "нет"}, "raldoria-export: Нет папки для страниц: "},
        {"output is a file", {"--db", RALDORIA_SAMPLE_DB, "--out", "noise.mdb"}, "Нет папки для страниц: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installed installed;
        fs::create_directory(installed.work / "out");
        testing_support::writeFile((installed.work / "noise.mdb").string(), noise);
        Outcome o = run(installed.work, c.args, installed.exe());
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(lines(o.err), 1u) << o.err;
        EXPECT_TRUE(fs::is_empty(installed.work / "out"));
        EXPECT_TRUE(fs::is_empty(installed.program / "HTML"));
    }
}

TEST(Export, AFileThatCannotBeCreatedStopsTheRunAndKeepsThePagesWritten) {
    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "out" / "catalog.htm");  // a folder in the catalogue's place
    Outcome o = run(dir.path(), {"--db", RALDORIA_SAMPLE_DB, "--out", "out"});
    EXPECT_EQ(o.status, 1);
    const std::string message =
        "raldoria-export: Cannot create file " + (dir.path() / "out" / "catalog.htm").string() + "\n";
    EXPECT_TRUE(o.err.ends_with(message)) << o.err;
    auto expected = sampleByTheLibrary();
    expected.erase("faq_all.htm");
    expected["catalog.htm"] = "<folder>";
    EXPECT_TRUE(contents(dir.path() / "out") == expected);
}

TEST(Export, AWrongCommandLineIsRefusedWithAHint) {
    testing_support::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bd", "x"}, "неизвестный параметр --bd"},
        {{"out"}, "неизвестный параметр out"},
        {{"--db"}, "после --db нужно значение"},
        {{"--out="}, "пустое значение --out"},
        {{"--out", "a", "--out", "b"}, "параметр --out указан дважды"},
    };
    for (const auto& c : cases) {
        Outcome o = run(dir.path(), c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.err, "raldoria-export: " + c.message + "\nСправка: raldoria-export --help\n");
        EXPECT_EQ(o.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
