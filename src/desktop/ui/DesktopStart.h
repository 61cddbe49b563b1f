#pragma once
// The program on the player's own database: the start-up chooses the
// database and brings its pages up to date, the main window gets the Файл
// menu's "Открыть базу…" and recent databases, and the page commands show
// their progress.

#include <QStringList>
#include <chrono>
#include <functional>
#include <string>

#include "pages/CardPages.h"

namespace mainwindow {
class MainWindow;
}
class QWidget;
class QString;

namespace desktop::ui {

// What the start-up decided.
struct Start {
    std::string database;     // as the data module takes it (file-system bytes)
    std::filesystem::path pagesFolder;  // empty: the program's HTML/
    bool ended = false;       // the database could not be opened; the error was shown
};

// Chooses the database for the command line `arguments` (without the
// program's own name), finds its pages folder, and when its pages are
// missing or stale writes them, with the progress dialog, over a
// connection of its own.  A database that cannot be opened shows the
// error box and ends the start (ended), and takes back the pages folder
// made for it.  Other trouble with the pages folder is shown and the
// program goes on.  First, the per-user pages folders of databases gone
// for 30 days are removed (RemoveForgottenPagesFolders).
Start PrepareStart(const QStringList& arguments);

// Gives the main window, once the windows exist on the start's database,
// the start's choices: the pages folder, the progress of the page
// commands, the Файл menu's items; and enters the database, which has
// opened, in the recent list.
void Attach(mainwindow::MainWindow& window, const Start& start);

// Runs a page command's `work` with a progress dialog that appears when
// the work lasts longer than ProgressDelayMs.  Cancelling it stops the work
// and tells how many files were written.  Returns false when cancelled;
// other errors pass through.
bool RunWithProgress(QWidget* parent, const cp1251::Text& command, bool filePerRow,
                     const std::function<void(const pages::Progress&)>& work);

// Opens `database` as the program's database: it is tried first, and one
// that fails to open leaves the current database open and shows the error
// box with its full path; one that opens is put first in the recent list
// and the program starts again on it (Restart).
void OpenDatabase(const std::string& database);

// Seams, for tests.  Empty functions restore the real behaviour.
struct Seams {
    // The file dialog of "Открыть базу…"; an empty result is a cancel.
    static std::function<QString(QWidget* parent)> chooseFile;
    // Ends this run and starts the program on `database`.
    static std::function<void(const std::string& database)> restart;
    // An information box (the result of a cancelled command).
    static std::function<void(const QString& text)> notice;
    static int progressDelayMs;
    // The clock that tells how long a database has been gone.
    static std::function<std::chrono::system_clock::time_point()> now;
};

}  // namespace desktop::ui
