// The word forms the dictionary leaves apart: nouns whose vowel drops when
// declined, and stems shared by words of different kinds.  Each pair is
// checked both ways, at the level of the words' tokens and through an
// index of cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "search/CardTexts.h"
#include "search/DictionarySubset.h"
#include "search/FleetingVowels.h"
#include "search/QueryParser.h"
#include "search/SearchIndex.h"
#include "search/TextFold.h"
#include "search/WordForms.h"
#include "TestSupport.h"

namespace {

using Keys = std::vector<std::int64_t>;

// Whether a query for `query` finds a text holding `text`: they share a
// token, as the index matches them.
bool finds(search::WordForms& forms, const std::string& query, const std::string& text) {
    const std::vector<std::string> q = forms.QueryTokens(search::FoldWord(query));
    const std::vector<std::string>& t = forms.Tokens(search::FoldWord(text));
    return std::any_of(q.begin(), q.end(), [&t](const std::string& token) {
        return std::find(t.begin(), t.end(), token) != t.end();
    });
}

struct Pair {
    const char* a;
    const char* b;
};

// Each noun beside forms of it that the dictionary lists as words of their
// own, and two such forms beside each other.
const Pair kFleeting[] = {
    {"огонь", "огня"},   {"огонь", "огнём"},  {"огонь", "огней"},  {"огня", "огнём"},  {"ветер", "ветра"},
    {"ветер", "ветров"}, {"ветер", "ветрам"}, {"ветра", "ветров"}, {"Ветров", "ВЕТЕР"}, {"пёс", "пса"},
    {"пёс", "псом"},     {"лёд", "льда"},     {"лёд", "льдом"},    {"лед", "льдом"},   {"сон", "сна"},
    {"сон", "снов"},     {"день", "дня"},     {"день", "днём"},    {"отец", "отца"},   {"отец", "отцом"},
    {"лев", "льва"},     {"лев", "львом"},    {"боец", "бойцов"},  {"улей", "ульев"},  {"ручей", "ручья"},
    {"мох", "мха"},      {"угол", "угла"},    {"ров", "рва"},      {"костёр", "костра"},
    // The nouns in -мя, whose stem grows by -ен-.
    {"пламя", "пламени"}, {"пламя", "пламенем"}, {"имя", "имён"}, {"время", "временами"}, {"семя", "семена"}};

// Words that look alike and are not forms of one word.
const Pair kApart[] = {
    {"мост", "месть"}, {"сон", "сено"}, {"лев", "левый"}, {"лев", "левого"}, {"льва", "левый"},
    // A noun the dictionary declines without a drop gives way to the one
    // that drops its vowel: мха is the moss's, not the fur's.
    {"мех", "мха"},
    // A word with forms of its own is no reduced form (шлем is no form of шёл).
    {"шлем", "шёл"}, {"шлем", "шла"},
    // A feminine noun in ь declines otherwise: сень is not сон.
    {"сень", "сна"},
    // Pronoun forms are no noun's: вся is not вес.
    {"вес", "вся"}, {"вес", "всем"},
    // угла is of угол, угля of уголь; each its own.
    {"угол", "угля"}, {"уголь", "угла"}};

TEST(WordForms, NounsWhoseVowelDropsFindEachOfTheirForms) {
    search::WordForms forms;
    ASSERT_TRUE(forms.HasDictionary());
    for (const Pair& p : kFleeting) {
        EXPECT_TRUE(finds(forms, p.a, p.b)) << p.a << " -> " << p.b;
        EXPECT_TRUE(finds(forms, p.b, p.a)) << p.b << " -> " << p.a;
    }
}

TEST(WordForms, WordsThatOnlyLookAlikeStayApart) {
    search::WordForms forms;
    ASSERT_TRUE(forms.HasDictionary());
    for (const Pair& p : kApart) {
        EXPECT_FALSE(finds(forms, p.a, p.b)) << p.a << " -> " << p.b;
        EXPECT_FALSE(finds(forms, p.b, p.a)) << p.b << " -> " << p.a;
    }
    // What stems still join: a participle and its verb, forms of one
    // adjective, a word the dictionary does not know and its other forms.
    for (const Pair& p : {Pair{"летающий", "летают"}, Pair{"левый", "левого"}, Pair{"ралдорцы", "ралдорцев"}}) {
        EXPECT_TRUE(finds(forms, p.a, p.b)) << p.a << " -> " << p.b;
        EXPECT_TRUE(finds(forms, p.b, p.a)) << p.b << " -> " << p.a;
    }
}

TEST(WordForms, TheDroppedVowelsNounIsALemmaOfTheForm) {
    search::WordForms forms;
    auto has = [&forms](const char* word, const char* lemma) {
        const std::vector<std::string>& tokens = forms.Tokens(search::FoldWord(word));
        return std::find(tokens.begin() + 1, tokens.end(), search::FoldWord(lemma)) != tokens.end();
    };
    EXPECT_TRUE(has("огня", "огонь"));
    EXPECT_TRUE(has("ветрам", "ветер"));  // through the plural "ветры", the dictionary's lemma of "ветрам"
    EXPECT_TRUE(has("льдом", "лёд"));
    EXPECT_TRUE(has("угле", "угол"));  // a form of both nouns
    EXPECT_TRUE(has("угле", "уголь"));
    EXPECT_FALSE(has("огонь", "огня"));
    EXPECT_FALSE(has("моста", "месть"));
    EXPECT_TRUE(has("пламенем", "пламя"));
    EXPECT_FALSE(has("перемен", "перемя"));  // of "перемена"; "перемя" is no word
}

// The part of the dictionary a word's working out needs gives it the
// tokens the whole dictionary gives: asked one by one (as a query word
// is), in a batch (as the index's words are), and after a part made for
// other words.
TEST(WordForms, APartOfTheDictionaryGivesTheTokensOfTheWhole) {
    search::WordForms whole(search::Method::LemmasAndStems, search::WordForms::kAffix,
                            search::WordForms::kDictionary, search::Holding::Whole);
    ASSERT_TRUE(whole.HasDictionary());
    std::vector<std::string> words;
    auto addPairs = [&words](const auto& pairs) {
        for (const Pair& p : pairs) {
            words.push_back(search::FoldWord(p.a));
            words.push_back(search::FoldWord(p.b));
        }
    };
    addPairs(kFleeting);
    addPairs(kApart);
    for (const char* w : {"летающий", "летают", "героя", "саламандра", "ралдорцы", "больше", "ранен", "атакует",
                          "пламенем", "имён", "сражался", "пекла", "ночь", "ветрами", "псами", "flying", "42"})
        words.push_back(search::FoldWord(w));
    search::WordForms oneByOne, batch;
    batch.Learn(words);
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(oneByOne.Tokens(word), whole.Tokens(word));
        EXPECT_EQ(batch.Tokens(word), whole.Tokens(word));
    }
}

