// The search of the cards' texts: words in any form, the query language,
// the engine's syntax kept out, fields, and the two ways of reading texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CardFixtures.h"
#include "SearchFixture.h"
#include "data/CardData.h"
#include "platform/Sqlite.h"
#include "search/CardTexts.h"
#include "search/QueryParser.h"
#include "search/SearchIndex.h"
#include "search/TextFold.h"
#include "search/WordForms.h"

namespace {

using Keys = std::vector<std::int64_t>;

class WordFormSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new testing_support::TempDir;
        path = new std::string(fixtures::writeCardDatabase(*dir, fixtures::kWordForms));
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(*path);
        search::SqliteTableReader reader(database);
        texts = new std::vector<search::CardText>(search::ReadCardTexts(reader));
        forms = new search::WordForms;
        index = new search::SearchIndex(*forms);
        index->Add(*texts);
    }
    static void TearDownTestSuite() {
        delete index;
        delete forms;
        delete texts;
        delete path;
        delete dir;
    }
    static testing_support::TempDir* dir;
    static std::string* path;
    static std::vector<search::CardText>* texts;
    static search::WordForms* forms;
    static search::SearchIndex* index;
};
testing_support::TempDir* WordFormSearch::dir;
std::string* WordFormSearch::path;
std::vector<search::CardText>* WordFormSearch::texts;
search::WordForms* WordFormSearch::forms;
search::SearchIndex* WordFormSearch::index;

struct Case {
    const char* query;
    Keys found;
};

void expectCases(search::SearchIndex& index, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::optional<Keys> keys;
        ASSERT_NO_THROW(keys = index.Find(c.query));
        ASSERT_TRUE(keys.has_value());
        EXPECT_EQ(*keys, c.found);
    }
}

TEST_F(WordFormSearch, FindsEveryFormOfAWord) {
    ASSERT_TRUE(forms->HasDictionary());
    expectCases(*index, {
        // Verb and participle: the dictionary gives "летать" and "летающий",
        // only the stem "лета" joins them.
        {"летают", {1, 4}},
        {"летающий", {1, 4}},
        {"летающих", {1, 4}},
        // Noun endings: the stems differ ("гер", "геро"), the lemma joins.
        {"героя", {2, 5}},
        {"герои", {2, 5}},
        {"ядом", {1}},
        {"яд", {1}},
        {"разбег", {3}},
        // Adjective endings.
        {"огнекрылого", {1}},
        {"болотная", {2}},
        {"колючего", {3}},
        // Lookup names: element, terrain.
        {"пламя", {1, 4, 5, 6}},
        {"болоте", {2}},
    });
}

TEST_F(WordFormSearch, FoldsCaseAndYoAndSplitsHyphens) {
    expectCases(*index, {
        {"ЯСТРЕБ", {1}},
        {"Ястребы", {1}},
        {"еж", {3}},
        {"ЁЖИК", {3}},
        {"ежика", {3}},
        {"птица", {6}},
        {"жар-птица", {6}},
        {"Жар-Птицу", {6}},
        {"воитель", {3}},
        {"птица-жар", {}},
        // A Latin word by its English stem.
        {"flies", {5}},
        {"FLYING", {5}},
        {"stormwing", {5}},
    });
}

TEST_F(WordFormSearch, MarkupIsNotText) {
    expectCases(*index, {
        {"b", {}},
        {"i", {}},
        {"nbsp", {}},
        {"laquo", {}},
        {"текст:пламени", {1}},  // "<b>пламенем</b>"
        {"кружит", {1}},
        {"всю", {1}},
        {"вечно", {6}},
        {"удал", {3}},
    });
}

