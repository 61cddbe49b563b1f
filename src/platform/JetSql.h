#pragma once
// Translation of the program's Jet SQL texts into SQLite's dialect.
//
// Only what SQLite reads differently is changed, nothing else:
//  - the column name `index`, a keyword in SQLite, is quoted:
//      SELECT * FROM Common WHERE index=1
//      -> SELECT * FROM Common WHERE "index"=1
//  - every term of the statement's ORDER BY sorts text as a Russian
//    reader expects (RU_NOCASE); numbers sort as before:
//      ORDER BY card_name DESC, card_nset ASC
//      -> ORDER BY card_name COLLATE RU_NOCASE DESC, card_nset COLLATE RU_NOCASE ASC
//  - a column tested with IN is written with a unary plus, which keeps
//    the engine from driving a many-table join from the value lists (the
//    lists then filter the scanned rows; the result is the same):
//      WHERE elem_index in (NULL,1,2) -> WHERE +elem_index in (NULL,1,2)
//    The plus drops the column's type affinity, so IN-list values must be
//    written in the column's own type (whole numbers and reals bare, texts
//    quoted).
// String literals and quoted names pass unchanged.  Texts are Windows-1251.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"

namespace db {

inline constexpr std::string_view kRussianCollation = "RU_NOCASE";

cp1251::Text translateJetSql(const cp1251::Text& jetSql);

// One term of an ORDER BY that names a column: "cards.card_name DESC" ->
// {"cards", "card_name", true}.  Names are unquoted; table may be empty.
struct OrderTerm {
    cp1251::Text table, column;
    bool descending = false;
};

// A statement whose ORDER BY comes last and only names columns, split into
// the statement without it and its terms, so that the dataset layer can
// sort the rows it has read itself (SQLite's sorter copies every column of
// every row; on a wide join that costs more than the join):
//   SELECT * FROM Cards WHERE x=1 ORDER BY card_name, Cards.card_nset DESC;
//   -> "SELECT * FROM Cards WHERE x=1 ", {{"", "card_name"}, {"Cards", "card_nset", desc}}
// Nothing for any other statement: no ORDER BY outside parentheses, a term
// that is an expression, a number or has a COLLATE, a LIMIT or OFFSET, a
// compound SELECT (UNION, INTERSECT, EXCEPT), anything but blanks and
// semicolons after the terms.
struct OrderSplit {
    cp1251::Text body;
    std::vector<OrderTerm> terms;
};
std::optional<OrderSplit> splitOrderBy(const cp1251::Text& jetSql);

}  // namespace db
