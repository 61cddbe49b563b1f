// Conditions on the cards' attributes and numbers, mixed with words:
// every field and operator, negation, OR and groups, the edges of the
// comparisons, the parts not understood and their note, a space after the
// colon, and the engine's syntax and SQL inside a condition's value.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CardFixtures.h"
#include "platform/Sqlite.h"
#include "search/CardTexts.h"
#include "search/QueryParser.h"
#include "search/SearchIndex.h"
#include "search/WordForms.h"

namespace {

using Keys = std::vector<std::int64_t>;
using Why = search::NotUnderstood::Why;

// Eight cards whose values differ where a condition could be read wrong:
// a terrain and an artefact with the lives and moves the data stores for
// them (0) but no card shows, a flier (moves -2) and a card of moves "x"
// (-1), a card without a cost or lives, names with "ё" and of two words,
// rarities that begin alike ("Обычная", "Необычная").  The heroes' row for
// none is keyed 0, not -1: which key stands for no hero is the data's
// choice; its name says it.
//
//   card  element rarity      set               type    cost life move  terrain artefact ghost        hero       symbiote
//   1     Пламя   Обычная     Пробуждение       silver  1    2    2
//   2     Пламя   Необычная   Пробуждение       gold    3    5    1                                     Полководец
//   3     Волна   Редкая      Пепельные берега  silver  3    6    -2                                               Наездник
//   4     Волна   Обычная     Зелёная чаща      silver  2    0    0     Горы
//   5     Пламя   Легендарная Пепельные берега  gold    5    3    0             Оружие
//   6     Волна   Легендарная Зелёная чаща      gold    4    6    3                      Призрак      Чародей
//   7     Пламя   Редкая      Пробуждение       gold    3    0    0     Лес
//   8     Волна   Необычная   Пробуждение       silver  -    -    -1                     Дух стихии              Лоза
const char* kConditions = R"(
INSERT INTO Elements VALUES (1, 'Пламя'), (2, 'Волна');
INSERT INTO Sets VALUES (1, 'Пробуждение'), (2, 'Пепельные берега'), (3, 'Зелёная чаща');
INSERT INTO Rarity VALUES (1, 'Обычная'), (2, 'Необычная'), (3, 'Редкая'), (4, 'Легендарная');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото');
INSERT INTO Author VALUES (1, 'Анна Веретенникова'), (2, 'Глеб Сорокин'), (3, 'Фёдор Кручинин');
INSERT INTO Area VALUES (-1, 'нет'), (1, 'Лес'), (2, 'Горы');
INSERT INTO Artef VALUES (-1, 'нет'), (1, 'Оружие'), (2, 'Доспех');
INSERT INTO ghost VALUES (-1, 'нет'), (1, 'Призрак'), (2, 'Дух стихии');
INSERT INTO Heroes VALUES (0, 'Нет'), (1, 'Чародей'), (2, 'Полководец');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет симбионта'), (1, 'Наездник', 'едет верхом'), (2, 'Лоза', 'прирастает');
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type) VALUES
  (1, 'Искра', 1, 1, 1, 1), (2, 'Жрица пепла', 1, 2, 1, 2), (3, 'Волнорез', 2, 3, 2, 1),
  (4, 'Горный перевал', 2, 1, 3, 1), (5, 'Клинок зари', 1, 4, 2, 2), (6, 'Призрачный волк', 2, 4, 3, 2),
  (7, 'Лесная тропа', 1, 3, 1, 2), (8, 'Странник', 2, 2, 1, 1);
-- index, area, artefact, ghost, hero, symbiote
INSERT INTO Addit VALUES (1, -1, -1, -1, 0, -1), (2, -1, -1, -1, 2, -1), (3, -1, -1, -1, 0, 1),
  (4, 2, -1, -1, 0, -1), (5, -1, 1, -1, 0, -1), (6, -1, -1, 1, 1, -1), (7, 1, -1, -1, 0, -1),
  (8, -1, -1, 2, 0, 2);
