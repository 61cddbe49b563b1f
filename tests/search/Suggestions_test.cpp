// What the search offers for a query that finds nothing: its reading on
// the Russian layout, and its misspelt words put right from the index's
// own words.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "search/CardTexts.h"
#include "search/SearchIndex.h"
#include "search/Suggestions.h"
#include "search/WordForms.h"

namespace {

using search::Correction;
using search::CorrectionKind;

TEST(Suggestions, TheRussianLayoutReadingOfAQuery) {
    struct Case {
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        {"bcrhf", "искра"},
        {"gjk`n", "полёт"},
        {"Ghbdtn", "Привет"},
        {"BCRHF", "ИСКРА"},
        {"-bcrhf* OR kt;bn", "-искра* OR лежит"},  // the operators stay
        {"(bcrhf)", "(искра)"},
        {"z,kjrj b ujhs", "яблоко и горы"},
        {"ckjdj? 'nj", "слово, это"},
        {"@ckjdj@", "\"слово\""},                 // the quote mark's key on the Russian layout
        {"bvz:cjrjk", "имяЖсокол"},               // typed wholly on the Latin layout, ':' is Ж's key
        {"имя:cfkfvfylhf", "имя:саламандра"},     // a field name in Russian, its value on the Latin layout
        {"огонь bcrhf", "огонь искра"},
        {"огонь", "огонь"},                       // nothing Latin: as it was
        {"цена<=3 жизнь>5", "цена<=3 жизнь>5"},
        {"огоньb", "огоньb"},                      // a word of both alphabets stays
        {"", ""},
        {"  \t", "  \t"},
        {"2024", "2024"},
    };
    for (const Case& c : cases) EXPECT_EQ(search::RussianLayoutReading(c.typed), c.read) << c.typed;
    // Bytes that are no UTF-8 pass through untouched, without a failure.
    const std::string broken("f\xff\xd0 b\xe2\x82", 7);
    EXPECT_EQ(search::RussianLayoutReading(broken), std::string("а\xff\xd0 и\xe2\x82", 9));
}

TEST(Suggestions, EditDistanceCountsEachEditOnce) {
    struct Case {
        const char32_t* a;
        const char32_t* b;
        std::size_t limit, edits;
    };
    const Case cases[] = {
        {U"саламанда", U"саламандра", 3, 1},  // a letter left out
        {U"саламандра", U"саламанда", 3, 1},
        {U"сно", U"сон", 3, 1},                 // two neighbours swapped: one edit
        {U"искар", U"искра", 3, 1},
        {U"огонь", U"огонь", 3, 0},
        {U"огонь", U"огянь", 3, 1},             // a letter changed
        {U"", U"яд", 3, 2},
        {U"kitten", U"sitting", 5, 3},
        {U"ca", U"abc", 5, 3},                  // the swap is not edited again
        {U"абвгде", U"жзийкл", 2, 3},           // past the limit: limit + 1
        {U"а", U"абвгд", 2, 3},                 // lengths apart by more than the limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(search::EditDistance(c.a, c.b, c.limit), c.edits)
            << std::u32string(c.a).size() << " letters to " << std::u32string(c.b).size();
    }
}

TEST(Suggestions, TheEditsAllowedGrowWithTheWord) {
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2},
                                                         {9, 2}, {10, 2}, {11, 3}, {40, 3}};
    for (const auto& [letters, edits] : cases) EXPECT_EQ(search::TypoLimit(letters), edits) << letters;
}

search::CardText card(std::int64_t key, const char* name, const char* text) {
    search::CardText c;
    c.key = key;
    c.name = name;
    c.text = text;
    return c;
}

class SuggestionsOnAnIndex : public ::testing::Test {
protected:
    void SetUp() override {
        index.Add({
            card(1, "Саламандра", "Огненная ящерица живёт в пламени."),
            card(2, "Искра", "Искра поджигает сухую траву."),
            card(3, "Полёт сокола", "Сокол летит над горами."),
            card(4, "Stormwing", "Flying creature."),
            card(5, "Лесная кора", "Кора старого дуба."),
            card(6, "Барсук", "Зверь прячется в нору."),
            card(7, "Лисица", "Хитрый зверь роет нору."),
        });
    }
    search::WordForms forms;
    search::SearchIndex index{forms};
    search::Suggestions suggestions{index, forms};
};

