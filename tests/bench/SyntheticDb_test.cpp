// The benchmarks' synthetic card database: the same seed gives the same
// bytes and another seed other cards; the program's data module opens it
// and composes its whole list, with reprints and FAQ entries as described.

#include "SyntheticDb.h"

#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"

namespace {

synthetic::Summary write(const std::string& out, int cards, std::uint64_t seed) {
    synthetic::Options options;
    options.cards = cards;
    options.seed = seed;
    options.schemaFile = RALDORIA_SOURCE_DIR "/db/schema.sql";
    options.out = out;
    return synthetic::WriteSyntheticDatabase(options);
}

TEST(SyntheticDb, TheSeedAloneDecidesTheBytes) {
    testing_support::TempDir dir;
    write(dir.file("a.mdb"), 600, 5);
    write(dir.file("b.mdb"), 600, 5);
    write(dir.file("c.mdb"), 600, 6);
    const std::string a = testing_support::readFile(dir.file("a.mdb"));
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == testing_support::readFile(dir.file("b.mdb")));
    EXPECT_FALSE(a == testing_support::readFile(dir.file("c.mdb")));
}

TEST(SyntheticDb, TheProgramComposesEveryCard) {
    testing_support::TempDir dir;
    const synthetic::Summary summary = write(dir.file("MyRald.mdb"), 2000, 1);
    EXPECT_EQ(summary.cards, 2000);
    EXPECT_GT(summary.reprints, 0);
    EXPECT_GT(summary.cardsWithFaq, 2000 / 5);
    EXPECT_LT(summary.cardsWithFaq, 2000 / 2);

    data::CardData module(dir.file("MyRald.mdb"));
    data::CardList list(module);
    list.SetupFilterSets({}, nullptr);
    list.ComposeInitialList();
    db::Query& cards = module.ADOGlobal;
    EXPECT_EQ(cards.RecordCount(), 2000);
    EXPECT_EQ(module.ADOFAQ.RecordCount(), summary.faqEntries);
    std::set<cp1251::Text> names;
    for (cards.First(); !cards.Eof(); cards.Next()) {
        const cp1251::Text name = cards.FieldByName("card_name").AsString();
        EXPECT_FALSE(name.empty());
        names.insert(name);
    }
    // Reprints share a name with an earlier card (and invented names may
    // meet by chance); most names are still their own.
    EXPECT_LE(names.size(), 2000u - static_cast<size_t>(summary.reprints));
    EXPECT_GT(names.size(), 2000u * 3 / 4);
}

}  // namespace
