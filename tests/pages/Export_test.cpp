// raldoria-export as a whole process: its help, its defaults and options,
// the same bytes as the page functions for the sample database (and so as
// the shipped pages), progress, and failures that end with one message and
// leave the files already written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CardList.h"
#include "CardPages.h"
#include "JetWriter.h"
#include "TestSupport.h"
#include "Unit2.h"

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

// Every file of a folder: name -> bytes (folders as "<folder>").
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = e.is_directory() ? "<folder>" : readFile(e.path().string());
    return files;
}

// What the page functions write for a database, its card list composed as
// after the program's start-up.
std::map<std::string, std::string> writtenByTheLibrary(const std::string& database) {
    testing_support::TempDir out;
    TDataModule2 dm(database);
    CardList list(dm);
    list.SetupFilterSets({}, nullptr);
    list.ComposeInitialList();
    pages::TextBuffer memo;
    const std::string htmlDir = cp1251::fromUtf8(out.path().string() + "/");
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
