// The deck's card catalogue read from a card database: every card, also
// those the card list leaves out, with missing lookups and costs read as
// none; names and sets matched as quick find matches them.

#include <gtest/gtest.h>

#include "../data/CardFixtures.h"
#include "decks/CardCatalog.h"
#include "platform/Dataset.h"

using cp1251::ru;

TEST(CardCatalogLoad, ReadsEveryCardOfTheDatabase) {
    testing_support::TempDir dir;
    db::Connection connection;
    connection.DataSource = fixtures::writeCardDatabase(dir, fixtures::kMembership);
    connection.Open();
    const decks::CardCatalog catalog = decks::LoadCardCatalog(connection);

    // Cards without Addit or Fulls rows, of type 3 or with a missing hero
    // are cards all the same.
    EXPECT_EQ(catalog.Cards().size(), 10u);
    ASSERT_TRUE(catalog.ByKey(4));
    EXPECT_FALSE(catalog.ByKey(4)->cost);  // no Fulls row
    EXPECT_FALSE(catalog.ByKey(9)->cost);  // NULL cost
    ASSERT_TRUE(catalog.ByKey(10)->cost);
    EXPECT_DOUBLE_EQ(*catalog.ByKey(10)->cost, 2.5);
    EXPECT_TRUE(catalog.ByKey(2)->gold());
    EXPECT_EQ(catalog.ByKey(2)->element, ru("Вода"));
    EXPECT_EQ(catalog.ByKey(5)->type, ru("Особая"));
    EXPECT_EQ(catalog.ByKey(8)->set, ru("Второй"));

    // One name in two sets: the earliest set without a set named.
    EXPECT_EQ(catalog.CardsNamed(ru("СТРАЖ")), 2);
    EXPECT_EQ(catalog.Find(ru("  страж ")), catalog.ByKey(7));
    EXPECT_EQ(catalog.Find(ru("Страж"), ru("второй")), catalog.ByKey(8));
    EXPECT_EQ(catalog.Find(ru("Страж"), ru("Третий")), nullptr);
    EXPECT_EQ(catalog.Find(ru("Без  дополнений")), catalog.ByKey(3));
}
