#pragma once
// The data module: the connection to the card database, its fifteen
// queries and their data sources, with the SQL each query holds when the
// module is created.
//
// Creating the module opens the connection (read-only, "MyRald.mdb" in the
// current folder unless told otherwise) and then fourteen queries, in the
// order they are declared here; ADOCommon stays closed and empty.  The
// module lives as long as the program; nothing is ever written.

#include <string>

#include "platform/Dataset.h"

namespace data {

// The texts of the card list query; the deferred start-up of the main
// window writes lines 0 and 1 again from these.
namespace cardsql {
// Line 0 as the module creates it, and (with a trailing blank) as the
// start-up writes it.
extern const std::string kSelectList;
// Line 1: the FROM text joining the thirteen tables, ending in one blank.
extern const std::string kFromText;
// Line 3 as the module creates it.
extern const std::string kCreationOrder;
// The query of the database's edition label (the Common row with index 1).
extern const std::string kEditionLabel;
}  // namespace cardsql

class CardData {
public:
    explicit CardData(const std::string& databaseFile = "MyRald.mdb");
    CardData(const CardData&) = delete;
    CardData& operator=(const CardData&) = delete;

    // The database's edition label, which the main window's title shows:
    // the text of the Common row with index 1, empty when there is none.
    // Read through ADOCommon, which is left closed.
    std::string EditionLabel();

    db::Connection ADOConnection1;

    // Declared in the order of creation and opening.  Each data source is
    // declared after its query, so it is destroyed first.
    db::Query ADOFAQ{ADOConnection1};
    db::Query ADOGlobal{ADOConnection1};
    db::Query ADOElem{ADOConnection1};
    db::Query ADOSet{ADOConnection1};
    db::Query ADORar{ADOConnection1};
    db::Query ADOType{ADOConnection1};
    db::Query ADOGold{ADOConnection1};
    db::Query ADOSilver{ADOConnection1};
    db::Query ADOAut{ADOConnection1};
    db::Query ADOArea{ADOConnection1};
    db::Query ADOArtef{ADOConnection1};
    db::Query ADOGhost{ADOConnection1};
    db::Query ADOSymb{ADOConnection1};
    db::Query ADOHero{ADOConnection1};
    db::Query ADOCommon{ADOConnection1};

    db::DataSource DSFAQ{ADOFAQ};
    db::DataSource DSGlobal{ADOGlobal};
    db::DataSource DSElem{ADOElem};
    db::DataSource DSSet{ADOSet};
    db::DataSource DSRar{ADORar};
    db::DataSource DSType{ADOType};
    db::DataSource DSGold{ADOGold};
    db::DataSource DSSilver{ADOSilver};
    db::DataSource DSAut{ADOAut};
    db::DataSource DSArea{ADOArea, true};
    db::DataSource DSArtef{ADOArtef, true};
    db::DataSource DSGhost{ADOGhost, true};
    db::DataSource DSSymb{ADOSymb, true};
    db::DataSource DSHero{ADOHero, true};
    db::DataSource DSCommon{ADOCommon, true};
};

}  // namespace data
