// The generated files: card pages, the full catalogue and the FAQ book
// written from the card list of the data module, with the walks over the
// list that a card view follows, the failures that stop them, and the path
// of the page the card view opens.

#include "pages/CardPages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <vector>

#include "TestSupport.h"
#include "data/CardData.h"
#include "pages/CardHtml.h"
#include "pages/CardKey.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using cp1251::Text;
using testing_support::ru;

// Lookups for cards that are silver, of element 1, rarity 1, author 1, and
// no terrain, artefact, hero, symbiote or incorporeal.
const std::string kLookups = R"(
INSERT INTO Elements VALUES (1, 'Вода');
INSERT INTO Sets VALUES (1, 'Первый'), (2, 'Второй');
INSERT INTO Rarity VALUES (1, 'Частая');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото');
INSERT INTO Author VALUES (1, 'Анна');
INSERT INTO Area VALUES (-1, 'нет');
INSERT INTO Artef VALUES (-1, 'нет');
INSERT INTO ghost VALUES (-1, 'нет');
INSERT INTO Heroes VALUES (-1, 'нет');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет симбионта');
)";

// One card row in the sample schema.  `desc` is an SQL expression.
std::string card(const std::string& key, const std::string& name, int set = 1,
                 const std::string& desc = "'Описание.'") {
    return "INSERT INTO Cards VALUES (" + key + ", '" + name + "', 1, 1, " + std::to_string(set) + ", 1, " + key +
           " || '/40', 'img/001.gif');\n"
           "INSERT INTO Addit VALUES (" + key + ", -1, -1, -1, -1, -1);\n"
           "INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, \"Desc\", Text) VALUES (" +
           key + ", 1, 1, '1', 2, 1, 1, 1, 1, " + desc + ", 'Текст.');\n";
}

std::string entry(const std::string& key, const std::string& ask, const std::string& ans) {
    return "INSERT INTO FAQ VALUES (" + key + ", '" + ask + "', '" + ans + "');\n";
}

// Every line break of `text` as CR LF, as the files hold it: their bytes.
std::string crlf(const Text& text) { return std::regex_replace(text.Bytes(), std::regex("\r\n|\r|\n"), "\r\n"); }

// The files of a folder, by name.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A program folder with a Russian name, holding the database and HTML/;
// the data module opened on it; and the navigations a card view bound to
// the card list would make.
class PagesTest : public ::testing::Test {
protected:
    void open(const std::string& data, const std::string& schema = testing_support::cardSchema()) {
        fs::create_directories(program / "HTML");
        testing_support::writeDatabase((program / "MyRald.mdb").string(), schema + kLookups + data);
        dm = std::make_unique<data::CardData>((program / "MyRald.mdb").string());
        dm->DSGlobal.OnDataChange = [this] { navigations.push_back(pages::CardPagePath(htmlDir, dm->ADOGlobal).string()); };
    }

    // Orders the card list by key, so that the rows stand as the test wrote
    // them.
    void orderByKey() {
        dm->ADOGlobal.Close();
        dm->ADOGlobal.SQL.Set(3, "ORDER BY cards.card_index");
        dm->ADOGlobal.Open();
    }

    // The keys of the listed cards, and the fragment of each, read before a
    // command runs.
    std::vector<std::pair<Text, Text>> listedFragments() {
        std::vector<std::pair<Text, Text>> result;
        db::Query& list = dm->ADOGlobal;
        for (list.First(); !list.Eof(); list.Next())
            result.emplace_back(list.FieldByName("cards.card_index").AsString(), pages::BuildCardHtml(*dm));
        list.First();
        return result;
    }

    std::string file(const std::string& name) const { return readFile((program / "HTML" / name).string()); }

    testing_support::TempDir dir;
    fs::path program = dir.path() / "Ралдор";
    // The folders as the paths the pages take, as text to compare.
    std::string appDir = program.string() + "/";
    std::string htmlDir = pages::HtmlFolder(appDir).string();
    std::unique_ptr<data::CardData> dm;
    std::vector<std::string> navigations;
    pages::TextBuffer memo;
};

const std::string kSkeleton =
    "<html>\r\n"
    "\t<head>\r\n"
    "\t\t<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\r\n"
    "\t\t<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'/>\r\n"
    "\t</head>\r\n"
    "\t<body>\r\n"
    "\t</body>\r\n"
    "</html>";

