#include "desktop/ui/DesktopStart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "data/CardData.h"
#include "desktop/DatabaseChoice.h"
#include "desktop/PagesFolder.h"
#include "desktop/RecentDatabases.h"
#include "mainwindow/MainWindow.h"
#include "platform/Cp1251.h"
#include "platform/FilePath.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace desktop::ui {

namespace fs = std::filesystem;
using cp1251::ru;
using platform::toQString;

std::function<QString(QWidget*)> Seams::chooseFile;
std::function<void(const std::string&)> Seams::restart;
std::function<void(const QString&)> Seams::notice;
int Seams::progressDelayMs = 500;
std::function<std::chrono::system_clock::time_point()> Seams::now;

namespace {

QString fromBytes(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string toBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A path as an error box shows it.
cp1251::Text shown(const std::string& path) { return platform::ShownPath(path); }

void showNotice(const QString& text) {
    if (Seams::notice) {
        Seams::notice(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, toQString(platform::Application::Title()), text, QMessageBox::Ok,
                    platform::Application::MainForm());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

void addRecent(const std::string& database);

// Ends this run and starts the program on `database`.  The main window
// closes first: it puts the browser setting back before the next run reads
// it, and its parts may ask first (a deck with unsaved changes).  A close
// they cancel leaves everything as it was: this run goes on, no other
// starts, and the recent list is unchanged.
void restartOn(const std::string& database) {
    if (QWidget* main = platform::Application::MainForm(); main && !main->close()) return;
    addRecent(database);
    if (Seams::restart) {
        Seams::restart(database);
        return;
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {fromBytes(database)}, QDir::currentPath());
}

std::string canonicalOrAsGiven(const std::string& path) {
    std::error_code ec;
    fs::path canonical = fs::canonical(path, ec);
    return ec ? path : canonical.string();
}

void addRecent(const std::string& database) {
    // The list is a convenience: a store that cannot be written costs only
    // the list, never the run.
    try {
        platform::Registry registry;
        RecentDatabases(registry).Add(canonicalOrAsGiven(database));
    } catch (const std::exception&) {
    }
}

std::vector<std::string> recentList() {
    try {
        platform::Registry registry;
        return RecentDatabases(registry).List();
    } catch (const std::exception&) {
        return {};
    }
}

// The Файл menu's items above "Выход": "Открыть базу…", then the recent
// databases, each part closed by a separator.
class FileMenu : public QObject {
public:
    explicit FileMenu(mainwindow::MainWindow& form) : QObject(&form), form_(form) {
        setObjectName("desktopFileMenu");
        open_ = new QAction(toQString(ru("Открыть базу…")), this);
        open_->setObjectName("mnuOpenDatabase");
        open_->setShortcut(QKeySequence::Open);
        form_.AddFileMenuItem(open_);
        openSeparator_ = separator();
        form_.AddFileMenuItem(openSeparator_);
        connect(open_, &QAction::triggered, this, [this] { platform::Application::Guard([this] { openClicked(); }); });
        Rebuild();
    }

    void Rebuild() {
        for (QAction* action : recent_) {
            form_.RemoveFileMenuItem(action);
            // Gone now for anyone looking it up by name; deleted once the
            // click that may have called this has been dealt with.
            action->setObjectName(QString());
            action->deleteLater();
        }
        recent_.clear();
        const std::vector<std::string> list = recentList();
        int number = 0;
        for (const std::string& path : list) {
            ++number;
            QString text = fromBytes(path);
            text.replace('&', QStringLiteral("&&"));
            auto* action = new QAction(QStringLiteral("&%1 %2").arg(number).arg(text), this);
            action->setObjectName(QStringLiteral("mnuRecent%1").arg(number));
            connect(action, &QAction::triggered, this,
                    [this, path] { platform::Application::Guard([this, path] { recentClicked(path); }); });
            form_.AddFileMenuItem(action);
            recent_.push_back(action);
        }
        if (!list.empty()) {
            recent_.push_back(separator());
            form_.AddFileMenuItem(recent_.back());
        }
    }

private:
    QAction* separator() {
        auto* line = new QAction(this);
        line->setSeparator(true);
        return line;
    }

    void openClicked() {
        QString file;
        if (Seams::chooseFile) {
            file = Seams::chooseFile(&form_);
        } else {
            file = QFileDialog::getOpenFileName(&form_, toQString(ru("Открыть базу карт")), QDir::currentPath(),
                                                toQString(ru("Базы карт (*.mdb *.sqlite);;Все файлы (*)")));
        }
        if (file.isEmpty()) return;
        OpenDatabase(toBytes(file));
        Rebuild();
    }

    void recentClicked(const std::string& path) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            try {
                platform::Registry registry;
                RecentDatabases(registry).Remove(path);
            } catch (const std::exception&) {
            }
            Rebuild();
            throw cp1251::Error(ru("Файл базы данных не найден: ") + shown(path) +
                                ru("\nОн убран из списка последних баз."));
        }
        OpenDatabase(path);
        Rebuild();
    }

    mainwindow::MainWindow& form_;
    QAction* open_;
    QAction* openSeparator_;
    std::vector<QAction*> recent_;
};

}  // namespace

bool RunWithProgress(QWidget* parent, const cp1251::Text& command, bool filePerRow,
                     const std::function<void(const pages::Progress&)>& work) {
    QProgressDialog dialog(toQString(command + ru("…")), toQString(ru("Отмена")), 0, 0, parent);
    dialog.setObjectName("progressDialog");
    dialog.setWindowTitle(toQString(command));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(Seams::progressDelayMs);
    dialog.setValue(0);
    // Its bar is named where it is made: the start-up's dialog shows before
    // anything else of the program exists to name it.
    for (QWidget* part : dialog.findChildren<QWidget*>())
        if (part->inherits("QProgressBar")) {
            part->setAccessibleName(toQString(ru("Ход работы")));
            part->setAccessibleDescription(toQString(command));
        }
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    auto progress = [&](int done, int total) {
        if (dialog.maximum() != total) dialog.setMaximum(total);
        // The dialog is brought up to date (and its Cancel heard) a few
        // dozen times a second, not on every row of a long list.
        if (done == 1 || done == total || sinceUpdate.elapsed() >= 30) {
            dialog.setLabelText(toQString(command + ": " + cp1251::Text::Number(done) + ru(" из ") +
                                          cp1251::Text::Number(total)));
            dialog.setValue(done);
            sinceUpdate.restart();
        }
        if (dialog.wasCanceled()) throw pages::Cancelled(done, total);
    };
    try {
        work(progress);
    } catch (const pages::Cancelled& cancelled) {
        dialog.hide();
        const int written = filePerRow ? cancelled.done : 0;
        cp1251::Text text = command + ru(": прервано. Записано файлов: ") + cp1251::Text::Number(written);
        if (filePerRow) text += ru(" из ") + cp1251::Text::Number(cancelled.total);
        showNotice(toQString(text + "."));
        return false;
    }
    return true;
}

void OpenDatabase(const std::string& database) {
    try {
        data::CardData probe(database);
    } catch (const std::exception&) {
        cp1251::Text message = platform::Application::CurrentExceptionMessage();
        const cp1251::Text path = shown(fs::absolute(database).string());
        if (message.View().find(path.View()) == std::string_view::npos)
            message = ru("Не удалось открыть базу данных ") + path + ":\n" + message;
        throw cp1251::Error(message + ru("\nОткрытой остаётся прежняя база."));
    }
    restartOn(database);
}

namespace {

// Housekeeping: it never costs the start.
void removeForgottenFolders(const fs::path& programFolder) {
    try {
        RemoveForgottenPagesFolders(DataHome(), programFolder,
                                    Seams::now ? Seams::now() : std::chrono::system_clock::now());
    } catch (const std::exception&) {
    }
}

}  // namespace

Start PrepareStart(const QStringList& arguments) {
    Start start;
    std::optional<std::string> argument;
    if (!arguments.isEmpty()) argument = toBytes(arguments.first());
    const std::vector<std::string> recent = recentList();
    const fs::path programFolder = platform::programFolder();
    removeForgottenFolders(programFolder);
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    const DatabaseChoice choice =
        ChooseDatabase(argument, here, recent.empty() ? std::nullopt : std::optional(recent.front()), programFolder);
    start.database = choice.path;
    // A database that is not there is the data module's to report.
    if (choice.source == DatabaseSource::None || !fs::is_regular_file(choice.path, ec)) return start;

    PagesLocation location;
    try {
        location = LocatePages(choice.path, programFolder, ProgramFolderWritable(programFolder), DataHome());
        if (!location.inProgramFolder) {
            start.pagesFolder = location.folder;
            LinkSupportFiles(location.folder, choice.path, programFolder / "HTML");
        }
        if (!PagesStale(location.folder, choice.path)) {
            // Only what the view of an empty list shows: never worth an error.
            try {
                EnsureNoCardPage(location.folder);
            } catch (const std::exception&) {
            }
            return start;
        }
    } catch (const std::exception&) {
        // The card view then notes a missing page; it never shows the
        // program folder's pages, which belong to another database.
        if (!location.inProgramFolder) start.pagesFolder = PerUserFolder(choice.path, DataHome());
        platform::Application::ShowError(platform::Application::CurrentExceptionMessage());
        return start;
    }

    std::unique_ptr<data::CardData> dataModule;
    try {
        dataModule = std::make_unique<data::CardData>(choice.path);
    } catch (...) {
        // A database that never opened leaves no folder of pages behind.
        RemoveNewPagesFolder(location);
        platform::Application::ShowError(platform::Application::CurrentExceptionMessage());
        start.ended = true;
        return start;
    }
    try {
        const bool whole = RunWithProgress(nullptr, ru("Запись страниц карт"), true, [&](const pages::Progress& progress) {
            WriteCardPages(*dataModule, location.folder, progress);
        });
        if (whole) MarkPagesWritten(location.folder, choice.path);
    } catch (...) {
        // The program still opens; the card view notes a missing page.
        platform::Application::ShowError(platform::Application::CurrentExceptionMessage());
    }
    return start;
}

void Attach(mainwindow::MainWindow& window, const Start& start) {
    if (!start.pagesFolder.empty()) window.SetPagesFolder(start.pagesFolder);
    window.SetPageWorkRunner([&window](const cp1251::Text& command, bool filePerRow,
                                       const mainwindow::MainWindow::PageWork& work) {
        RunWithProgress(&window, command, filePerRow, work);
    });
    // The database has opened with the windows: it heads the recent list,
    // which the menu then shows.
    addRecent(start.database);
    new FileMenu(window);
}

}  // namespace desktop::ui
