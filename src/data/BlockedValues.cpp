#include "data/BlockedValues.h"

#include <memory>
#include <string>

namespace data {

namespace {

// Closes the lookup, gives it the WHERE line of the IN-list and opens it
// again; its other lines stay (the cost lookups keep their card type).
void reopenLookup(const CSet& set) {
    db::Query& lookup = *set.lookupQuery;
    lookup.Close();
    lookup.SQL.Set(2, "WHERE " + cp1251::Text::FromAscii(set.keyField) + " in " + *set.inList);
    lookup.Open();
}

}  // namespace

void BlockValue(CardList& cards, CSet set) {
    db::Query& lookup = *set.dataSet;
    // An empty grid has no current value to block; a closed lookup is the
    // dataset layer's error.
    if (lookup.RecNo() < 1) return;

    auto filter = std::make_unique<CFilter>();
    const int recNo = lookup.RecNo();
    const db::Field& current = lookup.FieldByName(set.keyField);
    // Keys are told apart by their exact value: a real cost 2.5 is not the
    // whole number 2, and a text key has no whole number at all.
    const cp1251::Text blocked = SqlKeyLiteral(current);
    filter->key = blocked;
    // The whole number stays as before where there is one (a text key that
    // is none keeps 0); only `key` decides what unblocking restores.
    try {
        filter->keyValue = current.AsInteger();
    } catch (const db::DatabaseError&) {
        filter->keyValue = 0;
    }
    set.blockedBox->Append(lookup.FieldByName(set.nameField).AsString(), std::move(filter));

    cp1251::Text& list = *set.inList;
    list = "(0";
    lookup.First();
    while (!lookup.Eof()) {
        cp1251::Text key = SqlKeyLiteral(lookup.FieldByName(set.keyField));
        if (key != blocked) {
            list += ",";
            list += key;
        }
        lookup.Next();
    }
    list += ")";

    reopenLookup(set);
    lookup.SetRecNo(recNo);  // clamped to the rows left
    cards.ComposeCardQuery();
}

void UnblockValue(CardList& cards, CSet set) {
    BlockedList& box = *set.blockedBox;
    const int selected = box.SelectedIndex();
    if (selected < 0) return;

    cp1251::Text& list = *set.inList;
    list = "(NULL";
    const CFilter& restored = box.FilterAt(selected);
    const cp1251::Text key = restored.key.empty() ? cp1251::Text::Number(restored.keyValue) : restored.key;
    db::Query& lookup = *set.dataSet;
    lookup.First();
    while (!lookup.Eof()) {
        list += ",";
        list += SqlKeyLiteral(lookup.FieldByName(set.keyField));
        lookup.Next();
    }
    list += "," + key + ")";

    reopenLookup(set);
    // The entry goes; its CFilter lives until the card list is recomposed.
    std::unique_ptr<CFilter> filter = box.TakeSelected();
    cards.ComposeCardQuery();
}

}  // namespace data