TEST_F(WordFormSearch, QueryLanguage) {
    expectCases(*index, {
        {"врагов ежа", {3}},                  // every word
        {"\"наносит ранение\"", {1}},         // a phrase, in order
        {"\"ранение наносит\"", {}},
        {"\"наносят ранения\"", {1}},         // in any form
        {"\"наносит ранение", {1}},           // an unclosed quote runs to the end
        {"врагов -ёж", {2}},                  // an exclusion
        {"-яд -герой", {3, 4, 6}},            // exclusions alone
        {"огнекрыл*", {1}},                   // a prefix
        {"летающ*", {4}},
        {"\"наносит ран\"*", {1}},
        {"имя:герой", {2}},                   // each field limit
        {"текст:героя", {2, 5}},
        {"чаво:разбег", {3}},
        {"текст:даёт", {}},
        {"чаво:даёт", {3}},
        {"автор:велесов", {1, 3, 5}},
        {"текст:велесов", {}},
        {"АВТОР:Искусница", {2, 4, 6}},
        {"имя:\"жар птица\"", {6}},
        {"-имя:герой героя", {5}},
        {"неизвестно:яд", {}},                // no such field: plain words
    });
}

TEST_F(WordFormSearch, EngineSyntaxIsPlainTextOrIgnored) {
    // Nothing to search for: the list is not narrowed.
    for (const char* query : {"", "   ", "!!! ,,, ...", "\"", "*", "^", ":", "-", "- * ^", "имя:", "\"\"", "(", "{}"}) {
        SCOPED_TRACE(query);
        std::optional<Keys> keys;
        ASSERT_NO_THROW(keys = index->Find(query));
        EXPECT_FALSE(keys.has_value());
    }
    expectCases(*index, {
        {"NEAR(", {}},                      // the word "near"
        {"NEAR(яд ястреб)", {}},
        {"яд AND", {}},                     // "and" is a word to find
        {"яд OR ястреб", {1}},              // OR is the query language's own: either word
        {"яд NOT ястреб", {}},
        {"яд^", {1}},
        {"^яд", {1}},
        {"яд:", {1}},
        {"ястреб*)", {1}},
        {"(яд)", {1}},
        {"{name}:яд", {}},
        {"name:яд", {}},
        {"\"яд\" \"", {1}},
        {"яд\"\"", {1}},
        {"+яд", {1}},
    });
}