INSERT INTO Fulls (card_index, Author, cost, Life, Move, "Desc") VALUES
  (1, 1, 1, 2, 2, 'Летает низко над полем.'),
  (2, 2, 3, 5, 1, 'Ранит врага пеплом.'),
  (3, 3, 3, 6, -2, 'Летает над волнами.'),
  (4, 1, 2, 0, 0, 'Горы не пускают врага.'),
  (5, 2, 5, 3, 0, 'Клинок ранит врага.'),
  (6, 3, 4, 6, 3, 'Воет на луну.'),
  (7, 1, 3, 0, 0, 'Тропа ведёт в лес.'),
  (8, 2, NULL, NULL, -1, 'Идёт своей дорогой.');
)";

class Conditions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new testing_support::TempDir;
        const std::string path = fixtures::writeCardDatabase(*dir, kConditions);
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        search::SqliteTableReader reader(database);
        forms = new search::WordForms;
        index = new search::SearchIndex(*forms);
        index->Add(search::ReadCardTexts(reader));
    }
    static void TearDownTestSuite() {
        delete index;
        delete forms;
        delete dir;
    }
    static testing_support::TempDir* dir;
    static search::WordForms* forms;
    static search::SearchIndex* index;
};
testing_support::TempDir* Conditions::dir;
search::WordForms* Conditions::forms;
search::SearchIndex* Conditions::index;

struct Case {
    const char* query;
    Keys found;
};

void expectCases(search::SearchIndex& index, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        search::SearchIndex::Result result;
        ASSERT_NO_THROW(result = index.Search(c.query));
        ASSERT_TRUE(result.keys.has_value());
        EXPECT_EQ(*result.keys, c.found);
        EXPECT_EQ(result.Note(), "");
    }
}

TEST_F(Conditions, EachAttributeByTheWordsOfItsNamesInAnyFormAndByPrefix) {
    expectCases(*index, {
        {"стихия:пламя", {1, 2, 5, 7}},
        {"СТИХИЯ:Пламя", {1, 2, 5, 7}},
        {"стихия:плам", {1, 2, 5, 7}},       // the start of the name
        {"стихия:волны", {3, 4, 6, 8}},      // another form
        {"стихия=волна", {3, 4, 6, 8}},
        {"стихия:ламя", {}},                 // not the start of a word
        {"сет:пробуждение", {1, 2, 7, 8}},
        {"набор:пробуждение", {1, 2, 7, 8}},
        {"сет:зеленая", {4, 6}},             // "ё" is "е", both ways
        {"сет:зелён", {4, 6}},
        {"набор:\"пепельные берега\"", {3, 5}},
        {"набор:\"берега пепельные\"", {3, 5}},  // every word, in any order
        {"сет:берег", {3, 5}},
        {"сет:\"пепельные чаща\"", {}},      // each word in the one name
        {"редкость:легендарные", {5, 6}},
        {"редкость:обычная", {1, 4}},        // not "Необычная"
        {"редкость:необычные", {2, 8}},
        {"редкость:редк", {3, 7}},
        {"тип:золото", {2, 5, 6, 7}},
        {"тип:серебро", {1, 3, 4, 8}},
        {"художник:анна", {1, 4, 7}},
        {"художник:веретенникова", {1, 4, 7}},
        {"автор:сорок", {2, 5, 8}},
        {"художник:федор", {3, 6}},          // "Фёдор"
        {"автор:\"фёдор кручинин\"", {3, 6}},
        {"местность:лес", {7}},
        {"местность:горы", {4}},
        {"местность:гора", {4}},
        {"артефакт:оружие", {5}},
        {"артефакт:доспех", {}},             // a value no card has
        {"герой:чародей", {6}},
        {"герой:полководцы", {2}},
        {"симбионт:наездник", {3}},
        {"симбионт:лоза", {8}},
        {"бесплотный:призрак", {6}},
        {"бесплотный:дух", {8}},
        {"бесплотный:\"дух стихии\"", {8}},
        {"стихия:огонь", {}},
    });
}

