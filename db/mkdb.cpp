// Builds an SQLite card database from SQL files:  mkdb OUT.mdb FILE.sql...
// The files run in the given order inside one transaction; the result
// replaces OUT only when every statement succeeded and the foreign keys of
// the data hold.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool run(sqlite3* db, const std::string& sql, const std::string& where) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::cerr << "mkdb: " << where << ": " << (error ? error : "error") << '\n';
    sqlite3_free(error);
    return false;
}

// Every foreign key must find its row: the card list joins by them.
bool checkForeignKeys(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &statement, nullptr);
    bool ok = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ok = false;
        std::cerr << "mkdb: row " << sqlite3_column_int64(statement, 1) << " of "
                  << sqlite3_column_text(statement, 0) << " refers to a missing row of "
                  << sqlite3_column_text(statement, 2) << '\n';
    }
    sqlite3_finalize(statement);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: mkdb OUT.mdb FILE.sql...\n";
        return 2;
    }
    std::string out = argv[1];
    std::string temp = out + ".tmp";
    std::remove(temp.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::cerr << "mkdb: cannot create " << temp << '\n';
        return 1;
    }
    bool ok = run(db, "PRAGMA journal_mode=OFF; BEGIN", temp);
    for (int i = 2; ok && i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "mkdb: cannot read " << argv[i] << '\n';
            ok = false;
            break;
        }
        std::stringstream text;
        text << in.rdbuf();
        ok = run(db, text.str(), argv[i]);
    }
    ok = ok && checkForeignKeys(db) && run(db, "COMMIT; VACUUM", temp);
    sqlite3_close(db);
    if (!ok || std::rename(temp.c_str(), out.c_str()) != 0) {
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
