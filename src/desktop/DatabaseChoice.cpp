#include "desktop/DatabaseChoice.h"

#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// A regular file (or a link to one) is there; a folder of that name is not
// a database to fall back on.
bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

DatabaseChoice ChooseDatabase(const std::optional<std::string>& argument, const fs::path& currentFolder,
                              const std::optional<std::string>& lastOpened, const fs::path& programFolder) {
    if (argument) {
        fs::path file(*argument);
        if (file.is_relative()) file = currentFolder / file;
        return {file.lexically_normal().string(), DatabaseSource::Argument};
    }
    if (fs::path here = currentFolder / kDefaultDatabase; isFile(here))
        return {here.lexically_normal().string(), DatabaseSource::CurrentFolder};
    if (lastOpened && !lastOpened->empty() && fs::path(*lastOpened).is_absolute() && isFile(*lastOpened))
        return {*lastOpened, DatabaseSource::LastOpened};
    if (fs::path own = programFolder / kDefaultDatabase; isFile(own))
        return {own.lexically_normal().string(), DatabaseSource::ProgramFolder};
    return {kDefaultDatabase, DatabaseSource::None};
}

}  // namespace desktop