TEST_F(Conditions, YesAndNoSayWhetherACardHasTheAttributeAtAll) {
    expectCases(*index, {
        {"местность:да", {4, 7}},
        {"местность:нет", {1, 2, 3, 5, 6, 8}},
        {"артефакт:да", {5}},
        {"артефакт:нет", {1, 2, 3, 4, 6, 7, 8}},
        {"герой:да", {2, 6}},
        {"герой:НЕТ", {1, 3, 4, 5, 7, 8}},
        {"симбионт:да", {3, 8}},
        {"бесплотный:да", {6, 8}},
        {"бесплотный:нет", {1, 2, 3, 4, 5, 7}},
        // Only the yes/no attributes take them; elsewhere they are names.
        {"стихия:да", {}},
        {"стихия:нет", {}},
    });
}

TEST_F(Conditions, NumbersWithEachOperatorAtTheirEdges) {
    expectCases(*index, {
        // The cost in whichever coin; card 8 has none.
        {"цена:3", {2, 3, 7}},
        {"цена=3", {2, 3, 7}},
        {"цена<3", {1, 4}},
        {"цена<=3", {1, 2, 3, 4, 7}},
        {"цена>3", {5, 6}},
        {"цена>=3", {2, 3, 5, 6, 7}},
        {"цена>=0", {1, 2, 3, 4, 5, 6, 7}},
        {"цена<=1", {1}},
        {"цена<1", {}},
        // Gold and silver: the cost of a card of that type.
        {"золото:3", {2, 7}},
        {"золото<=4", {2, 6, 7}},
        {"золото>=5", {5}},
        {"серебро:3", {3}},
        {"серебро<3", {1, 4}},
        {"серебро>=0", {1, 3, 4}},
        // Lives: a terrain has none (it stores 0), card 8 none at all.
        {"жизнь>5", {3, 6}},
        {"жизнь>=5", {2, 3, 6}},
        {"жизнь:6", {3, 6}},
        {"жизнь:0", {}},
        {"жизнь<3", {1}},
        {"жизнь<=3", {1, 5}},
        {"жизнь>=0", {1, 2, 3, 5, 6}},
        {"жизнь>-1", {1, 2, 3, 5, 6}},
        // Moves: a creature's; flying (-2), "x" (-1), a terrain's and an
        // artefact's stored 0 are no number.
        {"ходы:2", {1}},
        {"ходы>=1", {1, 2, 6}},
        {"ходы<=3", {1, 2, 6}},
        {"ходы:0", {}},
        {"ходы<0", {}},
        {"ходы=-2", {}},
        {"ходы>3", {}},
        // Decimals, either mark.
        {"жизнь>5,5", {3, 6}},
        {"жизнь<2.5", {1}},
        {"цена:3,0", {2, 3, 7}},
        // Two conditions, and the example of the issue.
        {"цена<=3 жизнь>=5", {2, 3}},
    });
}

TEST_F(Conditions, NegationOrAndGroups) {
    expectCases(*index, {
        {"-стихия:пламя", {3, 4, 6, 8}},
        // The cards without the number are not "more than 5": they are left.
        {"-жизнь>5", {1, 2, 4, 5, 7, 8}},
        {"-герой:да", {1, 3, 4, 5, 7, 8}},
        {"-местность:нет", {4, 7}},
        // Negations inside a group of conditions keep the cards without the number.
        {"стихия:пламя -жизнь>3", {1, 5, 7}},
        {"цена:1 OR -жизнь>=3", {1, 4, 7, 8}},
        {"тип:золото (-ходы>=1 OR цена:4)", {5, 6, 7}},
        {"стихия:пламя OR стихия:волна", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"цена:1 OR цена:5", {1, 5}},
        {"цена:1 ИЛИ цена:5", {1, 5}},
        {"цена:1 или цена:5", {1, 5}},
        {"цена:1 or цена:5 OR герой:чародей", {1, 5, 6}},
        {"стихия:пламя (цена:1 OR жизнь>5)", {1}},
        {"(стихия:пламя цена:3) OR герой:чародей", {2, 6, 7}},
        {"-(стихия:пламя OR тип:золото)", {3, 4, 8}},
        {"-(-стихия:пламя)", {1, 2, 5, 7}},
        {"стихия:(пламя OR волна) -тип:золото", {1, 3, 4, 8}},
        {"цена:(1 OR 5)", {1, 5}},
        {"цена<(2 OR 3)", {1, 4}},
        {"-стихия:(пламя)", {3, 4, 6, 8}},
        // OR binds its neighbours: пламя AND (золото OR цена:1) AND обычная.
        {"стихия:пламя тип:золото OR цена:1 редкость:обычная", {1}},
        // Stray and doubled operators, unclosed groups.
        {"OR цена:1", {1}},
        {"цена:1 OR", {1}},
        {"цена:1 OR OR цена:5", {1, 5}},
        {"(цена:1 OR цена:5", {1, 5}},
        {"цена:1) OR цена:5", {1, 5}},
        {"((((цена:5))))", {5}},
    });
}