TEST(QueryParser, TermsOfAQuery) {
    using search::Field;
    using search::Term;
    struct ParseCase {
        const char* query;
        std::vector<Term> terms;
    };
    const std::vector<ParseCase> cases = {
        {"яд", {{Field::Any, false, false, false, "яд"}}},
        {"-яд пламе*", {{Field::Any, true, false, false, "яд"}, {Field::Any, false, false, true, "пламе"}}},
        {"имя:\"жар птица\" чаво:-x", {{Field::Name, false, true, false, "жар птица"}, {Field::Faq, false, false, false, "-x"}}},
        {"ТЕКСТ:яд автор:", {{Field::Text, false, false, false, "яд"}}},
        {"\"a b", {{Field::Any, false, true, false, "a b"}}},
        {"a\"b\"c", {{Field::Any, false, false, false, "a"}, {Field::Any, false, true, false, "b"}, {Field::Any, false, false, false, "c"}}},
        {"-\"яд\"*", {{Field::Any, true, true, true, "яд"}}},
        {"x:y", {{Field::Any, false, false, false, "x:y"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(search::ParseQuery(c.query), c.terms);
    }
}

TEST(QueryParser, AnyBytesParseWithoutFailing) {
    // Invalid UTF-8, NUL bytes, lone continuation bytes, truncated sequences.
    const std::string inputs[] = {std::string("\xff\xfe\x80", 3), std::string("a\0b", 3), std::string("\xd0", 1),
                                  std::string("\"\xe2\x82", 3), std::string("-\xf4\x90\x80\x80*", 6),
                                  std::string(10000, '"'), std::string(10000, '-')};
    for (const std::string& input : inputs) {
        std::vector<search::Term> terms;
        ASSERT_NO_THROW(terms = search::ParseQuery(input));
        for (const search::Term& t : terms) EXPECT_TRUE(search::HasWord(t.text));
    }
}

TEST_F(WordFormSearch, ExpressionQuotesEveryTermStrictly) {
    using search::Field;
    // A word: its tokens, each quoted; a phrase or a prefix: the user's text
    // quoted, '"' doubled and control bytes (the index's own marks) taken out.
    const std::vector<search::Term> terms = {{Field::Name, false, false, true, "a\"b"},
                                             {Field::Any, true, false, false, "NEAR(c"},
                                             {Field::Faq, false, true, false, "\x02яд\x01 x"},
                                             {Field::Any, false, false, false, "Яда"}};
    EXPECT_EQ(index->Expression(terms),
              "(name : \"a\"\"b\" * AND faq : \"яд x\" AND (\"\x02яд\" OR \"\x02\x01яд\")) NOT (\"NEAR(c\")");
    EXPECT_EQ(index->Find(std::vector<search::Term>{terms[2]}), Keys{});
}

TEST(TextFold, StripsMarkupAndFoldsWords) {
    EXPECT_EQ(search::StripMarkup("ле<b>тают</b>"), "летают");
    EXPECT_EQ(search::StripMarkup("яд<br>огонь"), "яд огонь");
    EXPECT_EQ(search::StripMarkup("a&nbsp;b &amp; 2 < 3 &#1103;&#x44F; &bogus;"), "a b & 2 < 3 яя &bogus;");
    EXPECT_EQ(search::FoldWord("ЁЖИК Flying"), "ежик flying");
    std::vector<std::string> words;
    search::ForEachWord("Жар-птица, ё\xcc\x81ж!", [&](const std::string& w, std::size_t, std::size_t) { words.push_back(w); });
    EXPECT_EQ(words, (std::vector<std::string>{"жар", "птица", "еж"}));
}

TEST_F(WordFormSearch, HighlightsTheFormsInTheTexts) {
    search::SearchIndex::Highlight h = index->MatchedForms(search::ParseQuery("летающий -яд огнекрыл*"));
    EXPECT_TRUE(h.words.count("летает"));
    EXPECT_TRUE(h.words.count("летающих"));
    EXPECT_TRUE(h.words.count("летающие"));
    EXPECT_FALSE(h.words.count("ядом"));
    EXPECT_EQ(h.prefixes, (std::set<std::string>{"огнекрыл"}));
}

TEST_F(WordFormSearch, BothReadersGiveTheSameTexts) {
    data::CardData dm(*path);
    search::ConnectionTableReader reader(dm.ADOConnection1);
    std::vector<search::CardText> read = search::ReadCardTexts(reader);
    ASSERT_EQ(read.size(), texts->size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, (*texts)[i].key);
        EXPECT_EQ(read[i].name, (*texts)[i].name);
        EXPECT_EQ(read[i].text, (*texts)[i].text);
        EXPECT_EQ(read[i].faq, (*texts)[i].faq);
        EXPECT_EQ(read[i].author, (*texts)[i].author);
        EXPECT_EQ(read[i].other, (*texts)[i].other);
        EXPECT_EQ(read[i].values, (*texts)[i].values);
        EXPECT_EQ(read[i].numbers, (*texts)[i].numbers);
    }
    // Card 1: cost 2, lives 3, moves -2 (flying), as stored; not a terrain (-1).
    EXPECT_EQ(read[0].numbers, (std::array<std::optional<double>, search::kNumberCount>{2, std::nullopt, std::nullopt, 3, -2}));
    EXPECT_EQ(read[0].values[static_cast<std::size_t>(data::Index(data::Attribute::Terrain))],
              (search::AttributeValue{-1, "нет"}));
    // The rows keyed -1 ("нет") name nothing; a terrain that exists does.
    EXPECT_EQ(read[0].other, "Пробуждение\nПламя\nСеребро\nЧастая");
    EXPECT_EQ(read[1].other, "Пробуждение\nТопь\nЗолото\nРедкая\nБолото");
}

// A card whose every value has a name of its own, keyed apart in each
// lookup (each lookup names keys 1 to 6 after itself), so that a name read
// from the wrong column or the wrong lookup, or put in the wrong place,
// shows.  The incorporeal's name is not searched.
TEST(CardTexts, EachLookupNameReachesItsPlaceInTheCardsTexts) {
    std::string sql;
    for (const char* lookup : {"Elements", "Sets", "Rarity", "Type", "Author", "Area", "Artef", "ghost", "Heroes"})
        for (int key = 1; key <= 6; ++key)
            sql += "INSERT INTO " + std::string(lookup) + " VALUES (" + std::to_string(key) + ", '" + lookup +
                   std::to_string(key) + "');\n";
    for (int key = 1; key <= 6; ++key)
        sql += "INSERT INTO Symbiotic VALUES (" + std::to_string(key) + ", 'Symbiotic" + std::to_string(key) +
               "', 'explanation');\n";
    sql += R"(
        -- index, name, element, rarity, set, type
        INSERT INTO Cards VALUES (7, 'Карта', 1, 2, 3, 4, '', '');
        -- index, area, artefact, ghost, hero, symbiote
        INSERT INTO Addit VALUES (7, 2, 3, 4, 5, 6);
        INSERT INTO Fulls (card_index, Author, cost, "Desc", Text) VALUES (7, 5, 3, 'Текст.', 'Подпись.');
    )";
    testing_support::TempDir dir;
    const std::string path = fixtures::writeCardDatabase(dir, sql);
    data::CardData dm(path);
    db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
    search::SqliteTableReader sqliteReader(database);
    search::ConnectionTableReader connectionReader(dm.ADOConnection1);
    for (search::TableReader* reader : {static_cast<search::TableReader*>(&sqliteReader),
                                        static_cast<search::TableReader*>(&connectionReader)}) {
        const std::vector<search::CardText> read = search::ReadCardTexts(*reader);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].key, 7);
        EXPECT_EQ(read[0].name, "Карта");
        EXPECT_EQ(read[0].text, "Текст.\nПодпись.");
        EXPECT_EQ(read[0].author, "Author5");
        EXPECT_EQ(read[0].other, "Sets3\nElements1\nType4\nRarity2\nArea2\nArtef3\nHeroes5\nSymbiotic6");
        // The values conditions compare: every attribute with a lookup
        // (the incorporeal's too), with its key's name; the costs have no
        // lookup.  The numbers as stored, none where the row has none.
        using data::Attribute;
        using search::AttributeValue;
        const std::vector<std::pair<Attribute, std::optional<AttributeValue>>> values = {
            {Attribute::Element, AttributeValue{1, "Elements1"}}, {Attribute::Rarity, AttributeValue{2, "Rarity2"}},
            {Attribute::Set, AttributeValue{3, "Sets3"}},         {Attribute::Type, AttributeValue{4, "Type4"}},
            {Attribute::Gold, std::nullopt},                      {Attribute::Silver, std::nullopt},
            {Attribute::Author, AttributeValue{5, "Author5"}},    {Attribute::Terrain, AttributeValue{2, "Area2"}},
            {Attribute::Hero, AttributeValue{5, "Heroes5"}},      {Attribute::Artefact, AttributeValue{3, "Artef3"}},
            {Attribute::Symbiote, AttributeValue{6, "Symbiotic6"}},
            {Attribute::Incorporeal, AttributeValue{4, "ghost4"}},
        };
        for (const auto& [attribute, value] : values)
            EXPECT_EQ(read[0].values[static_cast<std::size_t>(data::Index(attribute))], value) << data::Index(attribute);
        EXPECT_EQ(read[0].numbers[static_cast<std::size_t>(search::Number::Cost)], 3.0);
        EXPECT_EQ(read[0].numbers[static_cast<std::size_t>(search::Number::Life)], std::nullopt);
        EXPECT_EQ(read[0].numbers[static_cast<std::size_t>(search::Number::Moves)], std::nullopt);
    }
}