const std::string kBookHeading =
    "\t\t<center><H1><b>ЧАВО</b></H1></center>\r\n"
    "\t\t<br>\r\n"
    "\t\t<table width='100%'>\r\n";

// The skeleton with `content` (CR LF already) between head and tail: the
// file's bytes.
std::string page(const Text& content) {
    size_t tail = kSkeleton.find("\t</body>");
    return kSkeleton.substr(0, tail) + content.Bytes() + kSkeleton.substr(tail);
}

TEST_F(PagesTest, AnEmptyListWritesNoPageAndTheSkeletonForCatalogueAndBook) {
    open("");
    EXPECT_EQ(pages::GenerateCardPages(*dm, htmlDir, memo), 0);
    EXPECT_TRUE(filesIn(program / "HTML").empty());
    EXPECT_EQ(pages::WriteCatalog(*dm, htmlDir, memo).string(), htmlDir + "catalog.htm");
    EXPECT_EQ(file("catalog.htm"), kSkeleton);
    EXPECT_EQ(pages::WriteFaqBook(*dm, htmlDir, memo).string(), htmlDir + "faq_all.htm");
    EXPECT_EQ(file("faq_all.htm"), page(ru(kBookHeading)));
    EXPECT_EQ(memo.Text().Bytes(), page(ru(kBookHeading)));
    // The card view of an empty list: the key reads empty.
    EXPECT_EQ(pages::CardPagePath(htmlDir, dm->ADOGlobal).string(), appDir + "HTML/.htm");
    // The page of no card, which the pages folders hold so that the view
    // of an empty list is empty: the skeleton, as an empty catalogue.
    EXPECT_EQ(pages::WriteNoCardPage(htmlDir, memo).string(), appDir + "HTML/.htm");
    EXPECT_EQ(file(".htm"), kSkeleton);
}

TEST_F(PagesTest, PageGenerationWritesThePageOfEveryListedCardAndStaysOnTheLast) {
    open(card("3", "Валун") +
         card("1", "Ручей", 1, "'LF' || char(10) || 'CR' || char(13) || 'CRLF' || char(13) || char(10) || 'end'") +
         card("2", "Искра") + entry("1", "Вопрос?", "Ответ' || char(13) || 'дальше."));
    const auto fragments = listedFragments();
    ASSERT_EQ(fragments.size(), 3u);
    // A page left by an earlier run, longer than the new one.
    testing_support::writeFile((program / "HTML" / "2.htm").string(), std::string(100000, '#'));
    navigations.clear();

    EXPECT_EQ(pages::GenerateCardPages(*dm, htmlDir, memo), 3);

    EXPECT_EQ(filesIn(program / "HTML"), (std::set<std::string>{"1.htm", "2.htm", "3.htm"}));
    std::vector<std::string> walked;
    for (const auto& [key, fragment] : fragments) {
        SCOPED_TRACE(key);
        const std::string bytes = file(key.Bytes() + ".htm");
        EXPECT_EQ(bytes, crlf(pages::kPageHead + fragment + pages::kPageTail));
        EXPECT_TRUE(bytes.ends_with("</html>"));
        // No line break but CR LF.
        EXPECT_FALSE(std::regex_search(bytes, std::regex("\r(?!\n)|[^\r]\n")));
        walked.push_back(htmlDir + key.Bytes() + ".htm");
    }
    EXPECT_NE(file("1.htm").find("\r\nLF\r\nCR\r\nCRLF\r\nend\r\n"), std::string::npos);
    EXPECT_NE(file("1.htm").find(ru("\r\nОтвет\r\nдальше.\r\n").Bytes()), std::string::npos);

    // The walk moved the list itself, first row to last, and ended there.
    EXPECT_EQ(navigations, walked);
    EXPECT_EQ(dm->ADOGlobal.RecNo(), 3);
    EXPECT_EQ(memo.Text().Bytes(), file("1.htm"));  // the last page written: Ручей, key 1
    EXPECT_EQ(dm->ADOFAQ.Filter(), "");

    // A second run writes the same bytes.
    std::vector<std::string> first;
    for (const auto& [key, fragment] : fragments) first.push_back(file(key.Bytes() + ".htm"));
    EXPECT_EQ(pages::GenerateCardPages(*dm, htmlDir, memo), 3);
    for (size_t i = 0; i < fragments.size(); ++i) EXPECT_EQ(file(fragments[i].first.Bytes() + ".htm"), first[i]);
}

