// Quick find through real keys: letters typed into the grid collect in the
// find box, the find box searches one tick after its keys, the list moves
// to the first card whose name begins with the text, and the Russian
// layout reads Latin keys as the Russian letters on them.

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/QtText.h"

using namespace window_support;
using testing_support::TempDir;

namespace {

std::string card(int key, const char* name) {
    std::string k = std::to_string(key);
    return "INSERT INTO Cards VALUES (" + k + ", '" + name + "', 1, 1, 1, 1, '', '');\n"
           "INSERT INTO Addit VALUES (" + k + ", 1, 1, 1, 1, 1);\n"
           "INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (" + k + ", 1, 1, '1');\n";
}

// By name: Абрикос, Авангард, Аист, арка, Валун, Голем, Ёж, Искра, Прилив, Ручей.
const std::string kCards = std::string(fixtures::kWorkedExample) + card(11, "Аист") + card(12, "Авангард") +
                           card(13, "арка") + card(14, "Абрикос") + card(15, "Ёж");

QString currentName(data::CardData& dm) { return platform::toQString(dm.ADOGlobal.FieldByName("card_name").AsString()); }

void type(QWidget* widget, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class QuickFindTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<RunningProgram> run_;
    mainwindow::MainWindow* form_ = nullptr;
    data::CardData* dm_ = nullptr;

    void start(const std::string& sql) {
        dir_ = std::make_unique<TempDir>();
        testing_support::writeDatabase(dir_->file("MyRald.mdb"), testing_support::cardSchema() + sql);
        run_.reset();
        run_ = std::make_unique<RunningProgram>(dir_->file("MyRald.mdb"), RunOptions{.waitActive = true});
        form_ = &run_->window();
        dm_ = &run_->dm();
        ui(form_).DBGrid1->setFocus();
    }

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    void init() {
        *errors_ = {};
        start(kCards);
    }
    void cleanup() {
        run_.reset();
        dir_.reset();
        QVERIFY(errors_->messages.empty());
    }

    void lettersTypedInTheGridCollectAndFind() {
        QCOMPARE(ui(form_).lblLayout->text(), q("РУС"));
        type(ui(form_).DBGrid1, q("А"));
        QCOMPARE(ui(form_).edFind->text(), q("А"));
        QCOMPARE(currentName(*dm_), q("Абрикос"));
        type(ui(form_).DBGrid1, q("в"));
        QCOMPARE(ui(form_).edFind->text(), q("Ав"));
        QCOMPARE(currentName(*dm_), q("Авангард"));
        QTRY_COMPARE(ui(form_).DBGrid1->currentIndex().row(), dm_->ADOGlobal.RecNo() - 1);
        // Case does not matter, and Ё is found as Е.
        type(ui(form_).DBGrid1, q("И"));
        QCOMPARE(currentName(*dm_), q("Авангард"));
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Escape);
        type(ui(form_).DBGrid1, q("ар"));
        QCOMPARE(currentName(*dm_), q("арка"));
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Escape);
        type(ui(form_).DBGrid1, q("е"));
        QCOMPARE(currentName(*dm_), q("Ёж"));
        // Ё and ё are Russian letters too.
        for (const char* yo : {"Ё", "ё"}) {
            QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Escape);
            dm_->ADOGlobal.SetRecNo(1);
            type(ui(form_).DBGrid1, q(yo));
            QCOMPARE(ui(form_).edFind->text(), q(yo));
            QCOMPARE(currentName(*dm_), q("Ёж"));
        }
        QVERIFY(!ui(form_).Timer2->isActive());
    }

    // A search that fails (the list closed after a failed composition) is
    // shown once and not repeated on every tick.
    void aFailedSearchIsShownOnce() {
        dm_->ADOGlobal.Close();
        ui(form_).edFind->setFocus();
        type(ui(form_).edFind, q("А"));
        QTRY_VERIFY(!ui(form_).Timer2->isActive());
        QTest::qWait(50);
        QCOMPARE(errors_->messages.size(), size_t(1));
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        *errors_ = {};
    }

    void backspaceAndEscapeInTheGrid() {
        type(ui(form_).DBGrid1, q("Ав"));
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Backspace);
        QCOMPARE(ui(form_).edFind->text(), q("А"));
        QCOMPARE(currentName(*dm_), q("Абрикос"));

        // Esc empties the box and leaves the row.
        dm_->ADOGlobal.SetRecNo(7);
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Escape);
        QVERIFY(ui(form_).edFind->text().isEmpty());
        QCOMPARE(dm_->ADOGlobal.RecNo(), 7);
        // Backspace on an empty box: still empty, the row stays.
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Backspace);
        QVERIFY(ui(form_).edFind->text().isEmpty());
        QCOMPARE(dm_->ADOGlobal.RecNo(), 7);
    }

    // With the system's layout, keys that are no Russian letter leave the
    // box as it is, and the search runs again with it.
    void otherKeysInTheGridSearchAgainWithTheSameText_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Latin") << "f";
        QTest::newRow("digit") << "5";
        QTest::newRow("blank") << " ";
        QTest::newRow("punctuation") << "-";
    }
    void otherKeysInTheGridSearchAgainWithTheSameText() {
        QFETCH(QString, key);
        type(ui(form_).DBGrid1, q("Ар"));
        QCOMPARE(currentName(*dm_), q("арка"));
        QTest::keyClick(ui(form_).DBGrid1, Qt::Key_Shift, Qt::AltModifier);
        QCOMPARE(ui(form_).lblLayout->text(), q("ЛАТ"));
        dm_->ADOGlobal.SetRecNo(9);
        type(ui(form_).DBGrid1, key);
        QCOMPARE(ui(form_).edFind->text(), q("Ар"));
        QCOMPARE(currentName(*dm_), q("арка"));
    }

    void theRussianLayoutReadsLatinKeysAsRussianLetters() {
        // "f" and "d" lie on "а" and "в".
        QTest::keyClicks(ui(form_).DBGrid1, "fd");
        QCOMPARE(ui(form_).edFind->text(), q("ав"));
        QCOMPARE(currentName(*dm_), q("Авангард"));
        // The same in the find box.
        ui(form_).edFind->clear();
        ui(form_).edFind->setFocus();
        QTest::keyClicks(ui(form_).edFind, "Fh");
        QCOMPARE(ui(form_).edFind->text(), q("Ар"));
        QTRY_COMPARE(currentName(*dm_), q("арка"));
        // Alt+Shift back to the system's layout: Latin stays Latin.
        QTest::keyClick(ui(form_).edFind, Qt::Key_Alt, Qt::ShiftModifier);
        QCOMPARE(ui(form_).lblLayout->text(), q("ЛАТ"));
        QTest::keyClicks(ui(form_).edFind, "x");
        QCOMPARE(ui(form_).edFind->text(), q("Арx"));
    }

    void theFindBoxSearchesOnceAfterItsKeys() {
        ui(form_).edFind->setFocus();
        QSignalSpy navigations(ui(form_).HTMLBrowser, &platform::HtmlView::navigateRequested);
        type(ui(form_).edFind, q("Аи"));
        QCOMPARE(ui(form_).edFind->text(), q("Аи"));
        QVERIFY(ui(form_).Timer2->isActive());
        QCOMPARE(navigations.count(), 0);
        QTRY_VERIFY(!ui(form_).Timer2->isActive());
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(currentName(*dm_), q("Аист"));

        // Every character counts in the box; a text no name begins with
        // leaves the row and the card view alone.
        type(ui(form_).edFind, q("7"));
        QTRY_VERIFY(!ui(form_).Timer2->isActive());
        QCOMPARE(ui(form_).edFind->text(), q("Аи7"));
        QCOMPARE(currentName(*dm_), q("Аист"));
        QCOMPARE(navigations.count(), 1);

        // Esc empties the box without a search.
        dm_->ADOGlobal.SetRecNo(2);
        QTest::keyClick(ui(form_).edFind, Qt::Key_Escape);
        QVERIFY(ui(form_).edFind->text().isEmpty());
        QVERIFY(!ui(form_).Timer2->isActive());
        QCOMPARE(dm_->ADOGlobal.RecNo(), 2);
    }

    // In the find box, a key that types a character or changes the text
    // starts a find one tick later; Tab, Backtab, Enter and the other keys
    // that do neither start none, so the list stays on the row the user
    // went to (a find of "Ав" would move it to "Авангард").  Each key
    // carries the text the window system gives it.
    void onlyKeysThatTypeOrEditStartAFind_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");   // before the key; -1: "А" selected
        QTest::addColumn<QString>("after");  // the box's text after the key
        QTest::addColumn<QString>("card");   // the current card after the tick
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        const QString stays;  // the card the list stood on
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 2 << q("Ав") << stays;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "\t" << 2 << q("Ав") << stays;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 2 << q("Ав") << stays;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 2 << q("Ав") << stays;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << 2 << q("Ав") << stays;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << -1 << q("Ав") << stays;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 2 << q("А") << q("Абрикос");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 0 << q("в") << q("Валун");
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << -1 << q("в") << q("Валун");
        QTest::newRow("a letter") << int(Qt::Key_unknown) << none << q("и") << 2 << q("Ави") << stays;
    }
    void onlyKeysThatTypeOrEditStartAFind() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, after);
        QFETCH(QString, card);
        ui(form_).edFind->setText(q("Ав"));
        dm_->ADOGlobal.SetRecNo(7);
        const QString before = currentName(*dm_);
        ui(form_).edFind->setFocus();
        if (cursor < 0)
            ui(form_).edFind->setSelection(0, 1);
        else
            ui(form_).edFind->setCursorPosition(cursor);
        QTest::sendKeyEvent(QTest::Click, ui(form_).edFind, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ui(form_).edFind->text(), after);
        const bool finds = after != q("Ав");
        QCOMPARE(ui(form_).Timer2->isActive(), finds);
        QTRY_VERIFY(!ui(form_).Timer2->isActive());
        QCOMPARE(currentName(*dm_), card.isEmpty() ? before : card);
    }

    // A found row comes near the middle of the visible rows, whether it was
    // in sight or not, as far as the list allows.
    void aFoundRowComesToTheMiddle_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("in sight, low in the grid") << "low";
        QTest::newRow("out of sight") << "below";
        QTest::newRow("in sight, at the top of the list") << "top";
    }
    void aFoundRowComesToTheMiddle() {
        QFETCH(QString, where);
        // Валун, Голем, then 90 names Жаа, Жаб, ... Жйк at rows 2..91, then
        // Искра, Прилив, Ручей.  Only letters: they are what the grid collects.
        const QString letters = q("абвгдежзий");
        auto nameAt = [&](int row) {
            const int i = row - 2;
            return q("Ж") + letters[i / 10] + letters[i % 10];
        };
        std::string sql = fixtures::kWorkedExample;
        for (int row = 2; row < 92; ++row) sql += card(100 + row, nameAt(row).toStdString().c_str());
        start(sql);
        platform::DBGrid& grid = *ui(form_).DBGrid1;
        QTRY_COMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(grid.verticalScrollBar()->value(), 0);
        const int rowHeight = grid.rowHeight(0);
        const int visibleRows = grid.viewport()->height() / rowHeight;
        QVERIFY2(visibleRows >= 8 && visibleRows < 60, qPrintable(QString::number(visibleRows)));

        const int row = where == "low" ? visibleRows - 2 : where == "below" ? visibleRows + 30 : 3;
        const QString name = nameAt(row);
        if (where != "below") QVERIFY(grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(row, 0))));

        type(ui(form_).DBGrid1, name);
        QCOMPARE(currentName(*dm_), name);
        QTRY_COMPARE(grid.currentIndex().row(), row);
        QTest::qWait(20);
        const QRect rect = grid.visualRect(grid.model()->index(row, 0));
        QVERIFY(grid.viewport()->rect().contains(rect));
        if (where == "top") {
            // The list cannot scroll above its first row.
            QCOMPARE(grid.verticalScrollBar()->value(), 0);
        } else {
            const int offCentre = std::abs(rect.center().y() - grid.viewport()->height() / 2);
            QVERIFY2(offCentre <= rowHeight, qPrintable(QString::number(offCentre)));
        }
    }

    void aNewSortOrderChangesTheFirstMatch() {
        form_->Cards().sqlOrder = "ORDER BY card_name DESC, card_nset ASC";
        form_->Cards().ComposeCardQuery();
        type(ui(form_).DBGrid1, q("А"));
        QCOMPARE(currentName(*dm_), q("арка"));
    }

    void anEmptyListMovesNothing() {
        start(std::string(fixtures::kWorkedExample) + "DELETE FROM Addit;");
        QCOMPARE(dm_->ADOGlobal.RecordCount(), 0);
        type(ui(form_).DBGrid1, q("А"));
        QCOMPARE(ui(form_).edFind->text(), q("А"));
        QCOMPARE(dm_->ADOGlobal.RecNo(), -1);
    }
};

QTEST_MAIN(QuickFindTest)
#include "QuickFind_test.moc"
