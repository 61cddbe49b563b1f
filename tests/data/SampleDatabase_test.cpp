// The shipped sample database: it opens through the data module, lists
// every card it holds, covers every value convention the pages render, and
// stays readable by the plain sqlite3 command.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "TestSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "platform/FilePath.h"

namespace {

using cp1251::Text;
using testing_support::ru;

// Shares one CardData among the tests of the suite. The helpers ask the database directly with SQL
// of their own, which gives the tests figures to hold against what the data module lists.
class SampleDatabase : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, not before each one, so a test must
    // not count on finding the shared queries in their initial state.
    static void SetUpTestSuite() { dm = new data::CardData(RALDORIA_SAMPLE_DB); }
    static void TearDownTestSuite() {
        delete dm;
        dm = nullptr;
    }

    // The first column of the first row of `sql`, as text.
    static Text scalar(const std::string& sql) {
        // A query of its own on the shared connection leaves ADOGlobal and its current row alone.
        // The first row is read without a check, so the SQL has to return one, as a count(*)
        // without GROUP BY does even over an empty table.
        db::Query q(dm->ADOConnection1);
        q.SQL.SetText(testing_support::sql(sql));
        q.Open();
        return q.Fields(0).AsString();
    }
    // std::stoi throws on text that does not begin with a number, so this is for queries whose
    // first column is a non-NULL integer.
    static int count(const std::string& sql) { return std::stoi(scalar(sql).Bytes()); }

    static data::CardData* dm;
};
data::CardData* SampleDatabase::dm = nullptr;

// With the IN-lists filled from the lookups, a card is missing from the list only if its own data
// fails the join or the clause, for instance a hero key without a Heroes row or a gold card
// without a cost. One such card makes RecordCount smaller than the plain count of Cards.
TEST_F(SampleDatabase, ListsEveryCardAfterTheStartUpComposition) {
    data::CardList cards(*dm);
    cards.SetupFilterSets({}, nullptr);
    cards.ComposeInitialList();
    const int all = count("SELECT count(*) FROM Cards");
    EXPECT_GE(all, 150);
    EXPECT_EQ(dm->ADOGlobal.RecordCount(), all);
    // These two compare totals only; that the cards find their own rows is shown by the list's
    // count above.
    EXPECT_EQ(count("SELECT count(*) FROM Addit"), all);
    EXPECT_EQ(count("SELECT count(*) FROM Fulls"), all);
}

// The limits are minimums, so the sample may grow without a change here. "Desc" and "index" are
// quoted because they are SQL keywords. In the question rows the inner query yields one row per
// card: a card with 3 questions counts for the 2-4 case, one with 5 does not.
TEST_F(SampleDatabase, CoversEveryValueThePagesRender) {
    struct Case {
        const char* what;
        const char* sql;
        int atLeast;
    } cases[] = {
        {"sets", "SELECT count(DISTINCT card_nset) FROM Cards", 3},
        {"elements", "SELECT count(DISTINCT card_elements) FROM Cards", 5},
        {"rarities", "SELECT count(DISTINCT card_rarity) FROM Cards", 4},
        {"silver cards", "SELECT count(*) FROM Cards WHERE card_type=1", 20},
        {"gold cards", "SELECT count(*) FROM Cards WHERE card_type=2", 20},
        {"artists", "SELECT count(DISTINCT Author) FROM Fulls", 6},
        {"terrains", "SELECT count(*) FROM Addit WHERE area<>-1", 1},
        {"artefacts", "SELECT count(*) FROM Addit WHERE artefact<>-1", 1},
        {"no terrain row", "SELECT count(*) FROM Area WHERE area_index=-1", 1},
        {"no artefact row", "SELECT count(*) FROM Artef WHERE artef_index=-1", 1},
        {"flying", "SELECT count(*) FROM Fulls WHERE Move=-2", 1},
        {"moves x", "SELECT count(*) FROM Fulls WHERE Move=-1", 1},
        {"hits x", "SELECT count(*) FROM Fulls WHERE LD=-1 OR AD=-1 OR SD=-1", 1},
        {"flag U", "SELECT count(*) FROM Fulls WHERE U=1", 1},
        {"flag DA", "SELECT count(*) FROM Fulls WHERE DA=1", 1},
        {"flag DoS", "SELECT count(*) FROM Fulls WHERE DoS=1", 1},
        {"flag UoR", "SELECT count(*) FROM Fulls WHERE UoR=1", 1},
        {"flag DoM", "SELECT count(*) FROM Fulls WHERE DoM=1", 1},
        {"flag DoT", "SELECT count(*) FROM Fulls WHERE DoT=1", 1},
        {"R positive", "SELECT count(*) FROM Fulls WHERE R>0", 1},
        {"R negative", "SELECT count(*) FROM Fulls WHERE R<0", 1},
        {"cards with questions", "SELECT count(DISTINCT card_index) FROM FAQ", 40},
        {"cards with 2-4 questions",
         "SELECT count(*) FROM (SELECT card_index FROM FAQ GROUP BY card_index HAVING count(*) BETWEEN 2 AND 4)", 3},
        {"markup", "SELECT count(*) FROM Fulls WHERE \"Desc\" LIKE '%<%' OR Text LIKE '%<%'", 1},
        {"ampersand", "SELECT count(*) FROM Fulls WHERE \"Desc\" LIKE '%&%' OR Text LIKE '%&%'", 1},
        {"line feed", "SELECT count(*) FROM Fulls WHERE instr(\"Desc\" || Text, char(10)) > 0", 1},
        {"carriage return", "SELECT count(*) FROM Fulls WHERE instr(\"Desc\" || Text, char(13)) > 0", 1},
        {"edition label", "SELECT count(*) FROM Common WHERE \"index\"=1 AND data <> ''", 1},
    };
    for (const auto& c : cases) EXPECT_GE(count(c.sql), c.atLeast) << c.what;
}

