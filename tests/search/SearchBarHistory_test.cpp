// The search field's history and its warm start, driven as a user drives
// them: queries run by Enter, by a pause and by the drop-down; the
// drop-down opened and worked by keys alone and read as a screen reader
// reads it; the history and the index's cache found again by the next run
// of the program, and a cache that is stale or cannot be written.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "../data/CardFixtures.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "SearchFixture.h"
#include "TestSupport.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "mainwindow/MainWindow.h"
#include "platform/Registry.h"
#include "search/SearchHistory.h"
#include "search/ui/SearchBar.h"

#include <sqlite3.h>

#include <filesystem>

using namespace window_support;
using testing_support::TempDir;

class SearchBarHistoryTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<RunningProgram> run_;
    search::SearchBar* bar_ = nullptr;

    QString database() const { return QString::fromStdString(dir_->file("MyRald.mdb")); }
    QString userFolder() const { return QString::fromStdString(dir_->file("user")); }

    // A run of the program on the test's database, its registry store and
    // cache in the test's user folder, the index ready.
    void start() {
        run_ = std::make_unique<RunningProgram>(
            dir_->file("MyRald.mdb"), RunOptions{.parts = true, .waitActive = true, .userFolder = userFolder()});
        bar_ = run_->parts->search;
        QTRY_VERIFY_WITH_TIMEOUT(bar_->IndexReady(), 20000);
        ui(run_->window()).DBGrid1->setFocus();
    }
    void stop() {
        run_.reset();
        bar_ = nullptr;
    }

    static void type(QWidget* widget, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void enter(const QString& text) {
        bar_->edSearch->setFocus();
        bar_->edSearch->clear();
        type(bar_->edSearch, text);
        QTest::keyClick(bar_->edSearch, Qt::Key_Return);
    }
    std::vector<std::string> stored() const {
        platform::Registry registry;
        return search::SearchHistory(registry).List();
    }
    // The drop-down's entries as they read: queries, then the clear item.
    QStringList entries() const {
        QStringList texts;
        for (QAction* action : bar_->mnuHistory->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }
    void openByKeys() {
        bar_->edSearch->setFocus();
        QTest::keyClick(bar_->edSearch, Qt::Key_Down);
        QTRY_VERIFY(bar_->mnuHistory->isVisible());
    }
    static QString spoken(QObject* object) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
        return node ? node->text(QAccessible::Name) : QString();
    }

private slots:
    void initTestCase() { errors_ = &installRecorders(); }
    void init() {
        *errors_ = {};
        dir_ = std::make_unique<TempDir>();
        testing_support::writeDatabase(dir_->file("MyRald.mdb"), testing_support::cardSchema() + fixtures::kWordForms);
        std::filesystem::create_directories(dir_->file("user"));
    }
    void cleanup() {
        stop();
        dir_.reset();
        QVERIFY(errors_->messages.empty());
    }

    void theDropDownOffersTheNewestFirstAndRunsAQueryByKeys() {
        start();
        enter(q("летать"));
        enter(q("врагов"));
        enter(q("летать"));  // again: up, not twice
        enter(q("!!! ,,"));  // nothing to search for: not kept
        QCOMPARE(stored(), (std::vector<std::string>{"летать", "врагов"}));

        openByKeys();
        QCOMPARE(entries(), (QStringList{q("летать"), q("врагов"), q("Очистить историю")}));
        QCOMPARE(bar_->mnuHistory->activeAction()->text(), q("летать"));
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Down);
        QCOMPARE(bar_->mnuHistory->activeAction()->text(), q("врагов"));
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Return);
        QTRY_VERIFY(!bar_->mnuHistory->isVisible());
        QCOMPARE(bar_->edSearch->text(), q("врагов"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
        QCOMPARE(run_->dm().ADOGlobal.RecordCount(), 2);
        QTRY_VERIFY(bar_->edSearch->hasFocus());
        QCOMPARE(stored(), (std::vector<std::string>{"врагов", "летать"}));

        // Alt+Down opens it too; Esc closes it and leaves the search as it is.
        QTest::keyClick(bar_->edSearch, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(bar_->mnuHistory->isVisible());
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Escape);
        QTRY_VERIFY(!bar_->mnuHistory->isVisible());
        QCOMPARE(bar_->edSearch->text(), q("врагов"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
    }

    void aScreenReaderReadsTheButtonTheListAndItsEntries() {
        start();
        enter(q("огонь & лёд"));
        // The clear button stays the field's first button; the history's
        // button follows it, named after its action.
        QToolButton* first = bar_->edSearch->findChild<QToolButton*>();
        QVERIFY(first);
        QCOMPARE(spoken(first), q("Очистить поиск"));
        QToolButton* button = nullptr;
        for (QToolButton* b : bar_->edSearch->findChildren<QToolButton*>())
            if (b->defaultAction() == bar_->actHistory) button = b;
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(spoken(button), q("История поиска"));
        QVERIFY(bar_->actHistory->toolTip().contains(q("Alt+↓")));

        // A click on it opens the list; each entry reads as the query, "&"
        // and all.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(bar_->mnuHistory->isVisible());
        QCOMPARE(spoken(bar_->mnuHistory), q("История поиска"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bar_->mnuHistory);
        QStringList read;
        for (int i = 0; i < list->childCount(); ++i)
            if (!list->child(i)->text(QAccessible::Name).isEmpty()) read << list->child(i)->text(QAccessible::Name);
        QCOMPARE(read, (QStringList{q("огонь & лёд"), q("Очистить историю")}));
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Escape);
    }

    void historyIsClearedFromTheDropDown() {
        start();
        enter(q("летать"));
        enter(q("врагов"));
        openByKeys();
        // Up from the newest wraps to the foot: "Очистить историю".
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Up);
        QCOMPARE(bar_->mnuHistory->activeAction()->objectName(), QString("actClearHistory"));
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Return);
        QTRY_VERIFY(!bar_->mnuHistory->isVisible());
        QCOMPARE(stored(), std::vector<std::string>{});
        // The search on screen stays.
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
        openByKeys();
        QCOMPARE(entries(), (QStringList{q("История поиска пуста"), q("Очистить историю")}));
        for (QAction* action : bar_->mnuHistory->actions()) QVERIFY(action->isSeparator() || !action->isEnabled());
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Escape);
    }

    // A search the pause runs joins the history once it has stood a while,
    // or once the field is left; the words typed on the way do not.
    void aPausedSearchJoinsOnceItStands() {
        start();
        bar_->edSearch->setFocus();
        type(bar_->edSearch, q("вра"));
        QTRY_VERIFY_WITH_TIMEOUT(!bar_->lblSearchCount->text().isEmpty(), 3000);  // "вра" was searched
        type(bar_->edSearch, q("гов"));
        QTRY_COMPARE_WITH_TIMEOUT(bar_->lblSearchCount->text(), q("Найдено: 2"), 3000);
        QCOMPARE(stored(), std::vector<std::string>{});
        QTRY_COMPARE_WITH_TIMEOUT(stored(), std::vector<std::string>{"врагов"}, 5000);

        bar_->edSearch->selectAll();
        type(bar_->edSearch, q("колючий"));
        QTRY_COMPARE_WITH_TIMEOUT(bar_->lblSearchCount->text(), q("Найдено: 1"), 3000);
        QVERIFY(bar_->historyPause->isActive());
        ui(run_->window()).DBGrid1->setFocus();  // the field is left
        QTRY_COMPARE(stored(), (std::vector<std::string>{"колючий", "врагов"}));
    }

    void theNextRunFindsTheHistoryAndTheIndexInTheCache() {
        start();
        QVERIFY(!bar_->IndexFromCache());
        enter(q("летающий"));
        const int found = run_->dm().ADOGlobal.RecordCount();
        const QStringList marked = ui(run_->window()).HTMLBrowser->HighlightedWords();
        stop();
        QVERIFY(std::filesystem::exists(dir_->file("user") + "/cache/raldoria"));

        start();
        QVERIFY(bar_->IndexFromCache());
        openByKeys();
        QCOMPARE(entries(), (QStringList{q("летающий"), q("Очистить историю")}));
        QTest::keyClick(bar_->mnuHistory, Qt::Key_Return);
        QCOMPARE(bar_->edSearch->text(), q("летающий"));
        QCOMPARE(run_->dm().ADOGlobal.RecordCount(), found);
        QCOMPARE(ui(run_->window()).HTMLBrowser->HighlightedWords(), marked);
    }

    void aChangedDatabaseIsIndexedAfreshAtTheNextRun() {
        start();
        enter(q("травит"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Ничего не найдено"));
        stop();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(dir_->file("MyRald.mdb").c_str(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "UPDATE Fulls SET \"Desc\" = 'Герой болот: травит врагов.' WHERE card_index = 2",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);

        start();
        QVERIFY(!bar_->IndexFromCache());
        enter(q("травит"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 1"));
        stop();
        start();
        QVERIFY(bar_->IndexFromCache());
        enter(q("травит"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 1"));
    }

    void anIndexIsBuiltByTheIndexerAndCachedForTheNextRun() {
        // A program run from the build tree finds the indexer there; the
        // first run's index is the indexer's (the program has built none
        // and searches at once), and the next run loads it.
        QVERIFY(!search::DefaultIndexer().empty());
        QVERIFY(search::DefaultIndexer().ends_with("raldoria-index"));
        start();
        QVERIFY(!bar_->IndexFromCache());
        QVERIFY(bar_->IndexBuiltByIndexer());
        enter(q("врагов"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
        stop();
        QCOMPARE(std::distance(std::filesystem::directory_iterator(dir_->file("user") + "/cache/raldoria"),
                               std::filesystem::directory_iterator()),
                 1);
        start();
        QVERIFY(bar_->IndexFromCache());
    }

    void aCacheFolderThatCannotBeMadeIsNoCacheAndNoError() {
        // The indexer cannot cache its index there: the program builds it.
        // The cache folder's place is taken by a plain file.
        testing_support::writeFile(dir_->file("user") + "/cache", "x");
        start();
        QVERIFY(!bar_->IndexFromCache());
        QVERIFY(!bar_->IndexBuiltByIndexer());
        QVERIFY(bar_->edSearch->isEnabled());
        QVERIFY(bar_->lblSearchCount->text().isEmpty());
        enter(q("врагов"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
        stop();
        start();
        QVERIFY(!bar_->IndexFromCache());
        enter(q("врагов"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
    }
};

QTEST_MAIN(SearchBarHistoryTest)
#include "SearchBarHistory_test.moc"
