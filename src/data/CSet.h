#pragma once
// One filter dimension of the card list: its lookup, key and name columns,
// the IN-list it rewrites and the list of its blocked values.

#include <memory>
#include <string>

#include "platform/Cp1251.h"

#include "platform/Dataset.h"

namespace data {

// The key attached to one entry of a list of blocked values: the key as a
// whole number (0 when it is none), and its exact value as the SQL literal
// of an IN-list (SqlKeyLiteral), which unblocking puts back, so that a key
// such as 2.5 or a text comes back as it was.
struct CFilter {
    int keyValue = 0;
    cp1251::Text key;
};

// A list of blocked values, as the filter window shows it: entries of a
// text and an owned CFilter, in the order they were blocked.
class BlockedList {
public:
    virtual ~BlockedList() = default;
    virtual void Append(const cp1251::Text& text, std::unique_ptr<CFilter> filter) = 0;
    // -1 when no entry is selected.
    virtual int SelectedIndex() const = 0;
    virtual CFilter& FilterAt(int index) const = 0;
    // Removes the selected entry and hands back its CFilter.
    virtual std::unique_ptr<CFilter> TakeSelected() = 0;
};

struct CSet {
    db::Query* dataSet = nullptr;      // the lookup, as its data source hands it out
    std::string_view keyField;         // the lookup's key column (a name of the program's, ASCII)
    std::string_view nameField;        // the lookup's display column
    cp1251::Text* inList = nullptr;    // one of the main window's twelve IN-lists
    BlockedList* blockedBox = nullptr; // the dimension's list of blocked values
    db::Query* lookupQuery = nullptr;  // the query whose WHERE line is rewritten

    void Setup(db::Query* dataSet_, std::string_view keyField_, std::string_view nameField_, cp1251::Text* inList_,
               BlockedList* blockedBox_, db::Query* lookupQuery_) {
        dataSet = dataSet_;
        keyField = keyField_;
        nameField = nameField_;
        inList = inList_;
        blockedBox = blockedBox_;
        lookupQuery = lookupQuery_;
    }
};

}  // namespace data