TEST_F(Conditions, WordsAndConditionsMix) {
    expectCases(*index, {
        {"летает стихия:пламя", {1}},
        {"стихия:пламя летает", {1}},
        {"летает OR воет", {1, 3, 6}},
        {"летает -стихия:пламя", {3}},
        {"-летает стихия:волна", {4, 6, 8}},
        {"(летает OR воет) жизнь>5", {3, 6}},
        {"врага -ранит", {4}},
        {"врага (ранит OR горы) -цена:5", {2, 4}},
        {"врага OR цена:1", {1, 2, 4, 5}},
        {"летает OR -цена<=3", {1, 3, 5, 6, 8}},
        {"-летает OR -врага", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"-врага -цена:1", {3, 6, 7, 8}},
        {"\"ранит врага\" OR летает", {1, 2, 3, 5}},
        {"лет* жизнь<5", {1}},
        {"имя:волк", {6}},
        {"имя:(волк OR искра)", {1, 6}},
        {"имя:волк OR имя:искра", {1, 6}},
        {"текст:(ранит -пеплом)", {5}},
    });
}

TEST_F(Conditions, ASpaceAfterTheColonStillLimitsToTheField) {
    expectCases(*index, {
        {"имя: волк", {6}},
        {"имя:   \"призрачный волк\"", {6}},
        {"текст: луну", {6}},
        {"имя: волк OR имя: искра", {1, 6}},
        {"стихия: пламя", {1, 2, 5, 7}},
        {"цена: 3", {2, 3, 7}},
        {"цена<= 3", {1, 2, 3, 4, 7}},
        {"набор: \"пепельные берега\"", {3, 5}},
        {"стихия: (пламя OR волна) цена: 1", {1}},
        // Nothing after the colon: the field is dropped, the next term
        // stands by itself.
        {"имя: -летает", {2, 4, 5, 6, 7, 8}},
        {"имя: стихия:волна", {3, 4, 6, 8}},
        {"стихия: OR цена:1", {1}},
    });
    // Each with a space finds what it finds without one.
    for (const char* pair : {"имя:волк|имя: волк", "текст:луну|текст:  луну", "стихия:волна|стихия: волна",
                             "жизнь>5|жизнь> 5", "редкость:\"редкая\"|редкость: \"редкая\""}) {
        const std::string both(pair);
        const std::string without = both.substr(0, both.find('|')), with = both.substr(both.find('|') + 1);
        EXPECT_EQ(index->Find(with), index->Find(without)) << with;
    }
}

// A query with what it finds and the parts of it not understood (a note
// exactly when there are some).
struct NoteCase {
    const char* query;
    std::optional<Keys> found;
    std::vector<search::NotUnderstood> parts;
};

void expectNoteCases(search::SearchIndex& index, const std::vector<NoteCase>& cases) {
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.query);
        search::SearchIndex::Result result;
        ASSERT_NO_THROW(result = index.Search(c.query));
        EXPECT_EQ(result.keys, c.found);
        EXPECT_EQ(result.notUnderstood, c.parts);
        EXPECT_EQ(result.Note().empty(), c.parts.empty());
    }
}