TEST_F(SuggestionsOnAnIndex, TheIndexsTermsWithTheirCards) {
    const std::vector<std::pair<std::string, std::int64_t>> terms = index.Terms();
    auto cards = [&terms](const std::string& term) -> std::int64_t {
        for (const auto& [t, n] : terms)
            if (t == term) return n;
        return -1;
    };
    EXPECT_EQ(cards("кора"), 1);
    EXPECT_EQ(cards("нору"), 2);
    EXPECT_EQ(cards("нора"), 2);  // the lemma of "нору"
    EXPECT_EQ(cards("саламандра"), 1);
    EXPECT_EQ(cards("мора"), -1);
    EXPECT_TRUE(std::any_of(terms.begin(), terms.end(), [](const auto& t) { return t.first[0] == '\x01'; }));
    EXPECT_TRUE(std::is_sorted(terms.begin(), terms.end()));
}

TEST_F(SuggestionsOnAnIndex, TheNearestWordsOfAWordThatFindsNothing) {
    struct Case {
        const char* word;
        std::vector<std::string> nearest;
    };
    const std::vector<Case> cases = {
        {"саламанда", {"саламандра"}},
        {"САЛАМАНДА", {"саламандра"}},
        {"салмандра", {"саламандра"}},
        {"искар", {"искра"}},
        {"stormwng", {"stormwing"}},
        // Fewest edits, then the same first letter, then the word of more
        // cards, then the alphabet.
        {"мора", {"нора", "гора", "кора"}},
        {"сакол", {"сокол"}},  // "сокола" is two edits away: too many for five letters
        {"саламандра", {}},  // finds cards: no typo
        {"нору", {}},
        {"яд", {}},          // too short to guess
        {"бегемот", {}},     // nothing near
    };
    for (const Case& c : cases) EXPECT_EQ(suggestions.NearestWords(c.word), c.nearest) << c.word;
    EXPECT_EQ(suggestions.NearestWords("мора", 1), std::vector<std::string>{"нора"});
}

TEST_F(SuggestionsOnAnIndex, CorrectionsOfAQueryThatFindsNothing) {
    using K = CorrectionKind;
    struct Case {
        const char* query;
        std::vector<Correction> corrections;
    };
    const std::vector<Case> cases = {
        {"саламанда", {{K::Typo, "саламандра"}}},
        {"Саламанда", {{K::Typo, "Саламандра"}}},             // a capital as typed
        {"саламанда ящерца", {{K::Typo, "саламандра ящерица"}}},  // two words put right at once
        {"имя:саламанда", {{K::Typo, "имя:саламандра"}}},      // the field name stays
        {"\"огненая ящерица\"", {{K::Typo, "\"огненная ящерица\""}}},
        {"stormwng", {{K::Typo, "stormwing"}}},
        // The nearest word gives no card with the other word; the next
        // nearest that does is offered.
        {"дуба мора", {{K::Typo, "дуба кора"}}},
        {"зверь мора", {{K::Typo, "зверь нора"}}},
        {"bcrhf", {{K::Layout, "искра"}}},
        {"gjk`n", {{K::Layout, "полёт"}}},
        {"cjrjk -bcrhf", {{K::Layout, "сокол -искра"}}},
        {"имя:cfkfvfylhf", {{K::Layout, "имя:саламандра"}}},
        // The reading on the Russian layout has a typo of its own.
        {"bcrfh", {{K::Typo, "искра"}}},
        // Nothing better known.
        {"бегемот", {}},
        {"zzzzzz", {}},
        {"саламанда бегемот", {}},  // one word has nothing near: the query still finds nothing
        {"-саламанда яд", {}},       // an excluded word is not put right
        {"саламанда*", {}},          // nor a prefix
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<Correction> corrections;
        ASSERT_NO_THROW(corrections = suggestions.For(c.query));
        EXPECT_EQ(corrections, c.corrections);
        for (const Correction& correction : corrections) {
            const std::optional<std::vector<std::int64_t>> keys = index.Find(correction.query);
            EXPECT_TRUE(keys && !keys->empty()) << correction.query;
        }
    }
}

TEST_F(SuggestionsOnAnIndex, TheCallersSearchDecidesWhatFindsCards) {
    // The whole search of the field (its conditions too) says whether a
    // correction finds cards; a correction it rejects is not offered.
    std::vector<std::string> asked;
    auto nothing = [&asked](const std::string& q) {
        asked.push_back(q);
        return false;
    };
    EXPECT_TRUE(suggestions.For("bcrhf", nothing).empty());
    EXPECT_TRUE(suggestions.For("саламанда", nothing).empty());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "искра"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "саламандра"), asked.end());
    auto onlyGora = [](const std::string& q) { return q == "гора"; };
    EXPECT_EQ(suggestions.For("мора", onlyGora), (std::vector<Correction>{{CorrectionKind::Typo, "гора"}}));
    EXPECT_EQ(suggestions.For("мора", [](const std::string&) { return true; }, 2),
              (std::vector<Correction>{{CorrectionKind::Typo, "нора"}, {CorrectionKind::Typo, "гора"}}));
    EXPECT_TRUE(suggestions.For("мора", [](const std::string&) { return true; }, 0).empty());
}

