// The search field's language as a user meets it on the sample: the note
// on a part not understood, "Возможно, вы искали" for a misspelt word and
// Enter on it, a query typed on the Latin layout run as its Russian
// reading, and the help F1 opens and Esc closes; each control named for a
// screen reader and reached by Tab.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "TestSupport.h"
#include "WindowSupport.h"
#include "mainwindow/MainWindow.h"
#include "search/QueryParser.h"
#include "search/ui/SearchBar.h"

using namespace window_support;
using testing_support::TempDir;

// The tests share one running program and one copy of the sample. initTestCase starts them,
// cleanup brings the window back to a state without a search or an open help after each test, and
// cleanupTestCase takes them down. A test can therefore count on an idle search field but not on a
// fresh program.
class SearchBarQueryTest : public QObject {
    Q_OBJECT

private:
    // Not owned: the address of the record that installRecorders hands out by reference.
    ErrorBoxRecord* errors_ = nullptr;
    // Declared before run_, so that even plain member destruction, which goes in reverse order,
    // ends the program before its folder.
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<RunningProgram> run_;
    // Borrowed from run_->parts, so it must not be used once run_ is reset.
    search::SearchBar* bar_ = nullptr;

    // The letter travels as the event's text with Qt::Key_unknown, so Cyrillic needs no key code.
    // A character beyond 16 bits would arrive as two events.
    static void type(QWidget* widget, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Return runs the query without waiting for a pause in typing, so callers check the result on
    // the next line. The field is cleared first, or the new text would join the previous query.
    void enter(const QString& text) {
        bar_->edSearch->setFocus();
        bar_->edSearch->clear();
        type(bar_->edSearch, text);
        QTest::keyClick(bar_->edSearch, Qt::Key_Return);
    }
    // Asks the accessibility interface rather than the widget, since the two texts can differ. An
    // object without an interface gives an empty string, which fails the comparison instead of
    // crashing.
    static QString spoken(QObject* object) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
        return node ? node->text(QAccessible::Name) : QString();
    }
    // Counts the rows of the dataset itself, a second source beside the text of the count label.
    int listed() const { return run_->window().Database().ADOGlobal.RecordCount(); }

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        dir_ = std::make_unique<TempDir>();
        // The program opens a copy, so nothing it writes can reach the sample other tests may use.
        std::filesystem::copy_file(RALDORIA_SAMPLE_DB, dir_->file("MyRald.mdb"));
        std::filesystem::create_directories(dir_->file("user"));
        run_ = std::make_unique<RunningProgram>(
            dir_->file("MyRald.mdb"),
            RunOptions{.parts = true, .waitActive = true, .userFolder = QString::fromStdString(dir_->file("user"))});
        bar_ = run_->parts->search;
        // The wait keeps the event loop running while the index gets ready; a query entered
        // earlier could miss cards and fail a test for no fault of its own.
        QTRY_VERIFY_WITH_TIMEOUT(bar_->IndexReady(), 30000);
    }
    void cleanupTestCase() {
        // The program goes first, because its database lies in the folder that is removed next.
        run_.reset();
        dir_.reset();
    }
    // Runs after a failed test too, where a failed check has returned early and may have left the
    // help open. The dialog pointer is tested because only one test opens the help. The error
    // record is read last, so that messages raised by the closing steps count as well.
    void cleanup() {
        if (bar_->dlgSearchHelp) bar_->dlgSearchHelp->close();
        bar_->EndSearch();
        run_->window().activateWindow();
        // Later tests check keyboard focus, which a widget has only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&run_->window()));
        QVERIFY(errors_->messages.empty());
    }

    void aFieldNotUnderstoodIsNamedAndTheRestRuns() {
        enter(q("цвет:красный"));
        QVERIFY(bar_->lblSearchNote->isVisible());
        // Only the beginning is compared, so the note may go on after the six field names.
        QVERIFY2(bar_->lblSearchNote->text().startsWith(q("Не понимаю «цвет:». Можно: имя, текст, чаво, стихия, тип, сет")),
                 qPrintable(bar_->lblSearchNote->text()));
        // With its only part dropped, the query finds nothing rather than listing every card.
        QCOMPARE(bar_->lblSearchCount->text(), q("Ничего не найдено"));
        // With a word beside it, the word runs.
        enter(q("цвет:красный стихия:пламя"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Найдено: 28"));
        QVERIFY(bar_->lblSearchNote->text().startsWith(q("Не понимаю «цвет:»")));
        QVERIFY(!bar_->btnSuggestion->isVisible());
        // A query understood whole clears the note.
        enter(q("стихия:пламя цена<=3"));
        QVERIFY(bar_->lblSearchCount->text().startsWith(q("Найдено: ")));
        QVERIFY(!bar_->lblSearchNote->isVisible());
    }

    // The typed word lacks one letter, the "р" of "саламандра". The offer is followed by keyboard
    // first, then by mouse.
    void aTypoIsOfferedAndEnterOnItRunsIt() {
        enter(q("саламанда"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Ничего не найдено"));
        QVERIFY(bar_->btnSuggestion->isVisible());
        QCOMPARE(bar_->btnSuggestion->text(), q("Возможно, вы искали: саламандра"));
        QCOMPARE(spoken(bar_->btnSuggestion), q("Возможно, вы искали: саламандра"));
        // Tab from the field reaches it past the help button.
        QVERIFY(bar_->btnSearchHelp->isVisible());
        bar_->edSearch->setFocus();
        QTest::keyClick(bar_->edSearch, Qt::Key_Tab);
        // The next Tab is sent to this button by name, so the test first waits until focus has
        // really arrived there.
        QTRY_VERIFY(bar_->btnSearchHelp->hasFocus());
        QTest::keyClick(bar_->btnSearchHelp, Qt::Key_Tab);
        QTRY_VERIFY(bar_->btnSuggestion->hasFocus());
        QTest::keyClick(bar_->btnSuggestion, Qt::Key_Return);
        // Return on the offer puts the corrected word in the field, runs it, hides the button and
        // gives the focus back to the field.
        QCOMPARE(bar_->edSearch->text(), q("саламандра"));
        QVERIFY(bar_->lblSearchCount->text().startsWith(q("Найдено: ")));
        QVERIFY(listed() > 0);
        QVERIFY(!bar_->btnSuggestion->isVisible());
        QVERIFY(bar_->edSearch->hasFocus());
        // A click runs it as well.
        enter(q("саламанда"));
        QTest::mouseClick(bar_->btnSuggestion, Qt::LeftButton);
        QCOMPARE(bar_->edSearch->text(), q("саламандра"));
        QVERIFY(bar_->lblSearchCount->text().startsWith(q("Найдено: ")));
        // Nothing near: no offer.
        enter(q("бегемотище"));
        QCOMPARE(bar_->lblSearchCount->text(), q("Ничего не найдено"));
        QVERIFY(!bar_->btnSuggestion->isVisible());
    }

    // On the Russian layout the keys b, c, r, h, f give и, с, к, р, а, so "bcrhf" reads "искра".
    // The field's own text is replaced by that reading, and the note tells the user why.
    void aQueryOnTheLatinLayoutRunsInRussianAndSaysSo() {
        enter(QStringLiteral("bcrhf"));
        QCOMPARE(bar_->edSearch->text(), q("искра"));
        QCOMPARE(bar_->lblSearchNote->text(), q("Запрос набран в латинской раскладке: искра"));
        QVERIFY(bar_->lblSearchNote->isVisible());
        QVERIFY(bar_->lblSearchCount->text().startsWith(q("Найдено: ")));
        QVERIFY(listed() > 0);
        QVERIFY(bar_->Searching());
        QVERIFY(!bar_->btnSuggestion->isVisible());
    }

    void f1AndTheQuestionMarkShowTheHelpAndEscClosesIt() {
        // Tooltip and dialog both show QueryHelp(), whose bytes are UTF-8 and need converting
        // before the comparison.
        QCOMPARE(bar_->edSearch->toolTip(), QString::fromUtf8(search::QueryHelp()));
        QCOMPARE(spoken(bar_->btnSearchHelp), q("Справка по поиску"));
        bar_->edSearch->setFocus();
        QTest::keyClick(bar_->edSearch, Qt::Key_F1);
        QVERIFY(bar_->dlgSearchHelp);
        QTRY_VERIFY(bar_->dlgSearchHelp->isVisible());
        QCOMPARE(bar_->dlgSearchHelp->text(), QString::fromUtf8(search::QueryHelp()));
        // A screen reader reads the window's name, its text and its button.
        QCOMPARE(spoken(bar_->dlgSearchHelp), q("Справка по поиску"));
        const QLabel* helpText = bar_->dlgSearchHelp->findChild<QLabel*>();
        QVERIFY(helpText);
        QCOMPARE(spoken(const_cast<QLabel*>(helpText)), QString::fromUtf8(search::QueryHelp()));
        const QList<QPushButton*> helpButtons = bar_->dlgSearchHelp->findChildren<QPushButton*>();
        // The exact count also guards front(), which needs a list that is not empty.
        QCOMPARE(helpButtons.size(), 1);
        QCOMPARE(spoken(helpButtons.front()), q("Закрыть справку"));
        QTRY_VERIFY(QApplication::activeWindow() == bar_->dlgSearchHelp);
        QTest::keyClick(bar_->dlgSearchHelp, Qt::Key_Escape);
        QTRY_VERIFY(!bar_->dlgSearchHelp->isVisible());
        // Closing the help must return both the window's activation and the field's focus, so that
        // typing can go on.
        QTRY_VERIFY(QApplication::activeWindow() == &run_->window());
        QTRY_VERIFY(bar_->edSearch->hasFocus());
        QTest::mouseClick(bar_->btnSearchHelp, Qt::LeftButton);
        QTRY_VERIFY(bar_->dlgSearchHelp->isVisible());
        QTest::keyClick(bar_->dlgSearchHelp, Qt::Key_Escape);
        QTRY_VERIFY(!bar_->dlgSearchHelp->isVisible());
    }
};

// Creates the QApplication and runs the private slots. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SearchBarQueryTest)
#include "SearchBarQuery_test.moc"
