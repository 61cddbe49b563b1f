// The program on the player's own database, through its windows: the Файл
// menu's "Открыть базу…" and recent databases, a database that fails to
// open, the pages written on open so that the first card shown is this
// database's, the progress dialog's Cancel, and the card view and rules in
// a program folder of any name.

#include <QProgressDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "desktop/RecentDatabases.h"
#include "desktop/ui/DesktopStart.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "pages/CardPages.h"
#include "platform/Cp1251.h"
#include "platform/Registry.h"
#include "search/ui/SearchBar.h"

using namespace window_support;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// A card database of `cards` cards named "Карта 0001", ... (keys 1 ...),
// and card 1 named `first`.
std::string writeCards(const TempDir& dir, const std::string& name, int cards, const std::string& first = "Карта 0001") {
    std::string sql = testing_support::cardSchema() + fixtures::kWorkedExample + "BEGIN; DELETE FROM Cards; DELETE FROM Addit; DELETE FROM Fulls;";
    for (int i = 1; i <= cards; ++i) {
        char card[16];
        std::snprintf(card, sizeof card, "%04d", i);
        const std::string cardName = i == 1 ? first : std::string("Карта ") + card;
        const std::string key = std::to_string(i);
        sql += "INSERT INTO Cards VALUES (" + key + ", '" + cardName + "', 1, 1, 1, 1, '1/1', 'img/001.gif');";
        sql += "INSERT INTO Addit VALUES (" + key + ", 1, 1, 1, 1, 1);";
        sql += "INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (" + key + ", 1, 1, '1');";
    }
    sql += "COMMIT;";
    const std::string path = dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    testing_support::writeDatabase(path, sql);
    return path;
}

// XDG_DATA_HOME in a folder of its own while the object lives.
struct PrivateDataHome {
    PrivateDataHome() : saved(qgetenv("XDG_DATA_HOME")), had(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.path().string()));
    }
    ~PrivateDataHome() {
        if (had)
            qputenv("XDG_DATA_HOME", saved);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    TempDir dir;
    QByteArray saved;
    bool had;
};

std::vector<std::string> recentList() {
    platform::Registry registry;
    return desktop::RecentDatabases(registry).List();
}

// The names of the Файл menu's items, separators as "-".
QStringList fileMenu(mainwindow::MainWindow& form) {
    QStringList names;
    for (QAction* a : ui(form).mnuFile->actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return names;
}

QProgressDialog* progressDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w)) return dialog;
    return nullptr;
}

// The program on `database`, as main() starts it, up to its deferred start-up.
struct Running {
    explicit Running(const desktop::ui::Start& start) {
        program.CreateForms(start.database);
        form = program.mainWindow.get();
        desktop::ui::Attach(*form, start);
        searchBar = new search::SearchBar(*form);
        form->show();
        form->StartUpNow();
    }
    mainwindow::Program program;
    mainwindow::MainWindow* form = nullptr;
    search::SearchBar* searchBar = nullptr;
};

}  // namespace

class DesktopWindowTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    std::unique_ptr<PrivateRegistry> registry_;
    std::unique_ptr<PrivateDataHome> dataHome_;
    std::vector<std::string> restarts_;
    QStringList notices_;
    QString chosen_;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
        desktop::ui::Seams::restart = [this](const std::string& database) { restarts_.push_back(database); };
        desktop::ui::Seams::notice = [this](const QString& text) { notices_ << text; };
        desktop::ui::Seams::chooseFile = [this](QWidget*) { return chosen_; };
    }
    void init() {
        *errors_ = {};
        restarts_.clear();
        notices_.clear();
        registry_ = std::make_unique<PrivateRegistry>();
        dataHome_ = std::make_unique<PrivateDataHome>();
        desktop::ui::Seams::progressDelayMs = 500;
        desktop::ui::Seams::now = {};
    }
    void cleanup() {
        dataHome_.reset();
        registry_.reset();
    }

    void theFileMenuListsOpenAndFiveRecentDatabasesAboveExit() {
        TempDir dir;
        {
            platform::Registry registry;
            desktop::RecentDatabases recent(registry);
            for (int i = 1; i <= 6; ++i) recent.Add(writeCards(dir, "old" + std::to_string(i) + ".sqlite", 1));
        }
        const std::string db = writeCards(dir, "Моя база.mdb", 3);
        Running run(desktop::ui::PrepareStart({QString::fromStdString(db)}));
        QVERIFY(errors_->messages.empty());
        QCOMPARE(fileMenu(*run.form), (QStringList{"mnuOpenDatabase", "-", "mnuRecent1", "mnuRecent2", "mnuRecent3",
                                                   "mnuRecent4", "mnuRecent5", "-", "mnuExit"}));
        // The database just opened comes first, then the others, newest first.
        QCOMPARE(recentList(), (std::vector<std::string>{db, dir.file("old6.sqlite"), dir.file("old5.sqlite"),
                                                         dir.file("old4.sqlite"), dir.file("old3.sqlite")}));
        auto* first = run.form->findChild<QAction*>("mnuRecent1");
        QCOMPARE(first->text(), "&1 " + QString::fromStdString(db));
        QCOMPARE(run.form->findChild<QAction*>("mnuOpenDatabase")->text(), q("Открыть базу…"));
    }

    void aVanishedRecentDatabaseIsDroppedWithAMessage() {
        TempDir dir;
        const std::string gone = writeCards(dir, "gone.sqlite", 1);
        const std::string db = writeCards(dir, "here.sqlite", 2);
        {
            platform::Registry registry;
            desktop::RecentDatabases(registry).Add(gone);
        }
        Running run(desktop::ui::PrepareStart({QString::fromStdString(db)}));
        QCOMPARE(recentList(), (std::vector<std::string>{db, gone}));
        fs::remove(gone);
        clickMenuItem(run.form->menuBar(), ui(run.form).mnuFile, run.form->findChild<QAction*>("mnuRecent2"));
        QCOMPARE(errors_->messages.size(), size_t(1));
        QVERIFY2(errors_->messages[0].find(gone) != std::string::npos, errors_->messages[0].c_str());
        QVERIFY(errors_->messages[0].find("убран из списка") != std::string::npos);
        QCOMPARE(recentList(), std::vector<std::string>{db});
        QTRY_COMPARE(fileMenu(*run.form), (QStringList{"mnuOpenDatabase", "-", "mnuRecent1", "-", "mnuExit"}));
        QVERIFY(restarts_.empty());
    }

    void aDatabaseThatFailsToOpenKeepsTheCurrentOne() {
        TempDir dir;
        const std::string db = writeCards(dir, "current.sqlite", 2);
        Running run(desktop::ui::PrepareStart({QString::fromStdString(db)}));
        const QString title = run.form->windowTitle();
        data::CardData* dataModule = run.program.cardData.get();
        testing_support::writeFile(dir.file("noise.mdb"), std::string(4096, '\x5a'));
        testing_support::writeDatabase(dir.file("no cards.sqlite"), "CREATE TABLE Common (\"index\" INTEGER, data TEXT);");
        fs::create_directories(dir.path() / "folder.mdb");
        struct Case {
            const char* file;
            const char* says;
        } cases[] = {
            {"missing.mdb", "Не найден файл базы данных"},
            {"folder.mdb", "найдена папка"},
            {"noise.mdb", "не является базой данных карт"},
            {"no cards.sqlite", "нет таблицы"},
        };
        for (const auto& c : cases) {
            *errors_ = {};
            chosen_ = QString::fromStdString(dir.file(c.file));
            clickMenuItem(run.form->menuBar(), ui(run.form).mnuFile, run.form->findChild<QAction*>("mnuOpenDatabase"));
            QCOMPARE(errors_->messages.size(), size_t(1));
            const std::string& message = errors_->messages[0];
            QVERIFY2(message.find(dir.file(c.file)) != std::string::npos, message.c_str());
            QVERIFY2(message.find(c.says) != std::string::npos, message.c_str());
            QCOMPARE(errors_->captions[0], std::string("Raldoria"));
            QVERIFY(restarts_.empty());
            QCOMPARE(run.program.cardData.get(), dataModule);
            QCOMPARE(run.form->windowTitle(), title);
            QCOMPARE(recentList(), std::vector<std::string>{db});
            QVERIFY(run.program.cardData->ADOGlobal.Active());
            QCOMPARE(run.program.cardData->ADOGlobal.RecordCount(), 2);
        }
        // One that opens starts the program on it and heads the list.
        const std::string other = writeCards(dir, "other.sqlite", 4);
        chosen_ = QString::fromStdString(other);
        clickMenuItem(run.form->menuBar(), ui(run.form).mnuFile, run.form->findChild<QAction*>("mnuOpenDatabase"));
        QVERIFY(errors_->messages.size() == 1);  // the last case's, nothing new
        QCOMPARE(restarts_, std::vector<std::string>{other});
        QCOMPARE(recentList(), (std::vector<std::string>{other, db}));
    }

    // Missing pages, stale pages, and pages up to date, of a database whose
    // keys are those of the sample: the first card view shows this
    // database's own card.
    void pagesAreWrittenOnOpenAndTheFirstCardIsThisDatabases() {
        TempDir dir;
        const std::string db = writeCards(dir, "player/cards.sqlite", 3, "Агат, своя карта");
        auto firstPage = [](mainwindow::MainWindow& form) { return ui(form).HTMLBrowser->RequestedUrl().toLocalFile().toStdString(); };

        // Missing: written before the card view needs them.
        desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(db)});
        QVERIFY(!start.ended);
        const fs::path folder = start.pagesFolder;
        QVERIFY(folder.string().starts_with(dataHome_->dir.path().string()));
        {
            Running run(start);
            QVERIFY(errors_->messages.empty());
            QCOMPARE(firstPage(*run.form), (folder / "1.htm").string());
            const std::string page = testing_support::readFile((folder / "1.htm").string());
            QVERIFY(page.find(cp1251::ru("Агат, своя карта").Bytes()) != std::string::npos);
            QVERIFY(fs::is_regular_file(folder / "3.htm"));
        }
        // Up to date: not written again.
        testing_support::writeFile((folder / "2.htm").string(), "kept");
        QCOMPARE(desktop::ui::PrepareStart({QString::fromStdString(db)}).pagesFolder, start.pagesFolder);
        QCOMPARE(testing_support::readFile((folder / "2.htm").string()), std::string("kept"));
        // Stale: the database changed, so its pages are written again.
        writeCards(dir, "player/new.sqlite", 4, "Аметист, новая карта");
        fs::rename(dir.file("player/new.sqlite"), db);
        fs::last_write_time(db, fs::last_write_time(db) + std::chrono::seconds(2));
        Running run(desktop::ui::PrepareStart({QString::fromStdString(db)}));
        QVERIFY(errors_->messages.empty());
        QVERIFY(testing_support::readFile((folder / "2.htm").string()) != "kept");
        QVERIFY(fs::is_regular_file(folder / "4.htm"));
        QVERIFY(testing_support::readFile((folder / "1.htm").string()).find(cp1251::ru("Аметист, новая карта").Bytes()) != std::string::npos);
        QCOMPARE(firstPage(*run.form), (folder / "1.htm").string());
        // The page commands write into the same folder.
        clickMenuItem(run.form->menuBar(), ui(run.form).mnuCard, ui(run.form).mnuFull);
        QVERIFY(fs::is_regular_file(folder / "catalog.htm"));
        QVERIFY(notices_.isEmpty());
    }

    // The per-user data folder cannot hold the pages folder (a file stands
    // in its way): the error names the folder, the program opens, and the
    // card view points into the folder the pages belong in, never at the
    // program folder's pages of another database.
    void aPagesFolderThatCannotBeMadeIsNamedAndTheProgramGoesOn() {
        TempDir dir;
        const std::string db = writeCards(dir, "cards.sqlite", 2);
        testing_support::writeFile((dataHome_->dir.path() / "raldoria").string(), "a file, not a folder");
        desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(db)});
        QVERIFY(!start.ended);
        QCOMPARE(errors_->messages.size(), size_t(1));
        QVERIFY2(errors_->messages[0].find((dataHome_->dir.path() / "raldoria" / "pages").string()) != std::string::npos,
                 errors_->messages[0].c_str());
        Running run(start);
        QCOMPARE(errors_->messages.size(), size_t(1));
        const std::string shown = ui(run.form).HTMLBrowser->RequestedUrl().toLocalFile().toStdString();
        QVERIFY2(shown.starts_with((dataHome_->dir.path() / "raldoria" / "pages").string()), shown.c_str());
    }

    void aDatabaseThatCannotBeOpenedEndsTheStartWithItsPath() {
        TempDir dir;
        testing_support::writeFile(dir.file("noise.mdb"), std::string(4096, '\x5a'));
        desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(dir.file("noise.mdb"))});
        QVERIFY(start.ended);
        QCOMPARE(errors_->messages.size(), size_t(1));
        QVERIFY(errors_->messages[0].find(dir.file("noise.mdb")) != std::string::npos);
        QVERIFY(recentList().empty());
    }

    // Cancel pressed on the dialog while the 40th page is being written:
    // the 40 pages stay, the message says so, and the next start writes
    // them all again.  The catalogue cancelled writes no file.
    void cancellingTheProgressKeepsTheFilesWritten() {
        TempDir dir;
        const std::string db = writeCards(dir, "many.sqlite", 300);
        desktop::ui::Seams::progressDelayMs = 0;
        int cancelAt = 40;
        bool shown = false;
        // Every progress of the page commands passes here first.
        auto pressCancel = [&](const desktop::ui::Start&, mainwindow::MainWindow& form) {
            auto hook = MainWindowTestAccess::pageWorkRunner(form);
            MainWindowTestAccess::pageWorkRunner(form) = [&, hook](const cp1251::Text& command, bool filePerRow, const mainwindow::MainWindow::PageWork& work) {
                hook(command, filePerRow, [&](const pages::Progress& progress) {
                    work([&](int done, int total) {
                        if (done == cancelAt) {
                            QProgressDialog* dialog = progressDialog();
                            shown = dialog && dialog->isVisible();
                            if (dialog) QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
                        }
                        progress(done, total);
                    });
                });
            };
        };
        desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(db)});
        const fs::path folder = start.pagesFolder;
        fs::remove_all(folder);
        fs::create_directories(folder);
        Running run(start);
        pressCancel(start, *run.form);
        clickMenuItem(run.form->menuBar(), ui(run.form).mnuDatabase, ui(run.form).mnuGenerate);
        QVERIFY(shown);
        QVERIFY(errors_->messages.empty());
        QCOMPARE(notices_, QStringList{q("Генерация карт: прервано. Записано файлов: 40 из 300.")});
        int pages = 0;
        for (const auto& e : fs::directory_iterator(folder)) pages += e.path().extension() == ".htm";
        QCOMPARE(pages, 40);
        QVERIFY(!progressDialog() || !progressDialog()->isVisible());

        notices_.clear();
        cancelAt = 10;
        clickMenuItem(run.form->menuBar(), ui(run.form).mnuCard, ui(run.form).mnuFull);
        QCOMPARE(notices_, QStringList{q("Полный каталог: прервано. Записано файлов: 0.")});
        QVERIFY(!fs::exists(folder / "catalog.htm"));
        QVERIFY(!run.program.catalogueWindow->isVisible());
        QVERIFY(errors_->messages.empty());
    }

    // A program folder whose name Windows-1251 cannot hold: the card view
    // and the rules point into that very folder.
    void theCardViewAndTheRulesFindAProgramFolderOfAnyName() {
        for (const char* name : {"andré", "Қазақ", "漢字", "Ралдор"}) {
            TempDir dir;
            const std::string db = writeCards(dir, "cards.sqlite", 3);
            const fs::path program = dir.path() / name;
            fs::create_directories(program / "HTML" / "Rules");
            testing_support::writeFile((program / "HTML" / "Rules" / "0_Tournament_RulesHTML.htm").string(), "rules");
            mainwindow::Program p;
            p.CreateForms(db);
            mainwindow::MainWindow& form = *p.mainWindow;
            form.show();
            form.StartUpNow();
            MainWindowTestAccess::appDir(form) = fs::path(program.string() + "/");
            clickMenuItem(form.menuBar(), ui(form).mnuDatabase, ui(form).mnuGenerate);
            QVERIFY(errors_->messages.empty());
            const QString shown = ui(form).HTMLBrowser->RequestedUrl().toLocalFile();
            QCOMPARE(shown, QString::fromStdString((program / "HTML" / "3.htm").string()));
            QVERIFY(fs::is_regular_file(shown.toStdString()));
            clickMenuItem(form.menuBar(), ui(form).mnuRules, ui(form).mnuTournamentRules);
            QVERIFY(fs::is_regular_file(p.tournamentRulesWindow->View().RequestedUrl().toLocalFile().toStdString()));
            form.close();
        }
    }

    // Whatever makes the database fail to open, the start leaves nothing
    // in the per-user data folder: no pages folder, no links.
    void aDatabaseThatFailsToOpenLeavesNothingBehind() {
        TempDir dir;
        testing_support::writeFile(dir.file("noise.mdb"), std::string(4096, '\x5a'));
        testing_support::writeFile(dir.file("empty.mdb"), "");
        testing_support::writeDatabase(dir.file("no cards.sqlite"), "CREATE TABLE Common (\"index\" INTEGER, data TEXT);");
        for (const char* file : {"noise.mdb", "empty.mdb", "no cards.sqlite"}) {
            *errors_ = {};
            desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(dir.file(file))});
            QVERIFY(start.ended);
            QCOMPARE(errors_->messages.size(), size_t(1));
            QVERIFY2(fs::is_empty(dataHome_->dir.path()), file);
        }
    }

    // A pages folder whose database has been gone for 30 days is removed
    // at a start, on whatever database; before that it stays.
    void pagesFoldersOfDatabasesGoneForThirtyDaysGoAtAStart() {
        TempDir dir;
        const std::string kept = writeCards(dir, "kept.sqlite", 2);
        const std::string gone = writeCards(dir, "gone.sqlite", 2);
        auto now = std::chrono::system_clock::now();
        desktop::ui::Seams::now = [&] { return now; };
        auto startOn = [](const std::string& db) {
            return desktop::ui::PrepareStart({QString::fromStdString(db)}).pagesFolder;
        };
        const fs::path goneFolder = startOn(gone);
        const fs::path keptFolder = startOn(kept);
        QVERIFY(fs::is_regular_file(goneFolder / "1.htm"));
        fs::remove(gone);
        for (int days : {0, 29, 1}) {
            now += std::chrono::hours(24 * days);
            QCOMPARE(startOn(kept), keptFolder);
            QCOMPARE(fs::exists(goneFolder), days != 1);
        }
        QVERIFY(fs::is_regular_file(keptFolder / "1.htm"));
        QVERIFY(errors_->messages.empty());
    }

    // A search that finds nothing leaves the card list empty: the card view
    // opens the page of no card, which the pages folder holds, an empty
    // page rather than a note of a missing page that tells the player to
    // write the pages.  A folder of an older program gets it at a start.
    void anEmptyListShowsAnEmptyPage() {
        TempDir dir;
        const std::string db = writeCards(dir, "cards.sqlite", 3);
        const desktop::ui::Start start = desktop::ui::PrepareStart({QString::fromStdString(db)});
        const fs::path folder = start.pagesFolder;
        QVERIFY(fs::is_regular_file(folder / ".htm"));
        fs::remove(folder / ".htm");
        Running run(desktop::ui::PrepareStart({QString::fromStdString(db)}));
        search::SearchBar& bar = *run.searchBar;
        QTRY_VERIFY_WITH_TIMEOUT(bar.IndexReady(), 20000);
        bar.edSearch->setText(q("саламандра"));
        bar.RunSearch();
        QCOMPARE(run.program.cardData->ADOGlobal.RecordCount(), 0);
        const std::string shown = ui(run.form).HTMLBrowser->RequestedUrl().toLocalFile().toStdString();
        QCOMPARE(shown, (folder / ".htm").string());
        const std::string page = testing_support::readFile(shown);
        QVERIFY2(page.starts_with("<html>") && page.find("<body>\r\n\t</body>") != std::string::npos, page.c_str());
        QVERIFY(errors_->messages.empty());
    }
};

QTEST_MAIN(DesktopWindowTest)
#include "DesktopWindow_test.moc"
