// The full catalogue cut into parts for the catalogue window: the sample
// database's catalogue as the writer writes it, cut at several sizes, must
// give every card once, in order, in parts no larger than asked; a part's
// page is the catalogue's head with a <base>, its cards byte for byte and
// the tail, and it knows the names of its first and last card; files that
// are not shaped as a catalogue are shown whole; and
// the errors are Russian and name the file.

#include "docs/CatalogueParts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "data/CardData.h"
#include "pages/CardPages.h"
#include "pages/TextBuffer.h"

namespace {

namespace fs = std::filesystem;
using docs::CatalogueParts;
using testing_support::readFile;
using testing_support::ru;
using testing_support::TempDir;
using testing_support::writeFile;

const std::string kHead =
    "<html>\r\n\t<head>\r\n\t\t<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\r\n"
    "\t\t<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'/>\r\n\t</head>\r\n\t<body>\r\n";
const std::string kTail = "\t</body>\r\n</html>";
const std::string kOpening = "\t\t<div class=\"card_cardname\">\r\n";
const std::string kSeparator = "\t\t<br><br>\r\n";

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The sample database's catalogue, written once by the catalogue writer.
class SampleCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        data::CardData dm(RALDORIA_SAMPLE_DB);
        cards_ = dm.ADOGlobal.RecordCount();
        names_ = new std::vector<cp1251::Text>(testing_support::columnValues(dm.ADOGlobal, "card_name"));
        pages::TextBuffer memo;
        path_ = new std::string(pages::WriteCatalog(dm, folder_->path().string() + "/", memo).string());
    }
    static void TearDownTestSuite() {
        delete path_;
        delete names_;
        delete folder_;
    }
    static TempDir* folder_;
    static std::string* path_;
    static std::vector<cp1251::Text>* names_;  // the listed cards' names, in list order
    static int cards_;
};
TempDir* SampleCatalogue::folder_ = nullptr;
std::string* SampleCatalogue::path_ = nullptr;
std::vector<cp1251::Text>* SampleCatalogue::names_ = nullptr;
int SampleCatalogue::cards_ = 0;

TEST_F(SampleCatalogue, EveryCardIsInOnePartInListOrderAndEachPartPageIsHeadCardsTail) {
    const std::string catalogue = readFile(*path_);
    ASSERT_GT(catalogue.size(), 100000u);
    ASSERT_EQ(count(catalogue, kOpening), size_t(cards_));
    const size_t cardsBegin = catalogue.find("\t<body>\r\n") + 9;
    const size_t cardsEnd = catalogue.size() - kTail.size();
    const std::string base = "file:///tmp/a%20b/\"&<>/";
    const std::string baseLine = "\t\t<base href=\"file:///tmp/a%20b/%22%26%3C%3E/\">\r\n";
    for (const std::uint64_t partBytes : {std::uint64_t(1), std::uint64_t(8000), std::uint64_t(30000),
                                          std::uint64_t(100000), std::uint64_t(catalogue.size() - 1)}) {
        SCOPED_TRACE(partBytes);
        const CatalogueParts parts = CatalogueParts::Cut(*path_, partBytes);
        ASSERT_FALSE(parts.Parts().empty());
        EXPECT_EQ(parts.Cards(), cards_);
        if (partBytes == 1) {
            EXPECT_EQ(parts.Parts().size(), size_t(cards_));  // a card a part
        }
        std::uint64_t at = cardsBegin;
        int card = 0;
        TempDir out;
        for (size_t i = 0; i < parts.Parts().size(); ++i) {
            const CatalogueParts::Part& part = parts.Parts()[i];
            EXPECT_EQ(part.begin, at);
            EXPECT_EQ(part.firstCard, card);
            EXPECT_GT(part.cards, 0);
            EXPECT_TRUE(part.end - part.begin <= partBytes || part.cards == 1) << "part " << i;
            const std::string cards = catalogue.substr(part.begin, part.end - part.begin);
            // Whole cards: each begins with its opening and ends with the
            // separator, and the part holds as many as it says.
            EXPECT_TRUE(cards.starts_with(kOpening)) << "part " << i;
            EXPECT_TRUE(cards.ends_with(kSeparator)) << "part " << i;
            EXPECT_EQ(count(cards, kOpening), size_t(part.cards)) << "part " << i;
            EXPECT_EQ(part.firstName, names_->at(size_t(part.firstCard)).substr(0, 200)) << "part " << i;
            EXPECT_EQ(part.lastName, names_->at(size_t(part.firstCard + part.cards - 1)).substr(0, 200)) << "part " << i;

            parts.WritePart(i, out.file("part.htm"), base);
            std::string expected = kHead;
            expected.insert(expected.find("<head>\r\n") + 8, baseLine);
            EXPECT_EQ(readFile(out.file("part.htm")), expected + cards + kTail) << "part " << i;
            at = part.end;
            card += part.cards;
        }
        EXPECT_EQ(at, cardsEnd);
        EXPECT_EQ(card, cards_);
    }
    // The catalogue itself is read, never written.
    EXPECT_EQ(readFile(*path_), catalogue);
}

