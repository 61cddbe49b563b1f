#pragma once
// Opening a Jet file: the parent's side of the import.  The file is read by
// raldoria-jet-import, a child process, into an SQLite file in a private
// temporary folder; the connection then opens that file read-only.  A
// damaged file may make the Jet reader crash, loop or eat memory: the child
// runs with a time limit (killed when it passes), a memory limit and a
// limit on the size of what it writes, so the program only ever sees an
// error.  No Qt and no libmdb here.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Cp1251.h"

namespace db {

// How the import runs.  Zero or empty means the default.
struct JetImportSettings {
    // The importer program; by default raldoria-jet-import beside the
    // running executable, or, for programs run from the build tree (tests,
    // the export at build time), the one the build made.
    std::string program;
    // Wall-clock time the import may take; by default 30 s and 2 s more
    // for every MiB of the file.
    std::chrono::milliseconds timeLimit{0};
    // Address space of the child, in bytes; by default 1 GiB and 32 times
    // the file's size.
    std::uint64_t memoryLimit = 0;
};

// The imported copy of one Jet file: a private folder (mode 0700, under
// $TMPDIR or /tmp) holding the SQLite file.  The folder and all in it are
// removed when the object dies.
class JetImport {
public:
    // Runs the import of `jetPath`.  Throws DatabaseError, in Windows-1251,
    // "Не удалось открыть базу данных <shownName>: <what is wrong>".
    static std::unique_ptr<JetImport> run(const std::string& jetPath, const cp1251::Text& shownName,
                                          const JetImportSettings& settings);
    ~JetImport();
    JetImport(const JetImport&) = delete;
    JetImport& operator=(const JetImport&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& sqlitePath() const { return sqlitePath_; }

private:
    JetImport() = default;
    std::string folder_;
    std::string sqlitePath_;
};

// The importer program run when the settings name none.  Throws
// DatabaseError when there is none to be found.
std::string defaultJetImporter();

}  // namespace db
