// Opening the card database: the file is recognised by its first bytes,
// bad files give a clear error naming the file, and no file is changed.

#include <gtest/gtest.h>

#include <random>

#include "TestSupport.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;

// The fixed seed makes the bytes the same on each run, so a failing case can be repeated. Only the
// low eight bits of each draw are kept, and zero bytes may occur.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

TEST(Connection, BadFilesFailWithAClearMessageAndStayUnchanged) {
    testing_support::TempDir dir;
    const std::string good = dir.file("good.mdb");
    testing_support::writeDatabase(good, "CREATE TABLE t (a); INSERT INTO t VALUES (1);");
    // A real database supplies the start of the damaged cases: truncated.mdb keeps its first 1500
    // bytes and continues with noise, header-only.mdb stops after 100.
    const std::string goodBytes = testing_support::readFile(good);

    struct Case {
        const char* name;
        // A std::string, because the contents may hold zero bytes. The jet.mdb case passes its
        // length, 20 (4 + 15 + 1), since a plain literal would end at its leading zero.
        std::string bytes;     // what the file holds
        const char* expected;  // part of the message
    } cases[] = {
        {"empty.mdb", "", "Файл базы данных пуст"},
        {"random.mdb", randomBytes(4096, 7), "формат не распознан"},
        {"text.mdb", "just some text\n", "формат не распознан"},
        {"jet.mdb", std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + randomBytes(2000, 3), "файл обрезан"},
        {"truncated.mdb", goodBytes.substr(0, 1500) + randomBytes(3000, 5), "файл повреждён"},
        {"header-only.mdb", goodBytes.substr(0, 100), "файл повреждён"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        testing_support::writeFile(path, c.bytes);
        db::Connection connection;
        connection.DataSource = path;
        try {
            connection.Open();
            // A damaged SQLite file may open: then its first query fails.
            db::Query q(connection);
            q.SQL = {"SELECT * FROM t"};
            q.Open();
            // Records the failure without leaving the test, so the bytes are still compared and
            // the remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const db::DatabaseError& e) {
            const std::string message = e.Message().Bytes();
            EXPECT_NE(message.find(ru(c.expected).Bytes()), std::string::npos) << e.Message();
            EXPECT_NE(message.find(ru(c.name).Bytes()), std::string::npos) << e.Message();
        }
        // Checked whichever way the attempt ended, while the connection object still exists.
        EXPECT_EQ(testing_support::readFile(path), c.bytes);
    }
}

TEST(Connection, AMissingFileOrAFolderIsNamedInTheMessage) {
    testing_support::TempDir dir;
    // The first path lies in the fresh folder and is never created; the second is that folder
    // itself.
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir.file("MyRald.mdb"), "Не найден файл базы данных: "},
        {dir.path().string(), "Вместо файла базы данных найдена папка: "},
    };
    for (const auto& c : cases) {
        db::Connection connection;
        connection.DataSource = c.path;
        try {
            connection.Open();
            ADD_FAILURE() << c.path;
        } catch (const db::DatabaseError& e) {
            // The whole message is compared, so nothing may follow the path. The path is converted
            // from UTF-8 to the code page first.
            EXPECT_EQ(e.Message(), ru(c.expected) + cp1251::fromUtf8(c.path));
        }
        EXPECT_FALSE(connection.Connected());
    }
}

TEST(Connection, ABareNameIsLookedUpInTheCurrentFolder) {
    testing_support::TempDir dir;
    testing_support::writeDatabase(dir.file("MyRald.mdb"), "CREATE TABLE t (a); INSERT INTO t VALUES (42);");
    // The current folder belongs to the whole process, so it is remembered here and put back for
    // the tests that follow.
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    db::Connection connection;  // DataSource "MyRald.mdb"
    connection.Open();
    std::filesystem::current_path(previous);
    // Compared after the folder has been switched back: the path must still point to where the
    // file was found at Open.
    EXPECT_EQ(connection.FilePath(), dir.file("MyRald.mdb"));
    db::Query q(connection);
    q.SQL = {"SELECT a FROM t"};
    q.Open();
    EXPECT_EQ(q.FieldByName("a").AsInteger(), 42);
}

}  // namespace