TEST_F(WordFormSearch, SlicesOfKeysGiveTheSameTextsAndTheSameIndex) {
    // The program reads and indexes a slice of keys at a time; whatever the
    // slice size and reader, the slices together are the whole reading, and
    // an index built slice by slice finds what the whole one finds.
    auto same = [](const search::CardText& a, const search::CardText& b) {
        return a.key == b.key && a.name == b.name && a.text == b.text && a.faq == b.faq && a.author == b.author &&
               a.other == b.other && a.values == b.values && a.numbers == b.numbers;
    };
    data::CardData dm(*path);
    db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(*path);
    search::SqliteTableReader sqliteReader(database);
    search::ConnectionTableReader connectionReader(dm.ADOConnection1);
    for (search::TableReader* reader : {static_cast<search::TableReader*>(&sqliteReader),
                                        static_cast<search::TableReader*>(&connectionReader)})
        for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, texts->size()}) {
            SCOPED_TRACE(size);
            search::CardTextReader cards(*reader);
            search::WordForms sliceForms;
            search::SearchIndex sliced(sliceForms);
            std::vector<search::CardText> read;
            for (const search::KeyRange& slice : cards.Slices(size)) {
                std::vector<search::CardText> part = cards.Read(slice);
                EXPECT_LE(part.size(), size);
                sliced.Add(part);
                for (search::CardText& card : part) read.push_back(std::move(card));
            }
            sliced.Finish();
            ASSERT_EQ(read.size(), texts->size());
            for (std::size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(same(read[i], (*texts)[i])) << read[i].key;
            for (const char* query : {"летающий", "героя яд", "чаво:разбег", "-герой", "лет*"})
                EXPECT_EQ(sliced.Find(query), index->Find(query)) << query;
        }
}

