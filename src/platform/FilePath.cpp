/*
 * Crosses between UTF-8 paths and Windows-1251 text, one function each way.
 */
#include "platform/FilePath.h"

namespace platform {

cp1251::Text ShownPath(const std::filesystem::path& path) { return cp1251::fromUtf8(path.native()); }

std::filesystem::path FileIn(const std::filesystem::path& folder, const cp1251::Text& name) {
    // The slash operator adds a separator only if `folder` lacks one.
    return folder / cp1251::toUtf8(name);
}

}  // namespace platform
