/*
 * Finds the running executable's folder through /proc and, from there, a helper program: first
 * beside the executable, then in the build tree above it.
 */
#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

std::string programFolder() {
    // /proc/self/exe names the executable itself, not the name it was
    // started under, so a renamed or linked program still finds its folder.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("Cannot find the program's folder: " + error.message());
    std::string folder = exe.parent_path().string();
    // The root folder already ends in '/': "/app" gives "/", while "/opt/x/app" gives "/opt/x" and
    // needs one added.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

namespace {

bool isExecutable(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder can pass the X_OK test too, so the file type is checked first.
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string helperProgram(const std::string& name, const char* inBuild, std::string* folderOut) {
    std::string folder;
    try {
        folder = programFolder();
    } catch (const std::exception&) {
        return {};
    }
    // Set before the search, so the caller has it even when no helper is found.
    if (folderOut) *folderOut = folder;
    if (isExecutable(folder + name)) return folder + name;
    if (!inBuild) return {};
    std::error_code ec;
    // The trailing '/' makes the first parent_path() only drop the slash: "/b/tests/" starts the
    // search at "/b/tests" itself.
    for (std::filesystem::path dir = std::filesystem::path(folder).parent_path();; dir = dir.parent_path()) {
        // The nearest CMakeCache.txt settles it: if the helper is not built there, no higher
        // folder is tried.
        if (std::filesystem::exists(dir / "CMakeCache.txt", ec)) {
            const std::filesystem::path built = dir / inBuild;
            return isExecutable(built) ? built.string() : std::string();
        }
        // The root is its own parent, which ends the climb.
        if (dir == dir.parent_path()) return {};
    }
}

}  // namespace platform