TEST(WordForms, ALetGoDictionaryComesBackForANewWordWithTheSameTokens) {
    search::WordForms fresh, released;
    const std::vector<std::string> seen = released.Tokens("летающих");
    released.ReleaseDictionary();
    EXPECT_TRUE(released.HasDictionary());
    EXPECT_EQ(released.Tokens("летающих"), seen);
    // Words looked up only after the dictionary was let go: lemmas included.
    for (const char* word : {"героя", "летают", "ядом", "велесова", "flying"})
        EXPECT_EQ(released.Tokens(word), fresh.Tokens(word)) << word;
    EXPECT_GT(released.Tokens("героя").size(), 2u);  // the word, its lemma "герой", its stem
}

TEST(WordForms, EachMethodAloneMissesOneOfTheTwoExamples) {
    // Words match when they share a token.
    auto share = [](search::WordForms& forms, const std::string& a, const std::string& b) {
        std::vector<std::string> qa = forms.QueryTokens(a), tb = forms.Tokens(b);
        for (const std::string& t : qa)
            if (std::find(tb.begin(), tb.end(), t) != tb.end()) return true;
        return false;
    };
    search::WordForms both, lemmas(search::Method::LemmasOnly), stems(search::Method::StemsOnly);
    EXPECT_TRUE(share(both, "герой", "героя"));
    EXPECT_TRUE(share(both, "летающий", "летают"));
    EXPECT_TRUE(share(lemmas, "герой", "героя"));
    EXPECT_FALSE(share(lemmas, "летающий", "летают"));
    EXPECT_FALSE(share(stems, "герой", "героя"));
    EXPECT_TRUE(share(stems, "летающий", "летают"));
    // A word the dictionary does not know falls back to its stem.
    EXPECT_TRUE(share(both, "ралдорцы", "ралдорцев"));
}

}  // namespace