TEST_F(PagesTest, OnlyTheListedCardsGetPages) {
    open(card("1", "Ручей") + card("2", "Искра") + card("3", "Валун"));
    dm->ADOGlobal.Close();
    dm->ADOGlobal.SQL.Set(2, "WHERE cards.card_index in (1,3)");
    dm->ADOGlobal.Open();
    testing_support::writeFile((program / "HTML" / "2.htm").string(), "old page");
    EXPECT_EQ(pages::GenerateCardPages(*dm, htmlDir, memo), 2);
    EXPECT_EQ(filesIn(program / "HTML"), (std::set<std::string>{"1.htm", "2.htm", "3.htm"}));
    EXPECT_EQ(file("2.htm"), "old page");
}

TEST_F(PagesTest, TheCatalogueHoldsEveryListedCardEachFollowedByItsSeparator) {
    open(card("1", "Ручей") + card("2", "Искра") + entry("2", "В?", "О."));
    const auto fragments = listedFragments();
    navigations.clear();
    const std::string path = pages::WriteCatalog(*dm, htmlDir, memo).string();
    EXPECT_EQ(path, appDir + "HTML/catalog.htm");
    Text expected = pages::kPageHead;
    for (const auto& f : fragments) expected += f.second + "\t\t<br><br>\n";
    expected += pages::kPageTail;
    EXPECT_EQ(file("catalog.htm"), crlf(expected));
    EXPECT_TRUE(file("catalog.htm").ends_with("\t\t<br><br>\r\n\t</body>\r\n</html>"));
    EXPECT_EQ(filesIn(program / "HTML"), (std::set<std::string>{"catalog.htm"}));
    EXPECT_EQ(navigations, (std::vector<std::string>{htmlDir + "2.htm", htmlDir + "1.htm"}));
    EXPECT_EQ(dm->ADOGlobal.RecNo(), 2);
}

// The name block and the entries of one card in the book, CR LF.
std::string block(const std::string& name, std::vector<std::pair<std::string, std::string>> entries) {
    std::string text = "\t\t<div class='faq_cardname'>\r\n\t\t\t" + name + "\r\n\t\t</div>\r\n";
    for (const auto& [ask, ans] : entries)
        text += "\t\t<div class='faq_ask'>\r\n" + ask + "\r\n\t\t</div>\r\n\t\t<div class='faq_ans'>\r\n" + ans +
                "\r\n\t\t</div>\r\n";
    return text;
}

TEST_F(PagesTest, TheFaqBookWritesOneBlockPerNameRunAndPutsTheRowBack) {
    open(card("1", "Страж") + card("2", "Страж", 2) + card("3", "Голем") + entry("1", "Первый?", "Да.") +
         entry("1", "Ещё?", "Нет.") + entry("2", "Второй?", "Тоже.") + entry("3", "Голем?", "Камень."));
    orderByKey();
    dm->ADOGlobal.SetRecNo(2);
    navigations.clear();
    EXPECT_EQ(pages::WriteFaqBook(*dm, htmlDir, memo).string(), appDir + "HTML/faq_all.htm");
    // The whole file, byte for byte: the second Страж is left out.
    EXPECT_EQ(file("faq_all.htm"),
              ru("<html>\r\n"
                 "\t<head>\r\n"
                 "\t\t<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\r\n"
                 "\t\t<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'/>\r\n"
                 "\t</head>\r\n"
                 "\t<body>\r\n"
                 "\t\t<center><H1><b>ЧАВО</b></H1></center>\r\n"
                 "\t\t<br>\r\n"
                 "\t\t<table width='100%'>\r\n"
                 "\t\t<div class='faq_cardname'>\r\n"
                 "\t\t\tСтраж\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ask'>\r\n"
                 "Первый?\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ans'>\r\n"
                 "Да.\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ask'>\r\n"
                 "Ещё?\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ans'>\r\n"
                 "Нет.\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_cardname'>\r\n"
                 "\t\t\tГолем\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ask'>\r\n"
                 "Голем?\r\n"
                 "\t\t</div>\r\n"
                 "\t\t<div class='faq_ans'>\r\n"
                 "Камень.\r\n"
                 "\t\t</div>\r\n"
                 "\t</body>\r\n"
                 "</html>")
                  .Bytes());
    // The walk was visible, and the list came back to the row it stood on.
    EXPECT_EQ(navigations, (std::vector<std::string>{htmlDir + "1.htm", htmlDir + "2.htm", htmlDir + "3.htm",
                                                     htmlDir + "2.htm"}));
    EXPECT_EQ(dm->ADOGlobal.RecNo(), 2);
}

