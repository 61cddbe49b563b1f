#pragma once
// The import of a Jet file (Jet 4, and Jet 3 as libmdb reads it) into a
// new SQLite file, table by table, value by value.
//
// Every user table (not the MSys* system tables) becomes a table of the
// same name with columns of the same names, in the file's column order.
// Whole numbers (Byte, Integer, Long Integer, a Numeric without decimals)
// are INTEGER; Single, Double, Currency and other Numerics REAL; Boolean
// INTEGER 0/1; Date/Time TEXT "YYYY-MM-DD HH:MM:SS"; Text, Memo and
// replication ids TEXT in UTF-8; OLE and binary BLOB.  NULL stays NULL
// and an empty text stays an empty text.  Columns carry no collation, so
// the texts compare and sort as in any SQLite file.
//
// libmdb reads the catalogue and walks the rows; the values are decoded
// here from the row bytes (see JetValues.h).  A damaged file can make
// libmdb crash or loop, so the program runs the import in a child process
// (raldoria-jet-import); this function itself only throws.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jet {

enum class Fault : std::uint8_t {
    Unreadable = 3,  // cannot be opened or is no Jet file libmdb knows
    Encrypted = 4,   // its pages do not decode
    Damaged = 5,     // the catalogue, a table or a value does not hold together
    Truncated = 6,   // it refers to pages past its end
    OutOfMemory = 7,
    Output = 8,      // the SQLite file could not be written
};

// What went wrong, in Russian (UTF-8), without the file's name: the caller
// names the file.  The fault doubles as the importer's exit status.
class ImportError : public std::runtime_error {
public:
    ImportError(Fault fault, const std::string& message) : std::runtime_error(message), fault_(fault) {}
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// Reads the Jet file at `jetPath` (opened read-only, never written) into a
// new SQLite file at `sqlitePath`, which must not exist yet.  Jet 3 texts
// are read in the code page named by MDB_JET3_CHARSET when it is set,
// otherwise in the code page the file records, otherwise Windows-1252.
void importFile(const std::string& jetPath, const std::string& sqlitePath);

}  // namespace jet