TEST_F(Conditions, PartsNotUnderstoodAreNamedAndTheRestRuns) {
    const std::vector<NoteCase> cases = {
        {"цвет:красный", Keys{}, {{Why::UnknownField, "цвет:"}}},
        {"цвет:красный летает", Keys{1, 3}, {{Why::UnknownField, "цвет:"}}},
        {"ЦВЕТ:красный летает", Keys{1, 3}, {{Why::UnknownField, "ЦВЕТ:"}}},
        {"цвет: красный летает", Keys{1, 3}, {{Why::UnknownField, "цвет:"}}},
        {"летает цвет:\"ярко красный\"", Keys{1, 3}, {{Why::UnknownField, "цвет:"}}},
        {"летает -цвет:(красный OR синий)", Keys{1, 3}, {{Why::UnknownField, "цвет:"}}},
        {"сила>=3 стихия:волна", Keys{3, 4, 6, 8}, {{Why::UnknownField, "сила>="}}},
        {"цвет:красный цвет:синий", Keys{}, {{Why::UnknownField, "цвет:"}}},
        {"сила>3 цвет:синий", Keys{}, {{Why::UnknownField, "сила>"}, {Why::UnknownField, "цвет:"}}},
        // A comparison on a field without numbers.
        {"стихия>3 летает", Keys{1, 3}, {{Why::NoNumbers, "стихия>3"}}},
        {"герой<=1", Keys{}, {{Why::NoNumbers, "герой<=1"}}},
        {"имя<2 OR цена:1", Keys{1}, {{Why::NoNumbers, "имя<2"}}},
        {"тип>\"золото\"", Keys{}, {{Why::NoNumbers, "тип>\"золото\""}}},
        // A number field whose value is no number.
        {"цена:много", Keys{}, {{Why::NotANumber, "цена:много"}}},
        {"жизнь>пять ходы:2", Keys{1}, {{Why::NotANumber, "жизнь>пять"}}},
        {"цена:3;DROP", Keys{}, {{Why::NotANumber, "цена:3;DROP"}}},
        {"цена:\"3\"", Keys{}, {{Why::NotANumber, "цена:\"3\""}}},
        {"цена:(3 OR много)", Keys{2, 3, 7}, {{Why::NotANumber, "цена:много"}}},
        // Not a field: a Russian word and a colon at the end, a Latin word
        // or digits before a colon stay text, and say nothing.
        {"летает:", Keys{1, 3}, {}},
        {"name:летает", Keys{}, {}},            // the two words, in a row
        {"x:y", Keys{}, {}},
        {"12:30", Keys{}, {}},
        // A field without a value is dropped silently.
        {"стихия:", std::nullopt, {}},
        {"цена<", std::nullopt, {}},
        {"цена: ", std::nullopt, {}},
        {"летает жизнь>", Keys{1, 3}, {}},
    };
    expectNoteCases(*index, cases);
}

// A set of cards the program gives by name (the cards that still fit the
// deck): combined with words and conditions as any condition is, its
// cards that the index does not hold left out; an unknown set, or none
// given at all, is a part not understood and the rest runs.
TEST_F(Conditions, KeySetsTheProgramGivesCombineAsConditions) {
    std::vector<std::string> asked;
    index->SetKeySets([&asked](const search::QueryField& field, std::string_view value) -> std::optional<Keys> {
        asked.push_back(std::string(field.name) + ":" + std::string(value));
        if (value != "можно") return std::nullopt;
        return Keys{7, 2, 99, 5, 1, 2};  // any order, repeats, a card the index lacks
    });
    const std::vector<NoteCase> cases = {
        {"колода:можно", Keys{1, 2, 5, 7}, {}},
        {"КОЛОДА:Можно", Keys{1, 2, 5, 7}, {}},
        {"колода: можно", Keys{1, 2, 5, 7}, {}},
        {"-колода:можно", Keys{3, 4, 6, 8}, {}},
        {"колода:можно тип:золото", Keys{2, 5, 7}, {}},
        {"колода:можно ранит", Keys{2, 5}, {}},
        {"колода:можно -(ранит OR цена:1)", Keys{7}, {}},
        {"колода:можно OR герой:чародей", Keys{1, 2, 5, 6, 7}, {}},
        {"(колода:можно жизнь>4) OR цена:2", Keys{2, 4}, {}},
        {"колода:всё", Keys{}, {{Why::UnknownSet, "колода:всё"}}},
        {"колода:всё летает", Keys{1, 3}, {{Why::UnknownSet, "колода:всё"}}},
        {"летает (колода:всё)", Keys{1, 3}, {{Why::UnknownSet, "колода:всё"}}},
        {"колода>3 летает", Keys{1, 3}, {{Why::NoNumbers, "колода>3"}}},
    };
    expectNoteCases(*index, cases);
    EXPECT_EQ(asked.front(), "колода:можно");
    EXPECT_EQ(search::NoteOf({{Why::UnknownSet, "колода:всё"}}), "Не понимаю «колода:всё»: можно колода:можно.");
    // Where the program gives no sets (no deck is built there).
    index->SetKeySets(nullptr);
    const search::SearchIndex::Result without = index->Search("колода:можно летает");
    EXPECT_EQ(without.keys, (Keys{1, 3}));
    ASSERT_EQ(without.notUnderstood, (std::vector<search::NotUnderstood>{{Why::NoSets, "колода:можно"}}));
    EXPECT_EQ(without.Note(), "Не понимаю «колода:можно»: колода собирается только в окне программы.");
}

