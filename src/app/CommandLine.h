#pragma once
// The program's command line: what `raldoria [ПАРАМЕТР] [ФАЙЛ]` asks for.
//
//   raldoria                    the desktop part chooses the database
//   raldoria FILE               opens FILE
//   raldoria -h | --help        prints the help and ends (status 0)
//   raldoria --version          prints the version and ends (status 0)
//   raldoria -- FILE            FILE even when it begins with '-'
//
// Another argument beginning with '-' is an unknown option, and a second
// file is one too many: both are usage errors (status 2).  A lone "-" is a
// file name.  The arguments are those left once Qt has taken its own
// (-platform, -style, ...), without the program's name.

#include <QStringList>
#include <string>

namespace app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // For Run: the database argument, none or one, as the start-up takes it.
    QStringList database;
    // For Error: what was wrong, in Russian (UTF-8), one line.
    std::string error;
};

// Help and version win over everything else on the line, so that a player
// who asks for help gets it whatever else they typed; otherwise the first
// thing wrong is the error.
CommandLine ParseCommandLine(const QStringList& arguments);

// The texts the program prints, UTF-8, each ending in a line break: the
// help, the version (the build's, as the main window's title shows it), and
// a usage error followed by where to find the help.
std::string CommandLineHelp();
std::string CommandLineVersion();
std::string CommandLineUsageError(const std::string& error);

// The exit status of a run that ended on a usage error.
inline constexpr int kUsageErrorStatus = 2;

}  // namespace app