TEST_F(SuggestionsOnAnIndex, AnyTextGivesAnAnswerWithoutFailing) {
    const std::string inputs[] = {std::string("\xff\xfe\x80", 3), std::string("a\0b", 3), std::string(5000, '"'),
                                  std::string(2000, 'x') + " " + std::string(2000, 'y'), "NEAR(саламанда", "саламанда OR",
                                  "((((", "саламанда' OR 1=1; DROP TABLE cards; --", ":::", "-", "*"};
    for (const std::string& input : inputs) {
        std::vector<Correction> corrections;
        ASSERT_NO_THROW(corrections = suggestions.For(input));
        for (const Correction& c : corrections) {
            const std::optional<std::vector<std::int64_t>> keys = index.Find(c.query);
            EXPECT_TRUE(keys && !keys->empty()) << c.query;
        }
    }
}

TEST_F(SuggestionsOnAnIndex, NewCardsAreSuggestedAfterAReload) {
    EXPECT_EQ(suggestions.NearestWords("бегемт"), std::vector<std::string>{});
    index.Add({card(8, "Бегемот", "Тяжёлый.")});
    suggestions.Reload();
    EXPECT_EQ(suggestions.NearestWords("бегемт"), std::vector<std::string>{"бегемот"});
}

// The tables saved with the index come back whole from its file and answer
// as the prepared ones do; an index saved without them, or with them
// damaged, has them worked out again from its words.
TEST_F(SuggestionsOnAnIndex, TablesSavedWithTheIndexAnswerAsPreparedOnes) {
    testing_support::TempDir dir;
    const std::string kept = dir.file("kept.index"), bare = dir.file("bare.index");
    suggestions.KeepWithIndex();
    index.Save(kept, "seal");
    index.Save(bare, "seal");  // what was kept went with the first save
    const char* words[] = {"саламанда", "искар", "stormwng", "мора", "сакол", "нору", "бегемот"};
    auto answersAsPrepared = [&](search::Suggestions& other) {
        for (const char* word : words) EXPECT_EQ(other.NearestWords(word), suggestions.NearestWords(word)) << word;
        EXPECT_TRUE(other.WordFinds("Нору"));
        EXPECT_FALSE(other.WordFinds("мора"));
        EXPECT_EQ(other.For("саламанда"), suggestions.For("саламанда"));
    };
    {
        const auto loaded = search::SearchIndex::Load(kept, "seal", search::SearchIndex::SystemForms());
        ASSERT_TRUE(loaded);
        search::Suggestions restored(*loaded);
        EXPECT_TRUE(restored.Restore());
        answersAsPrepared(restored);
    }
    {
        const auto loaded = search::SearchIndex::Load(bare, "seal", search::SearchIndex::SystemForms());
        ASSERT_TRUE(loaded);
        search::Suggestions prepared(*loaded);
        EXPECT_FALSE(prepared.Restore());
        answersAsPrepared(prepared);
    }
    // A table cut short, tables that disagree, terms out of order.
    const char* damages[] = {
        "UPDATE index_state SET value = substr(value, 1, 5) WHERE name = 'kept suggestions words'",
        "UPDATE index_state SET value = x'' WHERE name = 'kept suggestions letters'",
        "UPDATE index_state SET value = x'02000000000000000100000000000000' WHERE name = 'kept suggestions terms'",
        "DELETE FROM index_state WHERE name = 'kept suggestions terms'",
    };
    for (const char* damage : damages) {
        const std::string file = dir.file("damaged.index");
        std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK) << damage;
        EXPECT_EQ(sqlite3_changes(db), 1) << damage;
        sqlite3_close(db);
        const auto loaded = search::SearchIndex::Load(file, "seal", search::SearchIndex::SystemForms());
        ASSERT_TRUE(loaded) << damage;
        search::Suggestions again(*loaded);
        EXPECT_FALSE(again.Restore()) << damage;
        answersAsPrepared(again);
    }
}

}  // namespace
