#pragma once
// Which card database the program opens.
//
//   raldoria FILE    FILE (made absolute; a missing FILE gives the usual
//                    error box naming it)
//   raldoria         MyRald.mdb of the current folder when it is there,
//                    else the database opened last when it is still there,
//                    else the program folder's own MyRald.mdb when it is
//                    there, else "MyRald.mdb" as before, whose absence the
//                    data module reports.
//
// Paths are as the file system has them (bytes, UTF-8 on these systems).

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

inline constexpr const char* kDefaultDatabase = "MyRald.mdb";

enum class DatabaseSource { Argument, CurrentFolder, LastOpened, ProgramFolder, None };

struct DatabaseChoice {
    std::string path;
    DatabaseSource source;
};

// `lastOpened` is the most recent entry of the recent list, if any.
DatabaseChoice ChooseDatabase(const std::optional<std::string>& argument, const std::filesystem::path& currentFolder,
                              const std::optional<std::string>& lastOpened,
                              const std::filesystem::path& programFolder);

}  // namespace desktop
