// The import runs in a child process: whatever the importer does (crash,
// hang, spin, eat memory, flood its output, fail without a word, not
// start), Open ends in bounded time with a clear Russian error naming the
// file, the program lives on and the temporary folder is gone.  A stand-in
// importer (StandInImporter.cpp) does each of these on purpose.

#include <gtest/gtest.h>

#include "JetFiles.h"
#include "TestSupport.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;
namespace fs = std::filesystem;

// The least the connection takes for a Jet file: the signature, the format
// byte of Jet 4, and three pages.
std::string jetLookalike() {
    std::string bytes(3 * 4096, '\0');
    bytes.replace(0, 20, std::string("\x00\x01\x00\x00Standard Jet DB\x00\x01", 20));
    return bytes;
}

TEST(Containment, EveryWayTheImporterCanEndIsAClearError) {
    testing_support::TempDir dir;
    testing_support::TempDir temporary;
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string previousTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", temporary.path().c_str(), 1);

    struct Case {
        const char* name;  // tells the stand-in what to do
        const char* expected;
        // Short where the time limit is what ends the child; ample where
        // something else must end it first.
        std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
        std::string program = RALDORIA_STAND_IN_IMPORTER;
    } cases[] = {
        {"crash.mdb", "программа чтения файлов Jet аварийно завершилась (сигнал SIGSEGV): файл, вероятно, повреждён"},
        {"hang.mdb", "чтение файла не закончилось за 1 с и было прервано", std::chrono::seconds(1)},
        {"spin.mdb", "чтение файла не закончилось за 1,5 с и было прервано", std::chrono::milliseconds(1500)},
        {"hog.mdb", "для чтения файла не хватило памяти (предел 128 МБ)"},
        {"chatter.mdb", "файл повреждён: последняя строка"},
        {"silent.mdb", "программа чтения файлов Jet завершилась с кодом 5, не сказав почему"},
        {"idle.mdb", "программа чтения файлов Jet закончила работу, не записав копию базы данных"},
        {"absent.mdb", "не удалось запустить программу чтения файлов Jet", std::chrono::seconds(30),
         dir.file("no-such-importer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        testing_support::writeFile(path, jetLookalike());
        db::Connection connection;
        connection.DataSource = path;
        connection.JetSettings.program = c.program;
        connection.JetSettings.timeLimit = c.timeLimit;
        connection.JetSettings.memoryLimit = 128ull << 20;
        jet_testing::expectOpenFails(connection, path, c.expected);
        EXPECT_TRUE(fs::is_empty(temporary.path()));
    }
    if (oldTmp)
        setenv("TMPDIR", previousTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
