#pragma once
// The data module: the connection to the card database, its fifteen
// queries and their data sources, with the SQL each query holds when the
// module is created.
//
// Creating the module opens the connection (read-only, "MyRald.mdb" in the
// current folder unless told otherwise) and then fourteen queries: the FAQ,
// the card list, and the lookup of each filter attribute in the order of
// its opening place (FilterAttributes.h); ADOCommon stays closed and empty.
// The module lives as long as the program; nothing is ever written.

#include <array>
#include <memory>
#include <filesystem>
#include <string>

#include "data/FilterAttributes.h"
#include "platform/Dataset.h"

namespace data {

// The texts of the card list query; the deferred start-up of the main
// window writes lines 0 and 1 again from these.
namespace cardsql {
// Line 0 as the module creates it, and (with a trailing blank) as the
// start-up writes it.
extern const cp1251::Text kSelectList;
// Line 1: the FROM text joining the thirteen tables, ending in one blank.
extern const cp1251::Text kFromText;
// Line 3 as the module creates it.
extern const cp1251::Text kCreationOrder;
// The query of the database's edition label (the Common row with index 1).
extern const cp1251::Text kEditionLabel;
}  // namespace cardsql

class CardData {
public:
    explicit CardData(const std::filesystem::path& databaseFile = "MyRald.mdb");
    CardData(const CardData&) = delete;
    CardData& operator=(const CardData&) = delete;

    // The database's edition label, which the main window's title shows:
    // the text of the Common row with index 1, empty when there is none.
    // Read through ADOCommon, which is left closed.
    cp1251::Text EditionLabel();
    // The lookup of a filter attribute (the values its grid shows) and its
    // data source.
    db::Query& Lookup(Attribute attribute) const { return *lookups_[static_cast<size_t>(Index(attribute))]; }
    db::DataSource& LookupSource(Attribute attribute) const {
        return *lookupSources_[static_cast<size_t>(Index(attribute))];
    }

    db::Connection ADOConnection1;

    // Declared in the order of creation and opening, the lookups between
    // the card list and ADOCommon.  Each data source is declared after its
    // query, so it is destroyed first.
    db::Query ADOFAQ{ADOConnection1};
    db::Query ADOGlobal{ADOConnection1};

private:
    using Lookups = std::array<std::unique_ptr<db::Query>, kAttributeCount>;
    using LookupSources = std::array<std::unique_ptr<db::DataSource>, kAttributeCount>;
    static Lookups makeLookups(db::Connection& connection);
    static LookupSources makeLookupSources(const Lookups& lookups);

    // By attribute; made in the order of their opening places.
    Lookups lookups_;

public:
    db::Query ADOCommon{ADOConnection1};

    db::DataSource DSFAQ{ADOFAQ};
    db::DataSource DSGlobal{ADOGlobal};

private:
    LookupSources lookupSources_;

public:
    db::DataSource DSCommon{ADOCommon, true};
};

}  // namespace data
