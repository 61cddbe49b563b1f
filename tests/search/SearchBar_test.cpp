// The search field in the main window, driven by real keys: Ctrl+F, Enter,
// a pause in typing, Esc, the count in the status bar, the card view
// following the current card and marking the matched words.

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "../data/CardFixtures.h"
#include "SearchFixture.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "filters/FilterWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "search/ui/SearchBar.h"

using namespace window_support;
using data::Attribute;
using testing_support::TempDir;

// Each test gets its own database and program from init and loses them in cleanup, so a test may
// change the sort order or block cards without touching the next one. Only the error recorder and
// the application title are set once for the whole class.
class SearchBarTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    // Declared before run_, so the program is destroyed ahead of the folder holding its database.
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<RunningProgram> run_;
    // This pointer and the two below are borrowed from run_. init sets them anew for each test,
    // and they must not be used after cleanup has reset it.
    mainwindow::MainWindow* form_ = nullptr;
    data::CardData* dm_ = nullptr;
    search::SearchBar* bar_ = nullptr;

    // The card's number as text, from which the page name is built: card 4 has the page "4.htm".
    QString currentKey() { return QString::fromStdString(dm_->ADOGlobal.FieldByName("cards.card_index").AsString().Bytes()); }
    // The card view asks for the current card's page.
    void verifyViewFollows() {
        QCOMPARE(ui(form_).HTMLBrowser->RequestedUrl().fileName(), currentKey() + ".htm");
        // RecNo counts from 1 and model rows from 0, so record 1 is row 0. The grid is given time
        // to catch up, while the page request is expected at once.
        QTRY_COMPARE(ui(form_).DBGrid1->currentIndex().row(), dm_->ADOGlobal.RecNo() - 1);
    }
    static void type(QWidget* widget, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The keys go straight to the field whatever has the focus, so none is set here; the Ctrl+F
    // test checks the focus by itself.
    void enter(const QString& text) {
        bar_->edSearch->clear();
        type(bar_->edSearch, text);
        QTest::keyClick(bar_->edSearch, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    // The error record is emptied first, so each test answers only for its own messages.
    void init() {
        *errors_ = {};
        dir_ = std::make_unique<TempDir>();
        // The schema must come first in the joined text, because the inserts need its tables.
        testing_support::writeDatabase(dir_->file("MyRald.mdb"), testing_support::cardSchema() + fixtures::kWordForms);
        run_ = std::make_unique<RunningProgram>(dir_->file("MyRald.mdb"), RunOptions{.parts = true, .waitActive = true});
        form_ = &run_->window();
        dm_ = &run_->dm();
        bar_ = run_->parts->search;
        QTRY_VERIFY_WITH_TIMEOUT(bar_->IndexReady(), 20000);
        // Starting in the grid makes the Ctrl+F test meaningful: the field does not have the focus
        // beforehand.
        ui(form_).DBGrid1->setFocus();
    }
    // The errors are checked after the program has ended, so messages raised during shutdown count
    // too.
    void cleanup() {
        run_.reset();
        dir_.reset();
        QVERIFY(errors_->messages.empty());
    }

    void theFieldSitsInTheToolbarWithItsHint() {
        QCOMPARE(bar_->edSearch->parentWidget(), ui(form_).ToolBar1);
        QCOMPARE(bar_->edSearch->placeholderText(), q("Поиск по тексту"));
        QVERIFY(bar_->edSearch->toolTip().contains(q("имя:")));
        QVERIFY(form_->statusBar()->isAncestorOf(bar_->lblSearchCount));
        QVERIFY(bar_->lblSearchCount->text().isEmpty());
    }

    // "летать" stands in no card in that form. It finds card 1 through "Летает" and card 4 through
    // "Летающих", hence the count of 2 and the two marked words below, expected in lower case.
    void ctrlFEnterAndEscRunAndEndTheSearch() {
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(bar_->edSearch->hasFocus());
        type(bar_->edSearch, q("летать"));
        QTest::keyClick(bar_->edSearch, Qt::Key_Return);
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 2"));
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 2);
        // The label, the dataset and the grid's model are checked separately, since any of them
        // could lag behind the others.
        QCOMPARE(ui(form_).DBGrid1->model()->rowCount(), 2);
        verifyViewFollows();
        // The forms of the word in the texts are marked on the page.
        QVERIFY(ui(form_).HTMLBrowser->HighlightedWords().contains(q("летает")));
        QVERIFY(ui(form_).HTMLBrowser->HighlightedWords().contains(q("летающих")));

        enter(q("дракон"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Ничего не найдено"));
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 0);

        QTest::keyClick(bar_->edSearch, Qt::Key_Escape);
        QVERIFY(bar_->edSearch->text().isEmpty());
        QVERIFY(bar_->lblSearchCount->text().isEmpty());
        // All six cards of the fixture are listed again.
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 6);
        QVERIFY(ui(form_).HTMLBrowser->HighlightedWords().isEmpty());
        QVERIFY(!bar_->Searching());
    }

    void aPauseInTypingRunsTheSearchAndAnEmptyFieldEndsIt() {
        type(bar_->edSearch, q("врагов"));
        // Read right after the last letter, so it fails if the search runs on each key instead of
        // after the pause.
        QVERIFY(bar_->lblSearchCount->text().isEmpty());  // not yet
        // Cards 2 and 3 have "врагов" in their texts.
        QTRY_COMPARE_WITH_TIMEOUT(bar_->lblSearchCount->text(), q("Найдено: 2"), 3000);
        QCOMPARE(currentKey(), QString("2"));
        verifyViewFollows();
        bar_->edSearch->selectAll();
        // One key empties the field through the selection. The full list is expected at once,
        // without the pause that typing needs.
        QTest::keyClick(bar_->edSearch, Qt::Key_Backspace);
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 6);
        QVERIFY(bar_->lblSearchCount->text().isEmpty());
        // Punctuation alone searches nothing.
        enter(q("!!! ,,"));
        QVERIFY(bar_->lblSearchCount->text().isEmpty());
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 6);
    }

    // Card 4 is made current by the start of its name, "Летающие". The query then matches cards 1
    // and 4, and the current card must stay 4 instead of falling back to another match.
    void theCurrentCardStaysWhenItMatches() {
        QVERIFY(dm_->ADOGlobal.Locate("card_name", cp1251::ru("Летающие"), true));
        enter(q("летающий"));
        QCOMPARE(currentKey(), QString("4"));
        verifyViewFollows();
        // Sorting and quick find act on the narrowed list.
        form_->Cards().sqlOrder = "ORDER BY card_name DESC, card_nset ASC";
        // The new order takes effect only when the query is composed again. Two rows afterwards
        // show that the search still narrows the list.
        form_->Cards().ComposeCardQuery();
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 2);
        QCOMPARE(currentKey(), QString("1"));  // Огнекрылый ястреб comes first now
        verifyViewFollows();
    }

    // Blocks and unblocks in the filter window compose the narrowed list
    // afresh: the count says what the list holds after each, and the card
    // view follows the list, to the page of no card when it is empty.
    void theCountAndTheCardViewFollowTheFilters() {
        // Ticking the box brings up the filter window, so its pointer is read only after this
        // click.
        QTest::mouseClick(ui(form_).chkFilter, Qt::LeftButton);
        filters::FilterWindow& filters = *run_->program.filterWindow;
        QVERIFY(QTest::qWaitForWindowExposed(&filters));
        auto click = [&](QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); };
        // Finds the row by the text of its first column, so the test does not depend on the row
        // order. QFAIL here leaves only the lambda: the test is marked failed but runs on.
        auto clickRow = [](platform::DBGrid& grid, const QString& text) {
            for (int r = 0; r < grid.model()->rowCount(); ++r)
                if (grid.model()->index(r, 0).data().toString() == text) {
                    // Item views take mouse events on their viewport, and visualRect gives
                    // coordinates within it.
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                                      grid.visualRect(grid.model()->index(r, 0)).center());
                    return;
                }
            QFAIL(qPrintable(text));
        };
        // Needs a box with at least one entry, so it is used only after something has been
        // blocked.
        auto clickFirstEntry = [](QListWidget& box) {
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(0)).center());
        };
        // An empty list has no card number, which leaves the bare ".htm" as the requested page. As
        // in clickRow, a failed comparison returns from the lambda alone.
        auto verifyCount = [&](int rows, const QString& label) {
            QCOMPARE(dm_->ADOGlobal.RecordCount(), rows);
            QCOMPARE(ui(form_).DBGrid1->model()->rowCount(), rows);
            QCOMPARE(bar_->lblSearchCount->text(), label);
            if (rows > 0)
                verifyViewFollows();
            else
                QCOMPARE(ui(form_).HTMLBrowser->RequestedUrl().fileName(), QString(".htm"));
        };

        enter(q("врагов"));  // Болотный герой (gold) and Ёжик-воитель (silver), both of Топь
        verifyCount(2, q("Найдено: 2"));
        clickRow(*filters.Grid(Attribute::Type), q("Золото"));
        click(filters.BlockButton(Attribute::Type));
        // Blocking gold removes card 2 and leaves the silver card 3.
        verifyCount(1, q("Найдено: 1"));
        clickRow(*filters.Grid(Attribute::Element), q("Топь"));
        click(filters.BlockButton(Attribute::Element));
        verifyCount(0, q("Ничего не найдено"));
        clickFirstEntry(*filters.BlockedBox(Attribute::Element));
        click(filters.UnblockButton(Attribute::Element));
        // Card 3 returns with its element, while card 2 stays out because gold is still blocked.
        verifyCount(1, q("Найдено: 1"));
        clickFirstEntry(*filters.BlockedBox(Attribute::Type));
        click(filters.UnblockButton(Attribute::Type));
        verifyCount(2, q("Найдено: 2"));

        // A search that finds nothing.
        enter(q("дракон"));
        verifyCount(0, q("Ничего не найдено"));
        // Blocks that leave no card, without a search: no count at all.
        QTest::keyClick(bar_->edSearch, Qt::Key_Escape);
        clickRow(*filters.Grid(Attribute::Element), q("Пламя"));
        click(filters.BlockButton(Attribute::Element));
        clickRow(*filters.Grid(Attribute::Element), q("Топь"));
        click(filters.BlockButton(Attribute::Element));
        // The fixture has only these two elements, Пламя with cards 1, 4, 5 and 6 and Топь with
        // cards 2 and 3, so blocking both empties the list. The label stays empty because Esc has
        // ended the search.
        verifyCount(0, QString());
        QVERIFY(errors_->messages.empty());
    }
};

QTEST_MAIN(SearchBarTest)
#include "SearchBar_test.moc"
