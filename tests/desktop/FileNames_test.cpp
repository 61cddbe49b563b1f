// Folders whose names Windows-1251 cannot hold: the path keeps the file
// system's bytes through the page commands and the export, while the
// pages' texts stay Windows-1251 and the same bytes as anywhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "desktop/PagesFolder.h"
#include "pages/CardPages.h"
#include "platform/Cp1251.h"
#include "platform/FilePath.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// Folder names: Latin with accents, Kazakh, Chinese, Russian (which
// Windows-1251 holds), U+FFFD, and bytes that are not UTF-8 at all.
const char* const kNames[] = {"andré", "Қазақ тілі", "漢字フォルダ", "Ралдор", "mixed Жé漢", "\xEF\xBF\xBD", "bad\xff\xfe"};

TEST(FileNames, EveryNameComesBackAsTheFileSystemHasIt) {
    for (const char* name : kNames) {
        const std::string path = std::string("/tmp/") + name + "/HTML/";
        const fs::path folder(path);
        // The path keeps the file system's bytes, and so does a page's path
        // inside it.
        EXPECT_EQ(folder.string(), path) << name;
        EXPECT_EQ(pages::CardPagePath(folder, "12").string(), path + "12.htm") << name;
        // What Windows-1251 holds converts as every other text does.
        if (cp1251::toUtf8(cp1251::fromUtf8(path)) == path) {
            EXPECT_EQ(cp1251::toUtf8(platform::ShownPath(folder)), path) << name;
        }
        // Shown to a user, a character Windows-1251 lacks is '?'.
        EXPECT_EQ(platform::ShownPath(folder), cp1251::fromUtf8(path)) << name;
    }
    EXPECT_EQ(platform::ShownPath("/tmp/andré/"), "/tmp/andr?/");
    EXPECT_EQ(platform::ShownPath("/opt/Ралдор/a.htm"), cp1251::ru("/opt/Ралдор/a.htm"));
    // A name of database text with the one byte Windows-1251 leaves unused
    // names the file of U+FFFD in its place.
    EXPECT_EQ(platform::FileIn("/tmp", testing_support::bytes("a\x98" "ZZ")).string(), "/tmp/a\xEF\xBF\xBD" "ZZ");
}

// All three page commands and the writer of a database's pages, into a
// folder of each name: the files land in that very folder, with the bytes
// they have in a plain folder.
TEST(FileNames, PageCommandsWriteIntoTheNamedFolder) {
    testing_support::TempDir dir;
    const std::string db = dir.file("cards.mdb");
    testing_support::writeDatabase(db, testing_support::cardSchema() + fixtures::kWorkedExample +
                                           "INSERT INTO FAQ VALUES (2, 'Вопрос?', 'Ответ.');");
    auto writeAll = [&](const fs::path& folder) {
        fs::create_directories(folder);
        data::CardData dataModule(db);
        data::CardList cards(dataModule);
        cards.SetupFilterSets({}, nullptr);
        cards.ComposeInitialList();
        pages::TextBuffer memo;
        const fs::path& htmlDir = folder;
        EXPECT_EQ(pages::GenerateCardPages(dataModule, htmlDir, memo), 5);
        EXPECT_EQ(pages::WriteCatalog(dataModule, htmlDir, memo).string(), (folder / "catalog.htm").string());
        EXPECT_EQ(pages::WriteFaqBook(dataModule, htmlDir, memo).string(), (folder / "faq_all.htm").string());
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = readFile(e.path().string());
        return files;
    };
    const auto plain = writeAll(dir.path() / "plain");
    ASSERT_EQ(plain.size(), 7u);
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(writeAll(dir.path() / name / "HTML") == plain);
        const fs::path own = dir.path() / (std::string(name) + "-own");
        fs::create_directories(own);
        EXPECT_EQ(desktop::WriteCardPages(db, own, {}), 5);
        EXPECT_TRUE(readFile((own / "2.htm").string()) == plain.at("2.htm"));
    }
    // Nothing went to a folder of '?' names.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find('?'), std::string::npos) << e.path();
}

TEST(FileNames, AFolderThatCannotBeWrittenIsNamedInTheError) {
    pages::TextBuffer memo;
    memo.SetText("x");
    const std::string missing = "/nonexistent-raldoria/andré/1.htm";
    try {
        memo.SaveToFile(fs::path(missing));
        ADD_FAILURE() << "no error";
    } catch (const pages::FileError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + cp1251::fromUtf8(missing));
    }
}

}  // namespace
