/*
 * Checks the two functions that prepare a statement's text before it reaches SQLite, working on
 * strings alone with no database opened. translateJetSql must return the statement with only
 * certain places rewritten, and the whole text is compared. splitOrderBy either cuts a final ORDER
 * BY off and returns the rest with its terms, or returns nothing. Each test runs through a table
 * of statements, so a new rule or exception is added as a row.
 */
#include "platform/JetSql.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Three rewrites are expected. The bare word index, a keyword in SQLite, gets quotes, but
// elem_index and reindexed do not. Terms of the outer ORDER BY get COLLATE RU_NOCASE, placed
// before ASC, DESC or LIMIT, unless they already name a collation. A column before IN gets a unary
// plus, which keeps SQLite from using an index for that term; it goes before the table name, as in
// +Cards.card_type. NOT IN and a literal before IN stay as they are.
TEST(JetSql, TranslatesOnlyWhatSqliteReadsDifferently) {
    struct Case {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT * FROM Common WHERE index=1", "SELECT * FROM Common WHERE \"index\"=1"},
        {"SELECT *\nFROM elements\nWHERE elem_index is not null\nORDER BY elem_name",
         "SELECT *\nFROM elements\nWHERE elem_index is not null\nORDER BY elem_name COLLATE RU_NOCASE"},
        {"ORDER BY card_name, card_nset", "ORDER BY card_name COLLATE RU_NOCASE, card_nset COLLATE RU_NOCASE"},
        {"ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC",
         "ORDER BY type_index COLLATE RU_NOCASE DESC, cost COLLATE RU_NOCASE DESC, card_name COLLATE RU_NOCASE ASC, "
         "card_nset COLLATE RU_NOCASE ASC"},
        {"ORDER BY cards.card_name;", "ORDER BY cards.card_name COLLATE RU_NOCASE;"},
        {"order by x collate binary", "order by x collate binary"},
        // literals and quoted names pass unchanged, and a sub-select's ORDER BY stays
        {"SELECT 'index ORDER BY a' FROM t WHERE n = 'it''s'", "SELECT 'index ORDER BY a' FROM t WHERE n = 'it''s'"},
        {"SELECT * FROM (SELECT a FROM t ORDER BY a) ORDER BY b", "SELECT * FROM (SELECT a FROM t ORDER BY a) ORDER BY b COLLATE RU_NOCASE"},
        {"SELECT [index] FROM t", "SELECT [index] FROM t"},
        {"SELECT reindexed FROM t", "SELECT reindexed FROM t"},
        {"SELECT distinct(cost) FROM Fulls", "SELECT distinct(cost) FROM Fulls"},
        {"ORDER BY a LIMIT 3", "ORDER BY a COLLATE RU_NOCASE LIMIT 3"},
        {"WHERE elem_index in (NULL,1) AND ((card_type=2 AND cost in (0,2)))",
         "WHERE +elem_index in (NULL,1) AND ((card_type=2 AND +cost in (0,2)))"},
        {"WHERE Cards.card_type IN (1) AND x NOT IN (2) AND 'a' in ('a')",
         "WHERE +Cards.card_type IN (1) AND x NOT IN (2) AND 'a' in ('a')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::translateJetSql(cp1251::Text::FromAscii(c.jet)), cp1251::Text::FromAscii(c.sqlite)) << c.jet;
}

// The ORDER BY the dataset layer sorts by itself: only names of columns,
// last in the statement; anything else stays with the engine.
TEST(JetSql, SplitsAnOrderByOfColumnNamesOnly) {
    // Refused statements are those where a sort by column name outside the engine could differ:
    // ORDER BY 1 means a position, 'a' is a constant, and LIMIT picks its rows after sorting.
    // UNION, DISTINCT and GROUP BY count only at the outer level, so a DISTINCT inside a
    // sub-select still allows the split.
    struct Case {
        const char* jet;
        bool split;
        // Everything before ORDER BY, including the space or line break in front of it. A closing
        // semicolon and the blanks around it are dropped.
        const char* body;
        std::vector<std::string> terms;  // "table.column" or "column", then " DESC" when descending
    } cases[] = {
        {"SELECT * FROM N\nORDER BY name, n DESC", true, "SELECT * FROM N\n", {"name", "n DESC"}},
        {"SELECT cards.*, FAQ.* FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index\nORDER BY cards.card_name;",
         true, "SELECT cards.*, FAQ.* FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index\n",
         {"cards.card_name"}},
        {"SELECT * FROM t ORDER BY [my col] ASC, \"t\".\"b\" desc ; ", true, "SELECT * FROM t ", {"my col", "t.b DESC"}},
        {"SELECT * FROM (SELECT a FROM t ORDER BY a) ORDER BY b", true, "SELECT * FROM (SELECT a FROM t ORDER BY a) ",
         {"b"}},
        {"SELECT * FROM t", false, "", {}},
        {"SELECT * FROM (SELECT a FROM t ORDER BY a)", false, "", {}},
        {"SELECT * FROM t ORDER BY 1", false, "", {}},
        {"SELECT * FROM t ORDER BY a + 1", false, "", {}},
        {"SELECT * FROM t ORDER BY +a", false, "", {}},
        {"SELECT * FROM t ORDER BY lower(a)", false, "", {}},
        {"SELECT * FROM t ORDER BY a COLLATE BINARY", false, "", {}},
        {"SELECT * FROM t ORDER BY a LIMIT 3", false, "", {}},
        {"SELECT * FROM t ORDER BY a NULLS FIRST", false, "", {}},
        {"SELECT * FROM t ORDER BY 'a'", false, "", {}},
        {"SELECT * FROM t ORDER BY ``", false, "", {}},
        {"SELECT * FROM t ORDER BY t.[]", false, "", {}},
        {"SELECT a FROM t UNION SELECT a FROM u ORDER BY a", false, "", {}},
        {"SELECT DISTINCT k, n FROM t ORDER BY k", false, "", {}},  // equal rows may come in another order
        {"SELECT k, count(*) FROM t GROUP BY k ORDER BY k", false, "", {}},
        {"SELECT * FROM (SELECT DISTINCT k FROM t) ORDER BY k", true, "SELECT * FROM (SELECT DISTINCT k FROM t) ", {"k"}},
        {"SELECT * FROM t ORDER BY a; SELECT 1", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        std::optional<db::OrderSplit> split = db::splitOrderBy(cp1251::Text::FromAscii(c.jet));
        // ASSERT ends the test on a mismatch, so past this line an empty result is an expected
        // refusal and the next line may skip it. The body and terms of such rows are never
        // compared.
        ASSERT_EQ(split.has_value(), c.split);
        if (!split) continue;
        EXPECT_EQ(split->body, cp1251::Text::FromAscii(c.body));
        std::vector<std::string> terms;
        // Writes each term back in the table's notation: table t, column b, descending gives "t.b
        // DESC". Brackets and quotes must already be gone from the names, an empty table adds no
        // dot, and ASC leaves no mark.
        for (const db::OrderTerm& t : split->terms)
            terms.push_back(((t.table.empty() ? cp1251::Text() : t.table + ".") + t.column +
                             (t.descending ? cp1251::Ascii(" DESC") : cp1251::Ascii(""))).Bytes());
        EXPECT_EQ(terms, c.terms);
    }
}

}  // namespace