// A small dictionary of our own: which lines a part keeps.
TEST(DictionarySubset, KeepsTheLinesThatCanGiveTheWords) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("t.aff"), "SET UTF-8\r\nTRY абв\n\nSFX A Y 2\nSFX A 0 а .\nSFX A 0 ом .\n"
                                                   "SFX B Y 1\nSFX B ь и ь\n");
    testing_support::writeFile(dir.file("t.dic"), "6\nкот/A\nкит/A\nночь/B\nмышь/B\nдом\nКот\r\n");
    const search::DictionarySubset subset(dir.file("t.aff"), dir.file("t.dic"), 0);
    ASSERT_TRUE(subset.Usable());
    EXPECT_EQ(subset.Encoding(), "UTF-8");
    auto kept = [&](std::vector<std::string> words) {
        std::sort(words.begin(), words.end());
        auto file = subset.Write(words);
        EXPECT_TRUE(file);
        return file ? testing_support::readFile(file->Path()) : std::string();
    };
    struct Case {
        std::vector<std::string> words;
        const char* lines;
    };
    const Case cases[] = {
        {{"котом"}, "1\nкот/A\n"},            // a suffix appended
        {{"ночи"}, "1\nночь/B\n"},            // an ending stripped first
        {{"дом"}, "1\nдом\n"},                // a line without rules
        {{"кот", "мыши"}, "2\nкот/A\nмышь/B\n"},
        {{"кто"}, "0\n"},                      // nothing gives it; nor the capitalised line
        {{}, "0\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(kept(c.words), c.lines) << (c.words.empty() ? "" : c.words[0]);
    // A word close to one the part was made for is answered for too: with
    // two letters' slack, "кит" beside "кот" is.
    const search::DictionarySubset slack(dir.file("t.aff"), dir.file("t.dic"), 4);
    EXPECT_TRUE(slack.Covers({"кот"}, "кит"));
    EXPECT_FALSE(subset.Covers({"кот"}, "кит"));
    EXPECT_TRUE(subset.Covers({"кот"}, "кот"));
    EXPECT_EQ(slack.Write({"кот"})->lines, 2u);  // кот/A and кит/A
}

// An affix file the part cannot be sure of (prefix rules here) is used
// whole: the words get the tokens they would anyway.
TEST(DictionarySubset, AnAffixFileWithMoreThanSuffixesUsesTheWholeDictionary) {
    testing_support::TempDir dir;
    const std::string affix = testing_support::readFile(search::WordForms::kAffix);
    ASSERT_FALSE(affix.empty());
    testing_support::writeFile(dir.file("p.aff"), affix + "\nPFX \x01 Y 1\nPFX \x01 0 пере .\n");
    EXPECT_FALSE(search::DictionarySubset(dir.file("p.aff"), search::WordForms::kDictionary).Usable());
    EXPECT_FALSE(search::DictionarySubset(dir.file("missing.aff"), search::WordForms::kDictionary).Usable());
    search::WordForms withPrefixes(search::Method::LemmasAndStems, dir.file("p.aff"), search::WordForms::kDictionary);
    search::WordForms usual;
    ASSERT_TRUE(withPrefixes.HasDictionary());
    for (const char* word : {"огня", "героя", "левый"})
        EXPECT_EQ(withPrefixes.Tokens(word), usual.Tokens(word)) << word;
}

TEST(WordForms, LettingTheDictionaryGoKeepsTheDroppedVowelsLemmas) {
    search::WordForms fresh, released;
    released.Tokens("огня");
    released.ReleaseDictionary();
    for (const char* word : {"огня", "ветрам", "львом", "отцом", "левый", "летают"})
        EXPECT_EQ(released.Tokens(word), fresh.Tokens(word)) << word;
}

// The rules alone, over a dictionary of our own: which lines it has, their
// lemmas, and whether a line has forms of its own.
class TableLexicon : public search::Lexicon {
public:
    struct Line {
        std::vector<std::u32string> lemmas;
        bool bare = true;
    };
    std::map<std::u32string, Line> lines;

    void bare(std::initializer_list<const char32_t*> words) {
        for (const char32_t* w : words) lines[w] = {{w}, true};
    }
    bool Knows(const std::u32string& word) override { return lines.count(word) > 0; }
    std::vector<std::u32string> Lemmas(const std::u32string& word) override {
        auto it = lines.find(word);
        return it == lines.end() ? std::vector<std::u32string>{} : it->second.lemmas;
    }
    bool Bare(const std::u32string& word) override {
        auto it = lines.find(word);
        return it != lines.end() && it->second.bare;
    }
};

TEST(FleetingVowels, ANominativeCountsOnlyWithTheReducedStemsCaseForms) {
    using Words = std::vector<std::string>;  // UTF-8, for readable failures
    struct Case {
        const char* what;
        std::function<void(TableLexicon&)> dictionary;
        const char32_t* form;
        Words nominatives;
    };
    const Case cases[] = {
        {"genitive, dative, instrumental",
         [](TableLexicon& d) { d.lines[U"сон"] = {{U"сон"}, true}; d.bare({U"сна", U"сну", U"сном"}); },
         U"сном", {"сон"}},
        {"the prepositional for the instrumental",
         [](TableLexicon& d) { d.lines[U"сон"] = {{U"сон"}, true}; d.bare({U"сна", U"сну", U"сне"}); },
         U"сна", {"сон"}},
        {"one case form besides the genitive is too few",
         [](TableLexicon& d) { d.lines[U"сон"] = {{U"сон"}, true}; d.bare({U"сна", U"сну"}); },
         U"сна", {}},
        {"no genitive",
         [](TableLexicon& d) { d.lines[U"сон"] = {{U"сон"}, true}; d.bare({U"сну", U"сном", U"сне"}); },
         U"сну", {}},
        {"a hard noun's forms are not a soft one's",
         [](TableLexicon& d) { d.lines[U"сонь"] = {{U"сонь"}, true}; d.bare({U"сна", U"сну", U"сном"}); },
         U"сна", {}},
        {"the nominative must be a lemma of the dictionary",
         [](TableLexicon& d) { d.bare({U"сна", U"сну", U"сном"}); },
         U"сна", {}},
        {"a form with rules of its own is no reduced form",
         [](TableLexicon& d) {
             d.lines[U"сон"] = {{U"сон"}, true};
             d.bare({U"сну", U"сном", U"сне"});
             d.lines[U"сна"] = {{U"сна"}, false};
         },
         U"сну", {}},
        {"a case form that is another word's form does not count",
         [](TableLexicon& d) {
             d.lines[U"сон"] = {{U"сон"}, true};
             d.bare({U"сна", U"сну"});
             d.lines[U"сном"] = {{U"сном", U"сномить"}, true};
         },
         U"сна", {}},
        {"forms the dictionary already gives the nominative count",
         [](TableLexicon& d) {
             d.lines[U"день"] = {{U"день"}, false};
             d.lines[U"дня"] = {{U"день"}, false};
             d.lines[U"дню"] = {{U"день"}, false};
             d.bare({U"днем"});
         },
         U"днем", {"день"}},
        {"a soft sign for a dropped е",
         [](TableLexicon& d) { d.lines[U"лед"] = {{U"лед"}, true}; d.bare({U"льда", U"льду", U"льдом"}); },
         U"льдом", {"лед"}},
        {"the ё spelling alone, folded",
         [](TableLexicon& d) { d.lines[U"лёд"] = {{U"лёд"}, true}; d.bare({U"льда", U"льду", U"льдом"}); },
         U"льда", {"лед"}},
        {"no soft sign for a dropped о",
         [](TableLexicon& d) { d.lines[U"лод"] = {{U"лод"}, true}; d.bare({U"льда", U"льду", U"льдом"}); },
         U"льда", {}},
        {"a й for a dropped е after a vowel",
         [](TableLexicon& d) { d.lines[U"боец"] = {{U"боец"}, true}; d.bare({U"бойца", U"бойцу", U"бойцем"}); },
         U"бойцем", {"боец"}},
        {"a soft sign before the ending: a noun in -ей",
         [](TableLexicon& d) { d.lines[U"улей"] = {{U"улей"}, true}; d.bare({U"улья", U"улью", U"ульем"}); },
         U"улья", {"улей"}},
        {"its plural, the lemma of its plural forms",
         [](TableLexicon& d) {
             d.lines[U"ветер"] = {{U"ветер"}, true};
             d.bare({U"ветра", U"ветру", U"ветром"});
             d.lines[U"ветры"] = {{U"ветры"}, false};
         },
         U"ветры", {"ветер"}},
        {"a feminine noun in ь",
         [](TableLexicon& d) {
             d.lines[U"сень"] = {{U"сень"}, false};
             d.lines[U"сенью"] = {{U"сень"}, false};
             d.bare({U"сня", U"сню", U"снем"});
         },
         U"сня", {}},
        {"a noun declined on its full stem gives way",
         [](TableLexicon& d) {
             d.lines[U"мох"] = {{U"мох"}, true};
             d.lines[U"мех"] = {{U"мех"}, false};
             d.lines[U"меха"] = {{U"мех"}, false};
             d.bare({U"мха", U"мху", U"мхом"});
         },
         U"мха", {"мох"}},
        {"and counts when it is the only one",
         [](TableLexicon& d) {
             d.lines[U"лев"] = {{U"лев"}, false};
             d.lines[U"лева"] = {{U"лев"}, false};
             d.bare({U"льва", U"льву", U"львом"});
         },
         U"львом", {"лев"}},
        {"an ending of the other declension",
         [](TableLexicon& d) { d.lines[U"сон"] = {{U"сон"}, true}; d.bare({U"сна", U"сну", U"сном", U"сню"}); },
         U"сню", {}},
        {"a noun in -мя",
         [](TableLexicon& d) { d.lines[U"пламя"] = {{U"пламя"}, false}; d.bare({U"пламенем"}); },
         U"пламенем", {"пламя"}},
        {"a noun in -мя the dictionary does not know",
         [](TableLexicon& d) { d.bare({U"перемен"}); },
         U"перемен", {}},
        {"a vowel before the last consonant: nothing was dropped",
         [](TableLexicon& d) { d.lines[U"моост"] = {{U"моост"}, true}; d.bare({U"моста", U"мосту", U"мостом"}); },
         U"моста", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableLexicon dictionary;
        c.dictionary(dictionary);
        search::FleetingVowels fleeting(dictionary);
        Words found;
        for (const std::u32string& nominative : fleeting.Nominatives(c.form)) {
            found.emplace_back();
            for (char32_t letter : nominative) search::AppendUtf8(found.back(), letter);
        }
        EXPECT_EQ(found, c.nominatives);
    }
}

search::CardText card(std::int64_t key, const char* name, const char* text) {
    search::CardText c;
    c.key = key;
    c.name = name;
    c.text = text;
    return c;
}

TEST(WordForms, EachFormFindsTheSameCardsThroughAnIndex) {
    search::WordForms forms;
    search::SearchIndex index(forms);
    index.Add({
        card(1, "Перевал Трёх Ветров", "Горная тропа."),
        card(2, "Буревестник", "Летает. Ветер несёт его над морем."),
        card(3, "Повелитель огня", "Сжигает врага огнём."),
        card(4, "Огонь очага", "Лёд тает рядом с ним."),
        card(5, "Ледяной пёс", "Атакует льдом. Пса не видно в метели."),
        card(6, "Сновидец", "Во сне видит ход врага. Крепкий сон лечит."),
        card(7, "Старый мост", "Стоит века."),
        card(8, "Левый фланг", "Сено горит."),
        card(9, "Отец стаи", "Стая идёт за отцом. День за днём."),
        card(10, "Лев", "Рычит."),
        card(11, "Месть защитника", "Настигнет любого."),
    });
    struct Case {
        const char* query;
        Keys found;
    };
    const Case cases[] = {
        {"ветер", {1, 2}},  {"ветров", {1, 2}},  {"ветрами", {1, 2}}, {"огонь", {3, 4}},  {"огня", {3, 4}},
        {"огнём", {3, 4}},  {"лёд", {4, 5}},     {"льда", {4, 5}},     {"льдом", {4, 5}}, {"пёс", {5}},
        {"пса", {5}},       {"псами", {5}},      {"сон", {6}},         {"сна", {6}},      {"сне", {6}},
        {"отец", {9}},      {"отцом", {9}},      {"день", {9}},        {"дня", {9}},      {"лев", {10}},
        {"льва", {10}},     {"мост", {7}},       {"месть", {11}},      {"сено", {8}},     {"левый", {8}},
        {"имя:ветер", {1}}, {"текст:ветров", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::optional<Keys> keys = index.Find(c.query);
        ASSERT_TRUE(keys.has_value());
        EXPECT_EQ(*keys, c.found);
    }
}

}  // namespace