TEST_F(SampleCatalogue, ACatalogueNoLargerThanAPartIsShownWhole) {
    const auto size = fs::file_size(*path_);
    for (const std::uint64_t partBytes : {size, size + 1, std::uint64_t(40) << 20}) {
        SCOPED_TRACE(partBytes);
        const CatalogueParts parts = CatalogueParts::Cut(*path_, partBytes);
        EXPECT_TRUE(parts.Parts().empty());
    }
}

// Files that the catalogue writer would not write are shown whole, as
// they are, rather than cut wrongly.
TEST(CatalogueParts, AFileNotShapedAsACatalogueIsShownWhole) {
    const std::string card = kOpening + std::string(200, 'x') + "\r\n" + kSeparator;
    std::string cards;
    for (int i = 0; i < 20; ++i) cards += card;
    struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no body", "<html>\r\n\t<head>\r\n\t</head>\r\n" + cards + kTail},
        {"no head", "<html>\r\n\t<body>\r\n" + cards + kTail},
        {"no tail", kHead + cards},
        {"no separator before the tail", kHead + cards + "x" + kTail},
        {"head too long", "<html>\r\n\t<head>\r\n" + std::string(5000, ' ') + "\t</head>\r\n\t<body>\r\n" + cards + kTail},
        {"only the skeleton", kHead + std::string(3000, ' ') + kTail},
        {"not HTML", std::string(5000, '\0')},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.file("catalog.htm"), c.text);
        EXPECT_TRUE(CatalogueParts::Cut(dir.file("catalog.htm"), 1000).Parts().empty());
    }
    // The well-shaped file of the same cards is cut.
    writeFile(dir.file("catalog.htm"), kHead + cards + kTail);
    EXPECT_EQ(CatalogueParts::Cut(dir.file("catalog.htm"), 1000).Cards(), 20);
}

// The file is read in blocks of 1 MiB; a boundary between two cards that
// lies across two blocks, at any byte of it, is found.
TEST(CatalogueParts, ABoundaryAcrossTwoReadingBlocksIsFound) {
    TempDir dir;
    const std::string between = kSeparator + kOpening;
    for (size_t k = 0; k <= between.size(); ++k) {
        SCOPED_TRACE(k);
        // The boundary between card 1 and card 2 begins k bytes before the
        // end of the first block; a short card 3 follows.
        const size_t before = (size_t(1) << 20) - k;  // card 1 up to its separator
        const std::string text = kHead + kOpening + std::string(before - kOpening.size(), 'a') + kSeparator + kOpening +
                                 std::string(5000, 'b') + kSeparator + kOpening + "c" + kSeparator + kTail;
        writeFile(dir.file("catalog.htm"), text);
        const CatalogueParts parts = CatalogueParts::Cut(dir.file("catalog.htm"), 4000);
        ASSERT_EQ(parts.Cards(), 3);
        ASSERT_EQ(parts.Parts().size(), 3u);
        EXPECT_EQ(parts.Parts()[1].begin, kHead.size() + before + kSeparator.size());
        EXPECT_EQ(parts.Parts()[1].cards, 1);
    }
}

TEST(CatalogueParts, ErrorsAreRussianAndNameTheFile) {
    TempDir dir;
    const std::string path = dir.file("catalog.htm");
    auto message = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const docs::CatalogueError& e) {
            return cp1251::toUtf8(e.Message());
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { CatalogueParts::Cut(path, 10); }), "Не удалось прочитать файл каталога " + path);

    std::string cards;
    for (int i = 0; i < 10; ++i) cards += kOpening + std::string(100, 'x') + kSeparator;
    writeFile(path, kHead + cards + kTail);
    const CatalogueParts parts = CatalogueParts::Cut(path, 300);
    ASSERT_EQ(parts.Parts().size(), 5u);
    const std::string out = dir.file("missing/part.htm");
    EXPECT_EQ(message([&] { parts.WritePart(0, out, "file:///"); }), "Не удалось записать часть каталога в файл " + out);

    // The catalogue written again (another list) after it was cut.
    writeFile(path, kHead + cards + cards + kTail);
    EXPECT_EQ(message([&] { parts.WritePart(1, dir.file("part.htm"), "file:///"); }),
              "Файл каталога " + path + " изменился после того, как был показан; выберите «Полный каталог» ещё раз");
    fs::remove(path);
    EXPECT_EQ(message([&] { parts.WritePart(1, dir.file("part.htm"), "file:///"); }),
              "Не удалось прочитать файл каталога " + path);
}

}  // namespace