TEST(QueryNote, SaysWhatWasNotUnderstoodAndWhatCanBeUsed) {
    EXPECT_EQ(search::NoteOf(search::Parse("цвет:красный").notUnderstood),
              "Не понимаю «цвет:». Можно: имя, текст, чаво, стихия, тип, сет, редкость, художник, местность, "
              "артефакт, герой, симбионт, бесплотный, цена, золото, серебро, жизнь, ходы.");
    EXPECT_EQ(search::NoteOf(search::Parse("сила>3 яд вес:2 мощь:1").notUnderstood),
              "Не понимаю «сила>», «вес:» и «мощь:». Можно: имя, текст, чаво, стихия, тип, сет, редкость, художник, "
              "местность, артефакт, герой, симбионт, бесплотный, цена, золото, серебро, жизнь, ходы.");
    EXPECT_EQ(search::NoteOf(search::Parse("стихия>3").notUnderstood),
              "Не понимаю «стихия>3»: сравнивать можно только числа — цена, золото, серебро, жизнь, ходы.");
    EXPECT_EQ(search::NoteOf(search::Parse("жизнь:много").notUnderstood),
              "Не понимаю «жизнь:много»: нужно число, например жизнь<=3.");
    EXPECT_EQ(search::NoteOf(search::Parse("цвет:x имя>1 цена:y").notUnderstood),
              "Не понимаю «цвет:». Можно: имя, текст, чаво, стихия, тип, сет, редкость, художник, местность, "
              "артефакт, герой, симбионт, бесплотный, цена, золото, серебро, жизнь, ходы. "
              "Не понимаю «имя>1»: сравнивать можно только числа — цена, золото, серебро, жизнь, ходы. "
              "Не понимаю «цена:y»: нужно число, например цена<=3.");
    EXPECT_EQ(search::NoteOf(search::Parse("стихия:пламя цена<=3 летает").notUnderstood), "");
}

TEST_F(Conditions, EngineSyntaxAndSqlInAValueAreOnlyAValue) {
    // Never an error, never SQL nor FTS5: the value's words against the
    // names, a number or a note.
    expectCases(*index, {
        {"стихия:\"пламя' OR 1=1 --\"", {}},     // "or" and "1" are in no element's name
        {"стихия:пламя'", {1, 2, 5, 7}},
        {"стихия:пламя');DROP TABLE card_values;--", {}},  // "drop", "table"... are words of no card
        {"стихия:%ламя", {}},                   // no LIKE: "ламя" begins no name
        {"стихия:_ламя", {}},
        {"стихия:[1,2]", {}},                   // no JSON: the words "1" and "2"
        {"стихия:1", {}},                       // a key is not a name
        {"стихия:NEAR", {}},
        {"художник:\"NEAR(анна сорокин)\"", {}},
        {"художник:анна*", {1, 4, 7}},
        {"художник:\"анна\"*", {1, 4, 7}},
        {"стихия:{Elem}", {}},
        {"стихия:card_values", {}},
        {"стихия:json_each", {}},
        {"набор:\"\"\"\" летает", {1, 3}},        // empty values: dropped
        {"стихия:^пламя", {1, 2, 5, 7}},
        {"стихия:пламя;", {1, 2, 5, 7}},
        {"цена:3 OR 1=1", {2, 3, 7}},
        {"стихия:(NEAR OR пламя)", {1, 2, 5, 7}},
    });
    // The tables are still whole afterwards.
    EXPECT_EQ(index->Find("стихия:пламя"), (Keys{1, 2, 5, 7}));
    EXPECT_EQ(index->Find("цена:3"), (Keys{2, 3, 7}));
}

