// Damaged copies of a real Jet file: each ends Open with one clear Russian
// error naming the file and the problem, the test process lives on, and
// the file is as it was.  One copy makes libmdb loop for ever while it
// reads the catalogue: the time limit ends it.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "JetFiles.h"
#include "TestSupport.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;

constexpr size_t kPage = 4096;  // Monitor.mdb is a Jet 4 file

std::string withRandomPages(std::string file, unsigned seed) {
    // The header page (and the rc4-coded block in it) stays; every page
    // after it is noise.
    std::mt19937 random(seed);
    for (size_t i = kPage; i < file.size(); ++i) file[i] = static_cast<char>(random());
    return file;
}

// The database key (offset 0x3E of the header, stored rc4-coded: flipping
// a stored bit flips the key's bit) no longer zero: libmdb decodes every
// page with it, and what it gets is noise, as with pages coded under a key
// that is not the file's.
std::string withWrongKey(std::string file) {
    file[0x3E] = static_cast<char>(file[0x3E] ^ 0x5A);
    file[0x3F] = static_cast<char>(file[0x3F] ^ 0x13);
    return file;
}

// A property block of the catalogue ("MR2" and its records, kept on a
// long-value page) whose first record claims a length of zero: libmdb
// 1.0.0 reads that record again and again while it reads the catalogue.
std::string withLoopingProperties(std::string file) {
    for (size_t at = file.find(std::string("MR2\0", 4)); at != std::string::npos;
         at = file.find(std::string("MR2\0", 4), at + 1)) {
        size_t page = at / kPage * kPage;
        if (file.compare(page + 4, 4, "LVAL") == 0) {
            std::memset(file.data() + at + 4, 0, 4);
            return file;
        }
    }
    ADD_FAILURE() << "no property block on a long-value page";
    return file;
}

TEST(DamagedJet, EachDamageEndsOpenWithAClearMessageAndTheFileUnchanged) {
    const std::string source = jet_testing::debianJetFile("Monitor.mdb");
    ASSERT_FALSE(source.empty());
    const std::string good = testing_support::readFile(source);
    ASSERT_EQ(good.size() % kPage, 0u);

    std::string badVersion = good;
    badVersion[0x14] = 0x42;
    std::string notHeaderPage = good;
    notHeaderPage[0] = 0x07;

    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;  // part of the message
    } cases[] = {
        {"cut-in-first-page.mdb", good.substr(0, 3000), "файл обрезан: в нём 3000 байт"},
        {"cut-after-two-pages.mdb", good.substr(0, 2 * kPage + 100), "файл обрезан"},
        {"cut-in-catalogue.mdb", good.substr(0, 3 * kPage + 5), "файл обрезан: каталог ссылается на страницу за концом файла"},
        {"cut-before-table.mdb", good.substr(0, 10 * kPage), "файл обрезан"},
        {"cut-in-table-definition.mdb", good.substr(0, 15 * kPage + 100),
         "файл обрезан: таблица «Monitor_Authenticate» ссылается на страницу за концом файла"},
        {"cut-in-data.mdb", good.substr(0, 17 * kPage + 2000),
         "файл обрезан: таблица «Monitor_Authenticate» ссылается на страницу за концом файла"},
        {"unknown-version.mdb", badVersion, "файл не читается как база данных Jet"},
        {"bad-header-page.mdb", notHeaderPage, "файл не читается как база данных Jet"},
        {"noise-1.mdb", withRandomPages(good, 1), "файл повреждён"},
        {"noise-2.mdb", withRandomPages(good, 2), "файл повреждён"},
        {"wrong-key.mdb", withWrongKey(good), "файл зашифрован"},
        {"looping-catalogue.mdb", withLoopingProperties(good), "чтение файла не закончилось за 2 с и было прервано"},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        testing_support::writeFile(path, c.bytes);
        db::Connection connection;
        connection.DataSource = path;
        connection.JetSettings.timeLimit = std::chrono::seconds(2);
        jet_testing::expectOpenFails(connection, path, c.expected);
        EXPECT_EQ(testing_support::readFile(path), c.bytes);
    }
}

}  // namespace
