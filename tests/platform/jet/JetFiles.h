#pragma once
// The real Jet files the tests read: two from Debian packages, fetched by
// the CTest fixture jet_fetch_debian_files into RALDORIA_DEBIAN_JET_DIR.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace jet_testing