// The condition a.card_nset < b.card_nset keeps a card from pairing with itself and gives each
// pair once: a name in sets 1, 2 and 3 yields three rows. The first row alone is examined.
TEST_F(SampleDatabase, OneNameInTwoSetsHasItsOwnQuestionsInEach) {
    db::Query q(dm->ADOConnection1);
    q.SQL.SetText(
        "SELECT a.card_index AS first, b.card_index AS second FROM Cards a JOIN Cards b "
        "ON a.card_name = b.card_name AND a.card_nset < b.card_nset");
    q.Open();
    // ASSERT rather than EXPECT, since the fields read below need a current row.
    ASSERT_GE(q.RecordCount(), 1);
    // Collects into a std::set, so neither the order nor repeats of questions affect the
    // comparison.
    auto questions = [](const Text& key) {
        db::Query faq(dm->ADOConnection1);
        faq.SQL.SetText("SELECT ask FROM FAQ WHERE card_index=" + key);
        faq.Open();
        std::set<Text> asks;
        for (faq.First(); !faq.Eof(); faq.Next()) asks.insert(faq.Fields(0).AsString());
        return asks;
    };
    auto first = questions(q.FieldByName("first").AsString());
    auto second = questions(q.FieldByName("second").AsString());
    // Both must hold questions, or an empty set would differ from a filled one and satisfy the
    // last check.
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
}

TEST_F(SampleDatabase, EveryPictureTheCardsNameIsShipped) {
    db::Query q(dm->ADOConnection1);
    q.SQL.SetText("SELECT DISTINCT image FROM Cards");
    q.Open();
    // The image column holds paths relative to this directory.
    const std::filesystem::path html = std::filesystem::path(RALDORIA_SOURCE_DIR) / "app" / "HTML";
    for (q.First(); !q.Eof(); q.Next()) {
        const Text image = q.Fields(0).AsString();
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::FileIn(html, image))) << image;
        // The first six bytes are the GIF signature; a file in the older GIF87a form, or one
        // shorter than six bytes, fails.
        EXPECT_EQ(testing_support::readFile(platform::FileIn(html, image).string()).substr(0, 6), "GIF89a") << image;
    }
}

TEST_F(SampleDatabase, ThePlainSqliteCommandReadsIt) {
    // The macro must be a string literal, as it is joined to its neighbours at compile time. 2>&1
    // sends error text into the same pipe, so a failure message can show it.
    std::string command = "sqlite3 -readonly '" RALDORIA_SAMPLE_DB "' 'SELECT count(*) FROM Cards' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[64] = {};
    // Reading one byte less than the buffer holds keeps the final zero that printing it relies on.
    size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
    // A nonzero status also results when the shell finds no sqlite3 command, so the test needs it
    // installed.
    EXPECT_EQ(pclose(pipe), 0) << buffer;
    EXPECT_EQ(std::stoi(std::string(buffer, n)), count("SELECT count(*) FROM Cards"));
}

}  // namespace
