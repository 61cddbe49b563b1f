// The search history kept in the registry store: the newest first, a query
// run again moves up, twenty at most, cleared whole, and the same list for
// the next run of the program (another object over the same file).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Cp1251.h"
#include "platform/Registry.h"
#include "search/SearchHistory.h"

namespace {

using List = std::vector<std::string>;

class SearchHistoryTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    platform::Registry registry{dir.path() / "registry.ini"};
    search::SearchHistory history{registry};
};

TEST_F(SearchHistoryTest, TheNewestComesFirstAndARepeatMovesUp) {
    EXPECT_EQ(history.List(), List{});
    struct Step {
        const char* added;
        List after;
    };
    const Step steps[] = {
        {"огонь", {"огонь"}},
        {"стихия:пламя цена<=3", {"стихия:пламя цена<=3", "огонь"}},
        {"ветер", {"ветер", "стихия:пламя цена<=3", "огонь"}},
        {"огонь", {"огонь", "ветер", "стихия:пламя цена<=3"}},   // run again: up, not twice
        {"  ветер  ", {"ветер", "огонь", "стихия:пламя цена<=3"}},  // the same once trimmed
        {"ветер", {"ветер", "огонь", "стихия:пламя цена<=3"}},      // already first
        {"   ", {"ветер", "огонь", "стихия:пламя цена<=3"}},        // nothing to keep
        {"Ветер", {"Ветер", "ветер", "огонь", "стихия:пламя цена<=3"}},  // case kept as typed
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.added);
        history.Add(step.added);
        EXPECT_EQ(history.List(), step.after);
    }
}

TEST_F(SearchHistoryTest, KeepsTheLastTwentyAndLivesOnInTheStore) {
    for (int i = 1; i <= 25; ++i) history.Add("запрос " + std::to_string(i));
    List expected;
    for (int i = 25; i > 5; --i) expected.push_back("запрос " + std::to_string(i));
    ASSERT_EQ(history.List().size(), search::SearchHistory::kMax);
    EXPECT_EQ(history.List(), expected);
    // The next run of the program reads the same file.
    platform::Registry again(dir.path() / "registry.ini");
    EXPECT_EQ(search::SearchHistory(again).List(), expected);
    // An old query run again comes back to the top, the oldest goes.
    history.Add("запрос 6");
    EXPECT_EQ(history.List().front(), "запрос 6");
    EXPECT_EQ(history.List().back(), "запрос 7");
}

TEST_F(SearchHistoryTest, ClearingForgetsEverythingForTheNextRunToo) {
    history.Add("огонь");
    history.Add("ветер");
    history.Clear();
    EXPECT_EQ(history.List(), List{});
    platform::Registry again(dir.path() / "registry.ini");
    EXPECT_EQ(search::SearchHistory(again).List(), List{});
    // The store's other keys are left alone.
    platform::Registry other(dir.path() / "registry.ini");
    other.OpenKey("\\Software\\Raldoria\\Recent", true);
    other.WriteString("File1", "/home/player/MyRald.mdb");
    history.Add("лёд");
    history.Clear();
    EXPECT_EQ(other.ReadString("File1"), "/home/player/MyRald.mdb");
    history.Clear();  // nothing to clear: no error
    EXPECT_EQ(history.List(), List{});
}

TEST_F(SearchHistoryTest, AQueryOfAnyCharactersComesBackWhole) {
    const List queries = {
        "имя:\"жар-птица\" -яд",    // the language's own marks
        "100% урона",               // the escape character itself
        "%41 %zz %",                // text that looks like an escape
        "naïve café ß",             // Latin letters Windows-1251 lacks
        "Қазақ 漢字 🔥",             // other scripts, a character beyond 16 bits
        "строка\\с\\обратными=знаками [и скобками]",  // what the store's file escapes
        std::string("bad \xff\xfe utf8"),           // malformed UTF-8
    };
    for (const std::string& query : queries) history.Add(query);
    List expected(queries.rbegin(), queries.rend());
    EXPECT_EQ(history.List(), expected);
    platform::Registry again(dir.path() / "registry.ini");
    EXPECT_EQ(search::SearchHistory(again).List(), expected);
    // Readable in the store where Windows-1251 can hold the text.
    EXPECT_EQ(search::SearchHistory::Encode("стихия:пламя"), cp1251::fromUtf8("стихия:пламя"));
    EXPECT_EQ(search::SearchHistory::Encode("100%"), "100%25");
}

TEST_F(SearchHistoryTest, AStoreThatCannotBeWrittenSaysSo) {
    testing_support::writeFile(dir.file("plain"), "x");
    platform::Registry unwritable(dir.path() / "plain" / "registry.ini");
    search::SearchHistory broken(unwritable);
    EXPECT_EQ(broken.List(), List{});
    EXPECT_THROW(broken.Add("огонь"), platform::RegistryError);
}

}  // namespace
