#pragma once
// The real Jet files the tests read: two from Debian packages, fetched by
// the CTest fixture jet_fetch_debian_files into RALDORIA_DEBIAN_JET_DIR.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Cp1251.h"
#include "platform/Dataset.h"

namespace jet_testing {

// The path of one fetched file; a missing file fails the test with a
// message saying how to get it (the tests never pass without the files).
inline std::string debianJetFile(const std::string& name) {
    std::string path = std::string(RALDORIA_DEBIAN_JET_DIR) + "/" + name;
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << path << " is missing: the CTest fixture jet_fetch_debian_files fetches it (run the tests "
                      << "through ctest, or run tests/platform/jet/fetch-debian-jet-files.sh "
                      << RALDORIA_DEBIAN_JET_DIR << ")";
        return {};
    }
    return path;
}

// Opens `connection`, whose DataSource is `path`: the open must fail with
// the one message that names the file and holds `expected` (UTF-8), and
// leave the connection closed.
inline void expectOpenFails(db::Connection& connection, const std::string& path, const char* expected) {
    const std::string shownPath = cp1251::fromUtf8(path).Bytes();
    try {
        connection.Open();
        ADD_FAILURE() << "opened";
    } catch (const db::DatabaseError& e) {
        const std::string message = e.Message().Bytes();
        EXPECT_EQ(message.rfind(cp1251::ru("Не удалось открыть базу данных ").Bytes() + shownPath + ": ", 0), 0u)
            << e.Message();
        EXPECT_NE(message.find(cp1251::ru(expected).Bytes()), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(connection.Connected());
}

}  // namespace jet_testing
