// A search over the card list: together with the blocks and every sort,
// the current card, and the list given back when the search ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardFixtures.h"
#include "SearchFixture.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "search/CardSearch.h"
#include "search/CardTexts.h"
#include "search/SearchIndex.h"
#include "search/WordForms.h"

namespace {

using data::Attribute;
using testing_support::ru;
using Listed = std::vector<cp1251::Text>;

struct Searched {
    Searched() : dm(fixtures::writeCardDatabase(dir, fixtures::kWordForms)), cards(dm), index(forms) {
        cards.SetupFilterSets({}, nullptr);
        cards.ComposeInitialList();
        search::ConnectionTableReader reader(dm.ADOConnection1);
        index.Add(search::ReadCardTexts(reader));
        dm.DSGlobal.OnDataChange = [this] { pages.push_back(current()); };
    }
    Listed listed() { return testing_support::columnValues(dm.ADOGlobal, "cards.card_index"); }
    cp1251::Text current() { return dm.ADOGlobal.FieldByName("cards.card_index").AsString(); }

    testing_support::TempDir dir;
    data::CardData dm;
    data::CardList cards;
    search::WordForms forms;
    search::SearchIndex index;
    Listed pages;  // the card view's navigations
};

// The list without a search, kept to the cards `found` holds.
Listed only(const Listed& all, const Listed& found) {
    Listed out;
    for (const cp1251::Text& k : all)
        if (std::find(found.begin(), found.end(), k) != found.end()) out.push_back(k);
    return out;
}

TEST(CardSearch, KeepsEachSortAndGivesBackTheListWhenItEnds) {
    Searched s;
    const char* orders[] = {
        "ORDER BY card_name ASC, card_nset ASC",  "ORDER BY card_name DESC, card_nset ASC",
        "ORDER BY type_index ASC, cost ASC, card_name ASC, card_nset ASC",
        "ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC",
        "ORDER BY life ASC, card_name ASC, card_nset ASC", "ORDER BY life DESC, card_name ASC, card_nset ASC",
        "ORDER BY move ASC, card_name ASC, card_nset ASC", "ORDER BY move DESC, card_name ASC, card_nset ASC",
    };
    for (const char* order : orders) {
        SCOPED_TRACE(order);
        s.cards.sqlOrder = testing_support::sql(order);
        s.cards.ComposeCardQuery();
        const Listed all = s.listed();
        ASSERT_EQ(all.size(), 6u);
        // Searched before the sort changes, and sorted while it is on.
        EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, "летают"), 2);
        s.cards.ComposeCardQuery();
        EXPECT_EQ(s.listed(), only(all, {"1", "4"}));
        search::EndCardSearch(s.dm.ADOGlobal);
        EXPECT_EQ(s.listed(), all);
    }
}

TEST(CardSearch, BothTheBlocksAndTheSearchHold) {
    Searched s;
    // Block element 2 (Топь) as the filter window's block does.
    s.cards.InList(Attribute::Element) = "(0,1)";
    s.cards.ComposeCardQuery();
    const Listed blocked = s.listed();
    EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, "врагов"), 0);  // cards 2 and 3 are of Топь
    EXPECT_EQ(s.listed(), Listed{});
    EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, "героя"), 1);
    EXPECT_EQ(s.listed(), Listed{"5"});
    // Unblock while the search is on: the narrowed list follows.
    s.cards.InList(Attribute::Element) = "(NULL,1,2)";
    s.cards.ComposeCardQuery();
    EXPECT_EQ(s.listed(), (Listed{"5", "2"}));  // Stormwing sorts before the Russian names
    s.cards.InList(Attribute::Element) = "(0,1)";
    s.cards.ComposeCardQuery();
    search::EndCardSearch(s.dm.ADOGlobal);
    EXPECT_EQ(s.listed(), blocked);
}

TEST(CardSearch, TheCurrentCardStaysIfItMatchesElseTheFirstMatchAndTheViewFollows) {
    Searched s;
    ASSERT_TRUE(s.dm.ADOGlobal.Locate("card_name", ru("Летающие"), true));
    s.pages.clear();
    EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, "летать"), 2);
    EXPECT_EQ(s.current(), "4");
    EXPECT_EQ(s.pages, Listed{"4"});
    EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, "врагов"), 2);
    EXPECT_EQ(s.current(), "2");  // Болотный герой, the first match by name
    EXPECT_EQ(s.pages.back(), "2");
    // Quick find acts on the narrowed list.
    EXPECT_FALSE(s.dm.ADOGlobal.Locate("card_name", ru("Летающие"), true));
    EXPECT_TRUE(s.dm.ADOGlobal.Locate("card_name", ru("Ёж"), true));
    EXPECT_EQ(s.current(), "3");
    // An empty query ends the search; the current card stays.
    EXPECT_EQ(search::SearchCardList(s.index, s.dm.ADOGlobal, " ,, "), std::nullopt);
    EXPECT_EQ(s.listed().size(), 6u);
}

}  // namespace