TEST_F(PagesTest, FaqBookNameRules) {
    struct Case {
        const char* what;
        std::string data;  // listed by key
        std::string content;
    } cases[] = {
        {"a first row without entries leaves the name free",
         card("1", "Страж") + card("2", "Страж", 2) + entry("2", "Второй?", "Да."), block("Страж", {{"Второй?", "Да."}})},
        {"one name parted by another card is written twice",
         card("1", "Страж") + card("2", "Голем") + card("3", "Страж", 2) + entry("1", "1?", "1.") +
             entry("2", "2?", "2.") + entry("3", "3?", "3."),
         block("Страж", {{"1?", "1."}}) + block("Голем", {{"2?", "2."}}) + block("Страж", {{"3?", "3."}})},
        {"a card without entries between does not part them",
         card("1", "Страж") + card("2", "Голем") + card("3", "Страж", 2) + entry("1", "1?", "1.") +
             entry("3", "3?", "3."),
         block("Страж", {{"1?", "1."}})},
        {"case and a trailing blank make names differ",
         card("1", "Страж") + card("2", "страж") + card("3", "Страж ") + entry("1", "1?", "1.") +
             entry("2", "2?", "2.") + entry("3", "3?", "3."),
         block("Страж", {{"1?", "1."}}) + block("страж", {{"2?", "2."}}) + block("Страж ", {{"3?", "3."}})},
        {"an empty name counts as written before any card",
         card("1", "") + card("2", "Голем") + card("3", "", 2) + entry("1", "1?", "1.") + entry("2", "2?", "2.") +
             entry("3", "3?", "3."),
         block("Голем", {{"2?", "2."}}) + block("", {{"3?", "3."}})},
        {"no card has entries", card("1", "Страж") + card("2", "Голем"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir caseDir;
        program = caseDir.path() / "Ралдор";
        htmlDir = program.string() + "/HTML/";
        open(c.data);
        orderByKey();
        pages::WriteFaqBook(*dm, htmlDir, memo);
        EXPECT_EQ(file("faq_all.htm"), page(ru(kBookHeading + c.content)));
        EXPECT_EQ(dm->ADOGlobal.RecNo(), 1);
        dm.reset();
    }
}

TEST_F(PagesTest, WithoutTheHtmlFolderEveryCommandFailsNamingItsFile) {
    open(card("7", "Ручей") + card("5", "Искра") + card("6", "Валун") + entry("5", "В?", "О."));
    fs::remove(program / "HTML");
    struct Case {
        const char* what;
        std::function<void()> command;
        std::string file;
        int recNo;  // where the list stands afterwards
    } cases[] = {
        // Page generation stops at the first listed card, and stays on it.
        {"pages", [&] { pages::GenerateCardPages(*dm, htmlDir, memo); }, "6.htm", 1},
        // The others walked the whole list before writing; the FAQ book
        // does not put the row back.
        {"catalogue", [&] { pages::WriteCatalog(*dm, htmlDir, memo); }, "catalog.htm", 3},
        {"FAQ book", [&] { pages::WriteFaqBook(*dm, htmlDir, memo); }, "faq_all.htm", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dm->ADOGlobal.SetRecNo(2);
        try {
            c.command();
            ADD_FAILURE() << "no error";
        } catch (const pages::FileError& e) {
            EXPECT_EQ(e.Message(), ru("Cannot create file " + appDir + "HTML/" + c.file));
        }
        EXPECT_EQ(dm->ADOGlobal.RecNo(), c.recNo);
        EXPECT_FALSE(fs::exists(program / "HTML"));
    }
}

TEST_F(PagesTest, PageGenerationStopsAtTheCardWhoseFileCannotBeCreated) {
    open(card("1", "А") + card("2", "Б") + card("3", "В") + card("4", "Г"));
    fs::create_directory(program / "HTML" / "3.htm");  // a folder where the page would go
    try {
        pages::GenerateCardPages(*dm, htmlDir, memo);
        ADD_FAILURE() << "no error";
    } catch (const pages::FileError& e) {
        EXPECT_EQ(e.Message(), ru("Cannot create file " + htmlDir + "3.htm"));
    }
    EXPECT_EQ(filesIn(program / "HTML"), (std::set<std::string>{"1.htm", "2.htm", "3.htm"}));
    EXPECT_TRUE(fs::is_directory(program / "HTML" / "3.htm"));
    EXPECT_EQ(dm->ADOGlobal.RecNo(), 3);
}

TEST_F(PagesTest, TheCardViewPathFollowsTheListRowByRow) {
    open(card("1234", "Ручей") + card("-5", "Искра") + card("6", "Валун"));
    std::vector<std::string> paths;
    for (dm->ADOGlobal.First(); !dm->ADOGlobal.Eof(); dm->ADOGlobal.Next())
        paths.push_back(pages::CardPagePath(htmlDir, dm->ADOGlobal).string());
    EXPECT_EQ(paths, (std::vector<std::string>{appDir + "HTML/6.htm", appDir + "HTML/-5.htm",
                                               appDir + "HTML/1234.htm"}));
    EXPECT_EQ(navigations, paths);
}

TEST(CardPagePath, OnlyAWholeNumberNamesAPage) {
    const std::string appDir = "/opt/Ралдор/";
    EXPECT_EQ(pages::HtmlFolder(appDir).string(), "/opt/Ралдор/HTML/");
    EXPECT_EQ(pages::HtmlFolder("").string(), "HTML/");  // before the start-up sets appDir: relative
    struct Case {
        const char* key;
        bool whole;
    } cases[] = {
        {"1234", true}, {"0", true},     {"-7", true},   {"007", true},    {"", false},
        {"-", false},   {"+5", false},   {" 5", false},  {"5 ", false},    {"1.5", false},
        {"1e3", false}, {"12a", false},  {"..", false},  {"../x", false},  {"5/../../x", false},
        {"/etc/passwd", false},          {"a\\b", false}, {"1\n2", false}, {"\xB9" "5", false},
    };
    for (const auto& c : cases) {
        const Text key = testing_support::bytes(c.key);
        EXPECT_EQ(pages::IsWholeNumberKey(key), c.whole) << c.key;
        EXPECT_EQ(pages::CardPagePath(pages::HtmlFolder(appDir), key).string(),
                  "/opt/Ралдор/HTML/" + std::string(c.whole ? c.key : "") + ".htm")
            << c.key;
    }
    EXPECT_EQ(pages::CardPagePath("HTML/", "5").string(), "HTML/5.htm");
}

// The sample schema with text keys, so that a database can hold a key that
// is no number.
std::string textKeySchema() {
    std::string schema = testing_support::cardSchema();
    std::string changed = std::regex_replace(schema, std::regex(R"(card_index(\s+)INTEGER PRIMARY KEY)"),
                                             "card_index$1TEXT PRIMARY KEY");
    EXPECT_NE(changed, schema);
    return changed;
}

TEST_F(PagesTest, ACardWhoseKeyIsNoNumberStopsEveryCommandAndNoFileLeavesTheFolder) {
    const std::string bad = "../../Подмена";
    open(card("'1'", "А") + card("'" + bad + "'", "Б") + card("'3'", "В") + entry("'" + bad + "'", "В?", "О."),
         textKeySchema());
    const Text message = ru("Карта «Б» не может быть записана: её ключ card_index «" + bad + "» не целое число");
    struct Case {
        const char* what;
        std::function<void()> command;
        std::set<std::string> files;  // in HTML afterwards
    } cases[] = {
        {"pages", [&] { pages::GenerateCardPages(*dm, htmlDir, memo); }, {"1.htm"}},
        {"catalogue", [&] { pages::WriteCatalog(*dm, htmlDir, memo); }, {"1.htm"}},
        {"FAQ book", [&] { pages::WriteFaqBook(*dm, htmlDir, memo); }, {"1.htm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.command();
            ADD_FAILURE() << "no error";
        } catch (const pages::BadCardKey& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(dm->ADOGlobal.RecNo(), 2);  // on the card, where the command stopped
        EXPECT_EQ(filesIn(program / "HTML"), c.files);
        // The card view is sent to a page inside HTML that no command writes.
        EXPECT_EQ(pages::CardPagePath(htmlDir, dm->ADOGlobal).string(), htmlDir + ".htm");
    }
    // Nothing was written anywhere else under the temporary folder.
    std::set<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        if (e.is_regular_file()) all.insert(fs::relative(e.path(), dir.path()).string());
    EXPECT_EQ(all, (std::set<std::string>{"Ралдор/MyRald.mdb", "Ралдор/HTML/1.htm"}));
}

}  // namespace
