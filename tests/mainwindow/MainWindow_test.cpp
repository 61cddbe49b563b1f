// The program's windows as a player meets them: the creation order, the
// deferred start-up and its title, the browser setting forced and put back,
// errors at creation and at start-up, the two switches and their windows,
// the focus after a click on the grid, and the rules commands.

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include <unistd.h>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/ui/QtText.h"

using namespace window_support;
using data::Attribute;
using testing_support::TempDir;

namespace {

// A card database of five cards with the edition label "Весна"; `extraSql`
// changes it.
std::string writeCards(const TempDir& dir, const std::string& extraSql = "") {
    std::string path = dir.file("MyRald.mdb");
    // The statements run in this order: schema, five cards, then `extraSql`. So `extraSql` can
    // change or drop what the first two made, as "DROP TABLE Common;" does in the start-up tests.
    // The returned path lies in `dir`.
    testing_support::writeDatabase(path, testing_support::cardSchema() + fixtures::kWorkedExample + extraSql);
    return path;
}

QString title(const mainwindow::MainWindow& form) { return form.windowTitle(); }

}  // namespace

// Each test makes its own PrivateRegistry first and its Program after it. Locals are destroyed in
// reverse order, so the program is gone before the registry and the folder it worked with. Keep
// that order in a new test.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Not owned: it points at the record that installRecorders() hands out once for the whole
    // class. init() empties that record in place, so the pointer stays good from test to test.
    ErrorBoxRecord* errors_ = nullptr;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        // The error boxes are checked for this title as their caption, so it has to be set before
        // the first test that expects an error.
        platform::Application::SetTitle("Raldoria");
    }
    // Qt Test calls this before every test and every data row, so checks such as `messages.size()
    // == 1` count the errors of that run alone.
    void init() { *errors_ = {}; }
    // Takes back the version that titleCarriesVersionAndLabel sets. Qt Test runs this after a
    // failed row as well. Without it, a later test that expects the build's own 1.0.0 in the title
    // would see the version of an earlier row.
    void cleanup() { platform::SetProductVersion(std::nullopt); }

    // Records, at each report of OnCreated, the name of the form and whether the start-up timer is
    // running. The two lists are then compared entry by entry with the expected order.
    void createsTheFormsInOrderAndArmsTheTimerLast() {
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        QStringList order;
        QList<bool> timerActive;
        bool dimensionsReadyWhenArmed = false;
        // Set before CreateForms, because the reports come while it runs. The callback reads
        // program.mainWindow at the very first report, "Form1", so the pointer must already be
        // filled in by then.
        program.OnCreated = [&](const char* name) {
            order << name;
            timerActive << ui(program.mainWindow).Timer1->isActive();
            // The flag starts as false and is raised only here, so the check below also fails if
            // "Form6" is never reported. From there on, a single filter set without its data set
            // or its list turns it false again.
            if (QString(name) == "Form6") {
                dimensionsReadyWhenArmed = true;
                for (const data::CSet& set : program.mainWindow->Cards().filterSets)
                    dimensionsReadyWhenArmed = dimensionsReadyWhenArmed && set.dataSet && set.inList;
            }
        };
        program.CreateForms(writeCards(dir));
        QCOMPARE(order, (QStringList{"Form1", "DataModule2", "Form3", "Form5", "Form4", "Form6", "Form7", "Form8",
                                     "Form9"}));
        // Read beside the order above: the timer is off for Form1, DataModule2, Form3, Form5 and
        // Form4, and on from Form6. Whatever the start-up needs must therefore be created no later
        // than Form6.
        QCOMPARE(timerActive, (QList<bool>{false, false, false, false, false, true, true, true, true}));
        QVERIFY(dimensionsReadyWhenArmed);
        QCOMPARE(ui(program.mainWindow).Timer1->interval(), 1000);
        QCOMPARE(platform::Application::MainForm(), program.mainWindow.get());
        // Every window but the main one stays hidden until a command shows it.
        for (QWidget* w : std::initializer_list<QWidget*>{program.faqWindow.get(), program.rulesWindow.get(), program.expandedRulesWindow.get(),
                                                           program.filterWindow.get(), program.sortWindow.get(),
                                                           program.tournamentRulesWindow.get(), program.catalogueWindow.get()})
            QVERIFY(!w->isVisible());
        // Texts 0 and 5 show the two shapes. Sorting by name needs only card_nset to settle ties,
        // while sorting by another column, here life, falls back on the name first and on
        // card_nset after it.
        QCOMPARE(program.sortWindow->orderTexts[0], cp1251::Text("ORDER BY card_name ASC, card_nset ASC"));
        QCOMPARE(program.sortWindow->orderTexts[5], cp1251::Text("ORDER BY life DESC, card_name ASC, card_nset ASC"));
    }

    void menusAndTheirItems() {
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        QStringList menus, items;
        // The items of all menus go into one list, in menu order: one under "Файл", two under
        // "Карты", three under "Правила" and one under "База". Moving an item to another place
        // changes this list.
        for (QAction* menu : program.mainWindow->menuBar()->actions()) {
            menus << menu->text();
            for (QAction* item : menu->menu()->actions()) {
                items << item->text();
                QVERIFY(item->shortcut().isEmpty());
            }
        }
        QCOMPARE(menus, (QStringList{q("Файл"), q("Карты"), q("Правила"), q("База")}));
        QCOMPARE(items, (QStringList{q("Выход"), q("Полный каталог"), q("ЧАВО"), q("Игровые правила 05.06.04"),
                                     q("Игровые правила 11.12.04"), q("Турнирные правила"), q("Генерация карт")}));
    }

    void titleCarriesVersionAndLabel_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("extraSql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.1.1.7") << "1.1.1.7" << "" << q("Энциклопедия Ралдора 1.1.1. База: Весна");
        QTest::newRow("2.10.0.3") << "2.10.0.3" << "" << q("Энциклопедия Ралдора 2.10.0. База: Весна");
        QTest::newRow("empty label") << "1.1.1.7" << "UPDATE Common SET data = '' WHERE \"index\" = 1;"
                                     << q("Энциклопедия Ралдора 1.1.1. База: ");
        // A missing label row is no error. The title ends in "База: " with its trailing space,
        // exactly as it does for an empty label.
        QTest::newRow("no row 1") << "3.0.4.1" << "DELETE FROM Common WHERE \"index\" = 1;"
                                  << q("Энциклопедия Ралдора 3.0.4. База: ");
        // An empty version means that SetProductVersion is not called at all, so the title shows
        // the number the build carries.
        QTest::newRow("the build's own") << "" << "" << q("Энциклопедия Ралдора 1.0.0. База: Весна");
    }
    void titleCarriesVersionAndLabel() {
        QFETCH(QString, version);
        QFETCH(QString, extraSql);
        QFETCH(QString, expected);
        PrivateRegistry registry;
        TempDir dir;
        if (!version.isEmpty()) platform::SetProductVersion(platform::ParseVersion(version.toStdString()));
        mainwindow::Program program;
        program.CreateForms(writeCards(dir, extraSql.toStdString()));
        mainwindow::MainWindow& form = *program.mainWindow;
        // Text is put into the find box beforehand so that the check for an empty box after the
        // start-up proves that the start-up cleared it.
        ui(form).edFind->setText("abc");
        QCOMPARE(title(form), q("Энциклопедия Ралдора"));
        QVERIFY(MainWindowTestAccess::appDir(form).empty());
        // Does at once what the timer would do a second after creation, so the test need not wait.
        // The checks above it fix the state before: the bare title and no program folder. Those
        // below fix the state after, with the timer stopped so that the tick does not run it
        // again.
        form.StartUpNow();
        QVERIFY(errors_->messages.empty());
        QCOMPARE(title(form), expected);
        QVERIFY(!ui(form).Timer1->isActive());
        QVERIFY(ui(form).edFind->text().isEmpty());
        QCOMPARE(MainWindowTestAccess::appDir(form), std::filesystem::path(platform::programFolder()));
        // Page paths are made by putting "HTML/..." straight after the folder, as the expected
        // paths in the tests below are, so the folder has to end in a slash.
        QVERIFY(MainWindowTestAccess::appDir(form).string().back() == '/');
        // The card list is composed from the filter dimensions, by name.
        data::CardData& dm = *program.cardData;
        QCOMPARE(dm.ADOGlobal.SQL[3], cp1251::Text("ORDER BY card_name ASC, card_nset ASC"));
        QVERIFY(dm.ADOGlobal.SQL[2].find("IN (") != std::string::npos ||
                dm.ADOGlobal.SQL[2].find("in (") != std::string::npos);
        QCOMPARE(dm.ADOGlobal.RecNo(), 1);
        // The start-up reads the label from the Common table and has to close that data set again
        // when it is done.
        QCOMPARE(dm.ADOCommon.Active(), false);
    }

    void theRealTickComesAboutASecondAfterCreation() {
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        program.mainWindow->show();
        // Half of the timer's 1000 ms: the title must still be the bare one. The next check then
        // waits up to 3 seconds for the tick itself, which leaves room for a slow machine.
        QTest::qWait(500);
        QCOMPARE(title(*program.mainWindow), q("Энциклопедия Ралдора"));
        QTRY_COMPARE_WITH_TIMEOUT(title(*program.mainWindow), q("Энциклопедия Ралдора 1.0.0. База: Весна"), 3000);
        QVERIFY(!ui(program.mainWindow).Timer1->isActive());
    }

    // The setting before the run, while it runs and after each way of
    // closing the main window.
    void settingIsForcedAndPutBack_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("closeBy");
        // Three values before the run times three ways of closing give nine rows. "<absent>"
        // stands for a setting that does not exist, which is not the same as one with an empty
        // value.
        for (const char* before : {"no", "<absent>", "yes"})
            for (const char* closeBy : {"close box", "system menu", "Выход"})
                QTest::addRow("%s, %s", before, closeBy) << QString(before) << QString::fromUtf8(closeBy);
    }
    void settingIsForcedAndPutBack() {
        QFETCH(QString, before);
        QFETCH(QString, closeBy);
        PrivateRegistry registry;
        // A null pointer asks for no setting at all. The bytes made by toUtf8() live until the end
        // of this statement, long enough for the call; a pointer kept in a variable beforehand
        // would dangle.
        registry.setInlineImages(before == "<absent>" ? nullptr : before.toUtf8().constData());
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Creating and showing the window leave the setting alone; it is forced to "yes" by the
        // start-up. In the "yes" rows the value is the same throughout, and closing must not
        // remove it.
        QCOMPARE(QString::fromStdString(registry.inlineImages()), before);
        form.StartUpNow();
        QCOMPARE(registry.inlineImages(), std::string("yes"));

        if (closeBy == "close box") {
            // Closing goes through the window handle, as a window system would do it, rather than
            // through QWidget::close(). The handle exists only once the window has been shown,
            // hence the wait for exposure above.
            form.windowHandle()->close();
        } else if (closeBy == "system menu") {
            QCloseEvent close;
            QCoreApplication::sendEvent(form.windowHandle(), &close);
        } else {
            clickMenuItem(form.menuBar(), ui(form).mnuFile, ui(form).mnuExit);
        }
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(QString::fromStdString(registry.inlineImages()), before);
        QVERIFY(errors_->messages.empty());
    }

    void aMissingCommonTableStopsTheStartUpAndTouchesNothing() {
        PrivateRegistry registry;
        registry.setInlineImages("no");
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir, "DROP TABLE Common;"));
        mainwindow::MainWindow& form = *program.mainWindow;
        data::CardData& dm = *program.cardData;
        // A copy taken before the tick. The start-up would compose the query anew, so an unchanged
        // order line afterwards shows that it stopped before that step.
        const cp1251::Text orderAtCreation = dm.ADOGlobal.SQL[3];
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Here the real timer brings the start-up, not StartUpNow(), so that the error takes the
        // same way to the player as in a run: one box with the program's title as its caption.
        QTRY_COMPARE_WITH_TIMEOUT(errors_->messages.size(), size_t(1), 3000);
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QVERIFY2(errors_->messages[0].find("Common") != std::string::npos, errors_->messages[0].c_str());
        QCOMPARE(title(form), q("Энциклопедия Ралдора"));
        QVERIFY(MainWindowTestAccess::appDir(form).empty());
        QCOMPARE(registry.inlineImages(), std::string("no"));
        // The card list stays as the data module opened it, and no second
        // start-up is tried.
        QCOMPARE(dm.ADOGlobal.SQL[3], orderAtCreation);
        QVERIFY(!ui(form).Timer1->isActive());
        // Longer than the timer's 1000 ms, so a timer armed again would tick within this wait and
        // add a second message.
        QTest::qWait(1200);
        QCOMPARE(errors_->messages.size(), size_t(1));
        form.close();
        // The start-up failed before it forced the setting, so the close has nothing to put back
        // and must leave "no" as it is.
        QCOMPARE(registry.inlineImages(), std::string("no"));
        QCOMPARE(errors_->messages.size(), size_t(1));
    }

    // The start-up stops on a missing table after the card list opened: the
    // card view still shows the list's current card, from the program's
    // folder.
    void aFailedStartUpStillShowsTheCurrentCard() {
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir, "DROP TABLE Common;"));
        mainwindow::MainWindow& form = *program.mainWindow;
        data::CardData& dm = *program.cardData;
        RecordingEngine& view = recorder(*ui(form).HTMLBrowser);
        // The view may have loaded pages before this point, so the test waits for the number to
        // grow past this mark and then looks at the last load.
        const size_t before = view.loads.size();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE_WITH_TIMEOUT(errors_->messages.size(), size_t(1), 3000);
        QVERIFY(dm.ADOGlobal.Active());
        const std::string key = dm.ADOGlobal.FieldByName("cards.card_index").AsString().Bytes();
        QCOMPARE(key, std::string("2"));  // Валун, first by name
        QTRY_VERIFY(view.loads.size() > before);
        const QString expected = QString::fromStdString(platform::programFolder()) + "HTML/" + "2.htm";
        QCOMPARE(view.loads.back().toLocalFile(), expected);
        form.close();
    }

    // A settings store that cannot be written: its error is shown once, the
    // list is composed and the program stays usable; the close leaves the
    // store alone.
    void aStoreThatCannotBeWrittenDoesNotStopTheStartUp_data() {
        QTest::addColumn<QString>("store");
        QTest::newRow("on a file system that cannot be written") << "read-only";
        QTest::newRow("on a full disk") << "full";
    }
    void aStoreThatCannotBeWrittenDoesNotStopTheStartUp() {
        QFETCH(QString, store);
        PrivateRegistry registry;
        QTemporaryDir full;
        if (store == "read-only") {
            // Nothing can be created under /proc, not even by root.
            qputenv("XDG_CONFIG_HOME", "/proc/self");
        } else {
            // The store writes a file beside it and renames it over the
            // store; here that file is the full device.
            qputenv("XDG_CONFIG_HOME", full.path().toUtf8());
            const QString folder = full.path() + "/raldoria";
            QVERIFY(QDir().mkpath(folder));
            // The link's name must match the store's temporary file, which carries the process id.
            // The program runs inside the test's process, so getpid() gives the same number here.
            // Every write that goes through the link fails for want of space.
            QVERIFY(QFile::link("/dev/full", folder + "/registry.ini.new" + QString::number(getpid())));
        }
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        data::CardData& dm = *program.cardData;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE_WITH_TIMEOUT(errors_->messages.size(), size_t(1), 3000);
        QVERIFY2(errors_->messages[0].find("хранилище настроек") != std::string::npos, errors_->messages[0].c_str());
        // The version, the label, the program's folder and the card query are all in place
        // although the setting could not be stored. The failure is told and does not cut the
        // start-up short.
        QCOMPARE(title(form), q("Энциклопедия Ралдора 1.0.0. База: Весна"));
        QVERIFY(!MainWindowTestAccess::appDir(form).empty());
        QCOMPARE(dm.ADOGlobal.SQL[2], form.Cards().sqlWhere);
        QCOMPARE(dm.ADOGlobal.RecordCount(), 5);

        // Sorting and filtering work on the composed list.
        form.Cards().sqlOrder = "ORDER BY card_name DESC, card_nset ASC";
        form.Cards().ComposeCardQuery();
        QCOMPARE(testing_support::columnValues(dm.ADOGlobal, "cards.card_index"),
                 (std::vector<cp1251::Text>{"1", "5", "3", "4", "2"}));
        QTest::mouseClick(ui(form).chkFilter, Qt::LeftButton);
        QVERIFY(program.filterWindow->isVisible());
        // BlockCurrentValue() acts on the row where the lookup stands, so the lookup is first
        // moved to a known one. Blocking that element leaves three of the five cards, and the list
        // is already composed anew when the call returns.
        dm.Lookup(Attribute::Element).First();
        program.filterWindow->BlockCurrentValue(Attribute::Element);
        QCOMPARE(dm.ADOGlobal.RecordCount(), 3);
        QTest::qWait(1200);
        form.close();
        // Still the one message from the start-up: neither the wait, longer than a timer interval,
        // nor the close tried to write the store again.
        QCOMPARE(errors_->messages.size(), size_t(1));
    }

    // A database file that is missing, empty or not a database: the run
    // fails, with the status a script can see.
    void noDatabaseShowsTheErrorAndNeverTheMainWindow_data() {
        QTest::addColumn<QString>("file");
        // A marker of its own is needed because an empty string already means a file of no bytes,
        // which is the next row.
        QTest::newRow("missing") << "<missing>";
        QTest::newRow("empty") << "";
        QTest::newRow("damaged") << "SQLite format 3 and then nothing of a database";
    }
    void noDatabaseShowsTheErrorAndNeverTheMainWindow() {
        QFETCH(QString, file);
        PrivateRegistry registry;
        registry.setInlineImages("no");
        TempDir dir;
        mainwindow::Program program;
        const std::string missing = dir.file("MyRald.mdb");
        if (file != "<missing>") testing_support::writeFile(missing, file.toStdString());
        QCOMPARE(mainwindow::RunProgram(program, missing), EXIT_FAILURE);
        QCOMPARE(errors_->messages.size(), size_t(1));
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QVERIFY2(errors_->messages[0].find(missing) != std::string::npos, errors_->messages[0].c_str());
        // The main window is created before the data module, so it exists when opening the
        // database fails, while cardData is still null. Code that runs after such a failure cannot
        // count on cardData.
        QVERIFY(program.mainWindow);
        QVERIFY(!program.mainWindow->isVisible());
        QVERIFY(!program.cardData);
        // The failed opening must leave the disk as it was: no new file where there was none,
        // though SQLite creates one by default, and the same bytes in a file that is empty or
        // damaged.
        if (file == "<missing>")
            QVERIFY(!std::filesystem::exists(missing));
        else
            QCOMPARE(QString::fromStdString(testing_support::readFile(missing)), file);
        QCOMPARE(registry.inlineImages(), std::string("no"));
    }

    void aWholeRunStartsAndEndsOnTheSampleDatabase() {
        PrivateRegistry registry;
        mainwindow::Program program;
        bool sawTitle = false;
        // Set up before RunProgram, which returns only when the program ends. At 1800 ms the tick
        // at 1000 ms is past, so the title and the setting are those of a started program; the
        // exit command then ends the run.
        QTimer::singleShot(1800, [&] {
            sawTitle = title(*program.mainWindow) == q("Энциклопедия Ралдора 1.0.0. База: Весна 2026");
            QCOMPARE(registry.inlineImages(), std::string("yes"));
            ui(program.mainWindow).mnuExit->trigger();
        });
        QCOMPARE(mainwindow::RunProgram(program, RALDORIA_SAMPLE_DB), 0);
        QVERIFY(sawTitle);
        QVERIFY(errors_->messages.empty());
        // No setting was made before this run, so putting it back means removing it, not leaving
        // an empty or "no" value.
        QCOMPARE(registry.inlineImages(), std::string("<absent>"));
    }

    void switchesAndWindowsStayInStep_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("Фильтры") << "filter";
        QTest::newRow("Сортировка") << "sort";
    }
    void switchesAndWindowsStayInStep() {
        QFETCH(QString, which);
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCheckBox* box = which == "filter" ? ui(form).chkFilter : ui(form).chkSort;
        // The two windows are of different classes, so one side is cast to QWidget* to give the
        // conditional a common type.
        QWidget* window = which == "filter" ? static_cast<QWidget*>(program.filterWindow.get()) : program.sortWindow.get();
        QCOMPARE(box->text(), which == "filter" ? q("Фильтры") : q("Сортировка"));
        QCOMPARE(window->windowTitle(), which == "filter" ? q("Фильтры") : q("Сортировка"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));

        // Opened before the tick, the window waits for the start-up, so
        // that what it changes is the composed card list.
        QVERIFY(ui(form).Timer1->isActive());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(window->isVisible());
        QVERIFY(!ui(form).Timer1->isActive());
        QVERIFY(!form.Cards().sqlWhere.empty());
        QVERIFY(title(form).startsWith(q("Энциклопедия Ралдора 1.0.0. База: ")));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!window->isVisible());

        // Shown by the switch, closed by its own close box.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->windowHandle()->close();
        QTRY_VERIFY(!window->isVisible());
        // The switch has to follow the close box. If it stayed ticked, the next click would only
        // untick it and the window would not open, which is what the click below checks.
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QVERIFY(box->isChecked());

        // Shown by the program: the switch follows.
        window->hide();
        QVERIFY(!box->isChecked());
        window->show();
        QVERIFY(box->isChecked());
        QVERIFY(errors_->messages.empty());
    }

    void aClickOnTheGridLeavesItFocused_data() {
        QTest::addColumn<QString>("focusBefore");
        QTest::newRow("find box") << "find";
        QTest::newRow("card view") << "view";
        QTest::newRow("grid") << "grid";
    }
    void aClickOnTheGridLeavesItFocused() {
        QFETCH(QString, focusBefore);
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        form.StartUpNow();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(ui(form).DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), q("Название карты"));
        QWidget* before = focusBefore == "find" ? static_cast<QWidget*>(ui(form).edFind)
                          : focusBefore == "view" ? static_cast<QWidget*>(ui(form).HTMLBrowser)
                                                  : static_cast<QWidget*>(ui(form).DBGrid1);
        before->setFocusPolicy(Qt::StrongFocus);
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());

        platform::DBGrid& grid = *ui(form).DBGrid1;
        // The model counts rows from 0 and RecNo() from 1, so the third card is row 2 and record
        // 3. visualRect() gives viewport coordinates, which is why the click below goes to the
        // viewport and not to the grid.
        QRect third = grid.visualRect(grid.model()->index(2, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, third.center());
        QTRY_VERIFY(grid.hasFocus());
        QCOMPARE(program.cardData->ADOGlobal.RecNo(), 3);
        QTRY_COMPARE(grid.currentIndex().row(), 2);
        // The arrow in the row header marks the current card. Both rows are checked because a move
        // has to repaint the row it left as well as the row it reached.
        QTRY_COMPARE(grid.model()->headerData(2, Qt::Vertical).toString(), QString("▶"));
        QTRY_VERIFY(grid.model()->headerData(0, Qt::Vertical).toString().isEmpty());
    }

    // The main window's usual size (1100x760), and a document window's
    // (920x720), are more than a small screen, or a large one at 150 %, has
    // room for: they open within the screen.
    void theWindowFitsTheScreen() {
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        // A position that pushes the usual size off a small screen: 300 + 1100 is 1400, so on a
        // screen 1280 wide the window would stick out by 120 without being moved or made smaller.
        form.move(300, 200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The available part of the screen leaves out panels and docks. It is compared with
        // frameGeometry(), which counts the title bar and borders, so a window whose inside alone
        // fits does not pass.
        const QRect room = form.screen()->availableGeometry();
        QVERIFY2(room.contains(form.frameGeometry()),
                 qPrintable(QDebug::toString(form.frameGeometry()) + " in " + QDebug::toString(room)));
        // A screen with room keeps the usual size.
        if (room.width() >= 1200 && room.height() >= 900) QCOMPARE(form.size(), QSize(1100, 760));
        // So do the document windows, placed below and right of it.
        clickMenuItem(form.menuBar(), ui(form).mnuRules, ui(form).mnuTournamentRules);
        docs::DocumentWindow& rules = *program.tournamentRulesWindow;
        QVERIFY(rules.isVisible());
        QVERIFY2(room.contains(rules.frameGeometry()),
                 qPrintable(QDebug::toString(rules.frameGeometry()) + " in " + QDebug::toString(room)));
        QVERIFY(errors_->messages.empty());
    }

    void rulesCommandsShowTheirWindows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        // This caption has two spaces before the date, while the menu item has one. The comparison
        // is exact, so the two texts must not be made alike.
        QTest::newRow("05.06.04") << "N0506041" << q("Игровые правила  05.06.04") << "HTML/Rules/0_rulesHTML-NEW.htm";
        QTest::newRow("11.12.04") << "N1112041" << q("Игровые правила 11.12.04") << "HTML/Rules/0_expanded_rules.htm";
        QTest::newRow("турнирные") << "N2" << q("Турнирные правила") << "HTML/Rules/0_Tournament_RulesHTML.htm";
    }
    void rulesCommandsShowTheirWindows() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        PrivateRegistry registry;
        TempDir dir;
        mainwindow::Program program;
        program.CreateForms(writeCards(dir));
        mainwindow::MainWindow& form = *program.mainWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAction* action = item == "N0506041" ? ui(form).mnuGameRules : item == "N1112041" ? ui(form).mnuExpandedRules : ui(form).mnuTournamentRules;
        docs::DocumentWindow* window = item == "N0506041" ? static_cast<docs::DocumentWindow*>(program.rulesWindow.get())
                                 : item == "N1112041" ? static_cast<docs::DocumentWindow*>(program.expandedRulesWindow.get())
                                                      : static_cast<docs::DocumentWindow*>(program.tournamentRulesWindow.get());
        QCOMPARE(window->windowTitle(), caption);

        // Given before the tick, the command runs the start-up first, so
        // the path is the program folder's.
        QVERIFY(ui(form).Timer1->isActive());
        clickMenuItem(form.menuBar(), ui(form).mnuRules, action);
        QVERIFY(!ui(form).Timer1->isActive());
        QVERIFY(title(form).startsWith(q("Энциклопедия Ралдора 1.0.0. База: ")));
        const QUrl expected = QUrl::fromLocalFile(QString::fromStdString(platform::programFolder()) + file);
        QVERIFY(window->isVisible());
        QCOMPARE(window->View().RequestedUrl(), expected);
        // RequestedUrl() is right as soon as the command returns, but the engine's load may come
        // later, so the loads are waited for.
        QTRY_COMPARE(recorder(window->View()).loads.size(), size_t(1));
        QCOMPARE(recorder(window->View()).loads.back(), expected);

        // Again: the same window loads the page afresh and comes forward.
        window->windowHandle()->close();
        QTRY_VERIFY(!window->isVisible());
        clickMenuItem(form.menuBar(), ui(form).mnuRules, action);
        QVERIFY(window->isVisible());
        // The count goes from 1 to exactly 2, so closing this window makes no load of its own. The
        // third command finds the window open on the same address and still has to load it again.
        QTRY_COMPARE(recorder(window->View()).loads.size(), size_t(2));
        clickMenuItem(form.menuBar(), ui(form).mnuRules, action);
        QTRY_COMPARE(recorder(window->View()).loads.size(), size_t(3));
        QCOMPARE(QApplication::topLevelWidgets().count(window), 1);
        QVERIFY(errors_->messages.empty());
    }
};

// Supplies main() with a QApplication. The test class has Q_OBJECT inside a .cpp file, so the code
// that moc makes for it is included after the class.
QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
