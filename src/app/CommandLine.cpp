/*
 * Sorts the arguments into one outcome, with at most one database, and supplies the texts that
 * main prints. The parser keeps no state between calls, which matters because main runs it twice:
 * first on the raw line, where it heeds only help and version, then on what Qt has left, where
 * errors count too. Nothing here prints or exits; that is left to the caller.
 */
#include "app/CommandLine.h"

#include "platform/VersionInfo.h"

namespace app {

namespace {

// Matches whole arguments only, so "-help" or "--help=x" falls through to the unknown option
// error.
bool isHelp(const QString& argument) { return argument == "-h" || argument == "--help"; }
bool isVersion(const QString& argument) { return argument == "--version"; }
// "-" alone names a file, as it does for most programs.
bool isOption(const QString& argument) { return argument.size() > 1 && argument.startsWith('-'); }

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    // Help or version anywhere among the options answers the line.
    for (const QString& argument : arguments) {
        // What follows "--" is a file name, so "-- --help" must reach the second loop and open a
        // file called "--help".
        if (argument == "--") break;
        if (isHelp(argument)) return {CommandLine::Action::Help, {}, {}};
        if (isVersion(argument)) return {CommandLine::Action::Version, {}, {}};
    }
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // Only the first "--" is dropped; in "-- --" the second becomes the file name.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && isOption(argument)) {
            line.action = CommandLine::Action::Error;
            line.error = "неизвестный параметр «" + argument.toStdString() + "»";
            line.database.clear();
            return line;
        }
        // Tests for an earlier entry, not its text, so even an empty argument takes the single
        // place.
        if (!line.database.isEmpty()) {
            line.action = CommandLine::Action::Error;
            line.error = "лишний аргумент «" + argument.toStdString() + "»: открывается только одна база карт";
            // An error result carries no database: "a.mdb b.mdb" drops a.mdb as well.
            line.database.clear();
            return line;
        }
        line.database.append(argument);
    }
    return line;
}

std::string CommandLineHelp() {
    return "Использование: raldoria [--] [ФАЙЛ]\n"
           "       raldoria -h | --help\n"
           "       raldoria --version\n"
           "\n"
           "Энциклопедия Ралдора: справочник карт коллекционной карточной игры.\n"
           "\n"
           "ФАЙЛ — база карт: файл SQLite или Jet (.mdb). Она открывается только\n"
           "для чтения. Без ФАЙЛА открывается MyRald.mdb из текущей папки, если он\n"
           "там есть, иначе база, открытая последней, иначе пример базы карт из\n"
           "папки программы.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help   показать эту справку и выйти\n"
           "  --version    показать версию программы и выйти\n"
           "  --           дальше только ФАЙЛ, даже если его имя начинается с «-»\n"
           "\n"
           "Файл, имя которого начинается с «-», открывается так:\n"
           "  raldoria -- --help\n"
           "  raldoria ./--help\n"
           "\n"
           "Параметры Qt (например, -platform offscreen) тоже принимаются.\n"
           "\n"
           "Код завершения: 0, когда окно программы закрыто или показана справка;\n"
           "1, когда базу карт не удалось открыть; 2 при ошибке в командной строке.\n";
}

std::string CommandLineVersion() {
    return "Энциклопедия Ралдора " + platform::ShownVersion(platform::ProductVersion()) + "\n";
}

std::string CommandLineUsageError(const std::string& error) {
    // The error text must come without a line break, since one is added here.
    return "raldoria: " + error + "\nСправка: raldoria --help\n";
}

}  // namespace app
