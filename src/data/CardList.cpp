/*
 * Turns the filter state into the card list query: lookup rows become SQL literals, the literals
 * one IN-list per attribute, and the lists one WHERE line, with which ADOGlobal is reopened.
 * SetupFilterSets has to run before ComposeInitialList, since a fresh CSet holds null pointers.
 * Sets are passed by value, but their pointers lead to the shared inLists, so writes through a
 * copy reach WhereLine.
 */
#include "data/CardList.h"

#include "data/CardData.h"
#include "data/SortOrder.h"

namespace data {

cp1251::Text SqlKeyLiteral(const db::Field& key) {
    // Numbers are rendered by the dataset layer itself (digits, sign,
    // point, exponent), so they cannot carry SQL; they stay bare so that
    // they compare as numbers.
    const cp1251::Text value = key.AsString();
    if (key.DataType() == db::FieldType::Integer) return value;
    // A float whose text has any other character, such as inf, falls through and is quoted.
    if (key.DataType() == db::FieldType::Float && value.View().find_first_not_of("0123456789.-+e") == std::string_view::npos)
        return value;
    cp1251::Text literal = "'";
    for (char c : value) {
        literal += c;
        // Inside an SQL text literal a doubled quote stands for one quote; a single one would end
        // the literal early.
        if (c == '\'') literal += '\'';
    }
    literal += '\'';
    return literal;
}

cp1251::Text WhereLine(const InLists& inLists) {
    auto inList = [&inLists](const FilterAttribute& attribute) {
        return cp1251::Text::FromAscii(attribute.keyColumn) + " in " + inLists[static_cast<size_t>(Index(attribute.id))];
    };
    // The one clause of the attributes of a card type: each admits the
    // cards of its type.
    auto cardTypeClause = [&inList] {
        cp1251::Text alternatives;
        for (Attribute id : ClauseOrder())
            if (const FilterAttribute& typed = AttributeRow(id); typed.cardType)
                alternatives += (alternatives.empty() ? cp1251::Text("(") : cp1251::Text(" OR (")) +
                                cp1251::Text::FromAscii(typed.cardType) + " AND " + inList(typed) + ")";
        // The outer parentheses keep the ORs together; without them the neighbouring AND clauses
        // would bind to single alternatives only.
        return "(" + alternatives + ")";
    };
    cp1251::Text where;
    bool cardTypeClauseDone = false;
    for (Attribute id : ClauseOrder()) {
        const FilterAttribute& attribute = AttributeRow(id);
        // Gold, at clause place 4, has already written the alternatives of both costs, so Silver
        // at place 5 is skipped. A second clause would only repeat the first.
        if (attribute.cardType && cardTypeClauseDone) continue;
        where += where.empty() ? cp1251::Ascii("WHERE ") : cp1251::Ascii(" AND ");
        if (attribute.cardType) {
            where += cardTypeClause();
            cardTypeClauseDone = true;
        } else {
            where += inList(attribute);
        }
    }
    return where;
}

CardList::CardList(CardData& dataModule) : dataModule_(dataModule) {}

void CardList::SetupFilterSets(const std::array<BlockedList*, kDimensions>& boxes,
                               const std::function<void()>& enableTimer) {
    for (const FilterAttribute& attribute : kFilterAttributes) {
        const auto at = static_cast<size_t>(Index(attribute.id));
        // The lookup query is the data source's own data set.
        db::Query& lookup = dataModule_.LookupSource(attribute.id).DataSet();
        // Stores the address of this object's own list, so the sets of a copied CardList would
        // still write to the original's lists.
        filterSets[at].Setup(&lookup, attribute.keyColumn, attribute.nameColumn, &inLists[at], boxes[at], &lookup);
    }
    if (enableTimer) enableTimer();
}

void CardList::ResetClauses() {
    sqlSelect = cardsql::kSelectList + " ";
    sqlFrom = cardsql::kFromText;
    sqlWhere.clear();
    sqlOrder = OrderByLine(SortField::Name, SortDirection::Ascending);
}

void CardList::BuildInList(CSet set) {
    cp1251::Text& list = *set.inList;
    // NULL matches no key, yet it lets each row add ",key" without a first-row case and keeps the
    // list valid for an empty lookup: (NULL).
    list = "(NULL";
    set.dataSet->First();
    while (!set.dataSet->Eof()) {
        list += ",";
        list += SqlKeyLiteral(set.dataSet->FieldByName(set.keyField));
        set.dataSet->Next();
    }
    list += ")";
}

void CardList::ComposeCardQuery() {
    sqlWhere = WhereLine(inLists);

    db::Query& cards = dataModule_.ADOGlobal;
    cards.Close();
    cards.SQL.Set(0, sqlSelect);
    cards.SQL.Set(1, sqlFrom);
    cards.SQL.Set(2, sqlWhere);
    cards.SQL.Set(3, sqlOrder);
    cards.Open();
}

void CardList::ComposeInitialList() {
    ResetClauses();
    // Every list must be filled before composing: an empty one would leave "elem_index in " with
    // nothing after it.
    for (int i = 0; i < kDimensions; ++i) BuildInList(filterSets[i]);
    ComposeCardQuery();
}

}  // namespace data
