// A loadable extension for the sqlite3 command: the program's RU_NOCASE
// collation (russian::compareUtf8, the same code the program sorts with),
// so that the command runs the card list's SQL text unchanged.
//   sqlite3 FILE  then  .load PATH/libru_nocase.so sqlite3_runocase_init

#include <sqlite3ext.h>

#include "platform/RussianText.h"

SQLITE_EXTENSION_INIT1

extern "C" int sqlite3_runocase_init(sqlite3* db, char**, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation(db, "RU_NOCASE", SQLITE_UTF8, nullptr, russian::collateUtf8);
}
