#include "platform/ProgramFolder.h"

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
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace platform
