// raldoria-export --with-files: the folder opens in any browser by itself,
// checked by reading every src and href of every page and finding its file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "TestSupport.h"
#include "desktop/ExportFolder.h"
#include "platform/Cp1251.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(ExportFolder, PageReferencesAreTheRelativeFilesOfThePage) {
    const cp1251::Text html =
        "<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\n"
        "<img src='img/001.gif' align='absmiddle'><img src=\"sym-lif.gif\">\n"
        "<a href='#top'></a><a href='http://example.org/x.gif'></a><img src='/etc/passwd'>\n"
        "<img src='../../secret.gif'><img src='img/a.gif?v=2'><img data-src='lazy.gif'><img src=bare.gif>\n" +
        cp1251::ru("<img src='img/карта.gif'>");
    EXPECT_EQ(desktop::PageReferences(html),
              (std::vector<cp1251::Text>{"img/001.gif", "sym-lif.gif", "img/a.gif", cp1251::ru("img/карта.gif"),
                                        "style.css"}));
}

TEST(ExportFolder, EveryPageOpensWithEveryFileItNames) {
    testing_support::TempDir dir;
    // The export installed in a program folder with the shipped HTML/.
    const fs::path program = dir.path() / "program";
    fs::create_directories(program);
    fs::copy(fs::path(RALDORIA_SOURCE_DIR) / "app" / "HTML", program / "HTML", fs::copy_options::recursive);
    fs::copy_file(RALDORIA_EXPORT, program / "raldoria-export");
    // The player's database with a picture of its own for card 1.
    const fs::path player = dir.path() / "player";
    fs::create_directories(player / "HTML" / "img");
    fs::copy_file(RALDORIA_SAMPLE_DB, player / "cards.mdb");
    writeFile((player / "HTML" / "img" / "001.gif").string(), "the player's picture");

    for (const char* name : {"site", "andré 漢字"}) {
        SCOPED_TRACE(name);
        const fs::path out = dir.path() / name;
        fs::create_directories(out);
        const std::string command = quoted((program / "raldoria-export").string()) + " --with-files --db " +
                                    quoted((player / "cards.mdb").string()) + " --out " + quoted(out.string()) +
                                    " 2>" + quoted(dir.file("err.txt"));
        ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir.file("err.txt"));
        EXPECT_EQ(readFile(dir.file("err.txt")).find(cp1251::toUtf8(cp1251::ru("нет файла"))), std::string::npos)
            << readFile(dir.file("err.txt"));

        // Every reference of every page, found with a pattern of its own.
        const std::regex reference(R"((?:src|href)\s*=\s*['"]([^'"]+)['"])", std::regex::icase);
        int pages = 0, references = 0;
        std::set<std::string> named;
        for (const auto& e : fs::directory_iterator(out)) {
            if (e.path().extension() != ".htm") continue;
            ++pages;
            const std::string html = readFile(e.path().string());
            for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator(); ++it) {
                const std::string file = cp1251::toUtf8(cp1251::Text::FromBytes((*it)[1].str()));
                ++references;
                named.insert(file);
                EXPECT_TRUE(fs::is_regular_file(out / file)) << e.path().filename() << " names " << file;
            }
        }
        EXPECT_EQ(pages, 162);  // 160 cards, the catalogue, the FAQ book
        EXPECT_GT(references, 1000);
        EXPECT_TRUE(named.count("style.css") && named.count("img/001.gif") && named.count("sym-lif.gif"));
        // Copies, not links: the folder can be moved anywhere.
        EXPECT_FALSE(fs::is_symlink(out / "style.css"));
        EXPECT_EQ(readFile((out / "img" / "001.gif").string()), "the player's picture");
        EXPECT_EQ(readFile((out / "img" / "002.gif").string()), readFile((program / "HTML" / "img" / "002.gif").string()));
        // Only what the pages name: no rules, no shipped pages' leftovers.
        EXPECT_FALSE(fs::exists(out / "Rules"));
    }
}

}  // namespace