// A tree as text: words w(text), conditions as typed, groups AND(...) and
// OR(...), "-" before a negated node.
std::string tree(const search::Node& node) {
    std::string out = node.negated ? "-" : "";
    switch (node.kind) {
    case search::Node::Kind::Words: {
        const char* fields[] = {"", "имя:", "текст:", "чаво:", "автор:"};
        out += "w(" + std::string(fields[static_cast<int>(node.term.field)]) + node.term.text +
               (node.term.prefix ? "*" : "") + ")";
        break;
    }
    case search::Node::Kind::Condition: out += "c(" + node.typed + ")"; break;
    case search::Node::Kind::All:
    case search::Node::Kind::Either:
        out += node.kind == search::Node::Kind::All ? "AND(" : "OR(";
        for (std::size_t i = 0; i < node.children.size(); ++i) out += (i ? ", " : "") + tree(node.children[i]);
        out += ")";
        break;
    }
    return out;
}

TEST(QueryParser, TreesOfQueries) {
    struct TreeCase {
        const char* query;
        const char* tree;
    };
    const std::vector<TreeCase> cases = {
        {"a b", "AND(w(a), w(b))"},
        {"a OR b", "AND(OR(w(a), w(b)))"},
        {"a b OR c d", "AND(w(a), OR(w(b), w(c)), w(d))"},
        {"a OR b OR c", "AND(OR(w(a), w(b), w(c)))"},
        {"(a b) OR (c d)", "AND(OR(AND(w(a), w(b)), AND(w(c), w(d))))"},
        {"-a OR b", "AND(OR(-w(a), w(b)))"},
        {"-(a OR b) c", "AND(-OR(w(a), w(b)), w(c))"},
        {"--a", "AND(-w(-a))"},
        {"стихия:пламя -цена<=3", "AND(c(стихия:пламя), -c(цена<=3))"},
        {"стихия: пламя", "AND(c(стихия: пламя))"},
        {"стихия:(пламя OR ветер)", "AND(OR(c(стихия:пламя), c(стихия:ветер)))"},
        {"имя:(a текст:b)", "AND(AND(w(имя:a), w(текст:b)))"},
        {"имя: a b", "AND(w(имя:a), w(b))"},
        {"имя: \"a b\"*", "AND(w(имя:a b*))"},
        {"NEAR(a b)", "AND(w(NEAR), AND(w(a), w(b)))"},
        {"a (", "AND(w(a))"},
        {") a )", "AND(w(a))"},
        {"OR", "AND()"},
        {"\"a OR b\"", "AND(w(a OR b))"},
        {"-OR", "AND(-w(OR))"},
        {"a-b", "AND(w(a-b))"},
    };
    for (const TreeCase& c : cases) EXPECT_EQ(tree(search::Parse(c.query).root), c.tree) << c.query;
}

TEST_F(Conditions, DeepAndBrokenNestingParsesAndSearchesWithoutFailing) {
    std::string deep, ors;
    for (int i = 0; i < 100000; ++i) deep += "(-";
    for (int i = 0; i < 30000; ++i) ors += "OR ";
    const std::vector<std::string> inputs = {
        std::string(100000, '('), std::string(100000, ')'), deep + "цена:1", "стихия:" + std::string(100000, '('),
        "цвет:" + std::string(100000, '('), std::string(50000, '-') + "(", ors, ors + "цена:1"};
    for (const std::string& input : inputs) {
        ASSERT_NO_THROW(search::Parse(input));
        ASSERT_NO_THROW(index->Search(input));
    }
    // Nested as deep as a player would: still groups.
    EXPECT_EQ(index->Find("((((((((цена:1 OR цена:5))))))))"), (Keys{1, 5}));
    // More conditions than the engine takes in one statement.
    std::string many, either, negated;
    for (int i = 0; i < 3000; ++i) {
        many += "цена<=" + std::to_string(i + 1) + " стихия:пламя ";
        either += "цена:" + std::to_string(i + 5) + " OR ";
        negated += "-цена:" + std::to_string(i + 2) + " ";
    }
    EXPECT_EQ(index->Find(many), (Keys{1}));
    EXPECT_EQ(index->Find(either + "цена:1"), (Keys{1, 5}));
    EXPECT_EQ(index->Find(negated), (Keys{1, 8}));
    EXPECT_EQ(index->Find("(" + either + "цена:1) (" + many + ")"), (Keys{1}));
    std::string words;
    for (int i = 0; i < 3000; ++i) words += "слово" + std::to_string(i) + " OR -(летает " + std::to_string(i) + ") OR ";
    EXPECT_NO_THROW(index->Find(words + "воет"));
    EXPECT_EQ(index->Find("(" + words + "воет) -летает"), (Keys{2, 4, 5, 6, 7, 8}));
}

TEST(QueryParser, TheFlatTermsMarkConditionsAndNegationsUnderGroups) {
    using search::Field;
    using search::Term;
    const std::vector<Term> terms = search::ParseQuery("яд -(огонь OR стихия:пламя) -(-лёд) цена<=3");
    const std::vector<Term> expected = {
        {Field::Any, false, false, false, "яд"},
        {Field::Any, true, false, false, "огонь"},
        {Field::Any, true, false, false, "стихия:пламя", true},
        {Field::Any, false, false, false, "лёд"},
        {Field::Any, false, false, false, "цена<=3", true},
    };
    EXPECT_EQ(terms, expected);
}

TEST_F(Conditions, FlatTermsWithConditionsFindAllOfThem) {
    // As a page's highlighting gets them: the conditions are searched
    // too, and they highlight nothing.
    const std::vector<search::Term> terms = search::ParseQuery("летает -стихия:пламя");
    EXPECT_EQ(index->Find(terms), Keys{3});
    const search::SearchIndex::Highlight h = index->MatchedForms(search::ParseQuery("стихия:пламя цена:3 летает"));
    EXPECT_TRUE(h.words.count("летает"));
    EXPECT_FALSE(h.words.count("пламя"));
}

TEST_F(Conditions, TheHelpHasAnExampleOfEachForm) {
    const std::string help = search::QueryHelp();
    for (const char* example : {"летающий яд", "\"наносит ранение\"", "пламе*", "имя:", "текст:", "чаво:",
                                "стихия:пламя", "тип:", "сет:", "набор:", "редкость:", "художник:", "автор:",
                                "местность:", "артефакт:", "герой:", "симбионт:", "бесплотный:", "цена:3", "золото<=3",
                                "серебро<", "жизнь>5", "ходы>=", "-яд", "OR", "ИЛИ", "(", "да", "нет"}) {
        EXPECT_NE(help.find(example), std::string::npos) << example;
    }
    // Every example of the help runs without a note.
    for (const char* example : {"стихия:плам", "тип:золото", "сет:пробуждение", "редкость:легендарная",
                                "художник:ракитин", "местность:лес", "артефакт:да", "герой:нет", "симбионт:наездник",
                                "бесплотный:да", "цена:3", "золото<=3", "серебро<2", "жизнь>5", "ходы>=2",
                                "-стихия:пламя", "полёт OR уклонение", "стихия:пламя (полёт OR уклонение)"}) {
        EXPECT_TRUE(search::Parse(example).notUnderstood.empty()) << example;
        EXPECT_NO_THROW(index->Search(example)) << example;
    }
}

}  // namespace
