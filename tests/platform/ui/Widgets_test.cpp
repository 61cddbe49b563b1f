// The windowing stand-ins: the guard around handlers and its error box,
// the HTML view's coalesced navigation, and the grid that keeps its
// current row in step with its query.

#include <QAbstractItemModelTester>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "TestSupport.h"
#include "WindowSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/HtmlView.h"

using namespace window_support;

class WidgetsTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    std::unique_ptr<testing_support::TempDir> dir_;
    std::unique_ptr<db::Connection> connection_;
    std::unique_ptr<db::Query> query_;
    std::unique_ptr<db::DataSource> source_;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }

    void init() {
        *errors_ = {};
        dir_ = std::make_unique<testing_support::TempDir>();
        testing_support::writeDatabase(dir_->file("t.mdb"), R"(
            CREATE TABLE Cards (card_index INTEGER PRIMARY KEY, card_name TEXT, kind INTEGER);
            INSERT INTO Cards VALUES (1, 'Аист', 1), (2, 'Барс', 2), (3, 'Волк', 1), (4, 'Гусь', 2), (5, 'Дрозд', 1);
        )");
        connection_ = std::make_unique<db::Connection>();
        connection_->DataSource = dir_->file("t.mdb");
        connection_->Open();
        query_ = std::make_unique<db::Query>(*connection_);
        query_->SQL = {"SELECT * FROM Cards ORDER BY card_name"};
        source_ = std::make_unique<db::DataSource>(*query_);
    }

    void cleanup() {
        source_.reset();
        query_.reset();
        connection_.reset();
        dir_.reset();
    }

    void guardShowsWhatAHandlerThrowsAndGoesOn() {
        platform::Application::Guard([] { throw cp1251::Error(cp1251::ru("Ошибка в обработчике")); });
        platform::Application::Guard([] { throw 42; });
        bool ran = false;
        platform::Application::Guard([&] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(errors_->captions, (std::vector<std::string>{"Raldoria", "Raldoria"}));
        QCOMPARE(errors_->messages, (std::vector<std::string>{"Ошибка в обработчике", ""}));
    }

    void navigationsAreCoalescedUntilTheEventLoopRuns() {
        platform::HtmlView view;
        QSignalSpy requested(&view, &platform::HtmlView::navigateRequested);
        for (int i = 1; i <= 1000; ++i) view.Navigate(u"/cards/HTML/" + QString::number(i).toStdU16String() + u".htm");
        QCOMPARE(requested.count(), 1000);
        QVERIFY(recorder(view).loads.empty());
        QTRY_COMPARE(recorder(view).loads.size(), size_t(1));
        QCOMPARE(recorder(view).loads[0], QUrl::fromLocalFile("/cards/HTML/1000.htm"));
        QCOMPARE(view.LoadedUrl(), view.RequestedUrl());

        // A relative path is taken from the current folder.
        view.Navigate(u"HTML/7.htm");
        QTRY_COMPARE(recorder(view).loads.size(), size_t(2));
        QCOMPARE(recorder(view).loads[1], QUrl::fromLocalFile(QDir::current().absoluteFilePath("HTML/7.htm")));
    }

    void theModelFollowsItsQuery() {
        platform::DataSourceModel model(*source_, {{"card_name", "Название"}, {"missing", "Нет"}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        query_->Open();
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.data(model.index(1, 0)).toString(), q("Барс"));
        QVERIFY(!model.data(model.index(1, 1)).isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), q("Название"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QString("▶"));

        query_->SetFilter("kind=2");
        query_->SetFiltered(true);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 0)).toString(), q("Гусь"));
        query_->Close();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.currentRow(), -1);
    }

    void gridAndQueryMoveTogether() {
        query_->Open();
        platform::DBGrid grid;
        grid.SetDataSource(*source_, {{"card_name", "Название"}});
        grid.resize(300, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        QTRY_COMPARE(grid.currentIndex().row(), 0);

        int changes = 0;
        source_->OnDataChange = [&] { ++changes; };
        // The query moves: once control is back in the event loop, the grid
        // follows and the indicator moves with it.
        query_->SetRecNo(4);
        QTRY_COMPARE(grid.currentIndex().row(), 3);
        QTRY_COMPARE(grid.model()->headerData(3, Qt::Vertical).toString(), QString("▶"));
        QTRY_VERIFY(grid.model()->headerData(0, Qt::Vertical).toString().isEmpty());
        // The grid moves: the query follows, once per move.
        changes = 0;
        QTest::keyClick(&grid, Qt::Key_Up);
        QCOMPARE(query_->RecNo(), 3);
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(query_->RecNo(), 5);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 0)).center());
        QCOMPARE(query_->RecNo(), 2);
        QCOMPARE(changes, 3);
        // A reopened query stands on its first row, and so does the grid.
        query_->Close();
        QVERIFY(!grid.currentIndex().isValid());
        query_->Open();
        QTRY_COMPARE(grid.currentIndex().row(), 0);
    }

    void typedKeysGoToTheHandlerAndNeverSearch() {
        query_->Open();
        platform::DBGrid grid;
        grid.SetDataSource(*source_, {{"card_name", "Название"}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        std::string typed;
        grid.OnKeyPress = [&](char& key) {
            typed += key;
            if (key == 'x') throw std::runtime_error("x");
        };
        QTest::keyClicks(&grid, "Bx");
        QTest::keyClick(&grid, Qt::Key_Backspace);
        QTest::keyClick(&grid, Qt::Key_Escape);
        QTest::sendKeyEvent(QTest::Click, &grid, Qt::Key_unknown, q("Д"), Qt::NoModifier);
        QCOMPARE(typed, std::string("Bx\b\x1b") + cp1251::ru("Д").Bytes());
        QCOMPARE(errors_->messages, std::vector<std::string>{"x"});
        // Typing neither edits nor jumps to a matching row on its own.
        QCOMPARE(query_->RecNo(), 1);
        QCOMPARE(grid.model()->data(grid.model()->index(0, 0)).toString(), q("Аист"));
    }

    // Every window, a dialog and a message box among them, carries the
    // program's icon in the desktop theme's sizes, drawn (not blank).
    void everyWindowHasTheProgramsIcon() {
        QWidget window;
        QDialog dialog;
        QMessageBox box;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget* w : {&window, static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&box)}) {
            const QIcon icon = w->windowIcon();
            QVERIFY(!icon.isNull());
            QList<QSize> sizes = icon.availableSizes();
            std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
            QCOMPARE(sizes, (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
        }
        QVERIFY(!window.windowHandle()->icon().isNull());
        const QImage image = window.windowIcon().pixmap(QSize(48, 48)).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        // The middle of the card in front is opaque, the corner is not.
        QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The program keeps no time of its build with the icon: two builds
        // of one commit give the same bytes.
        for (const char* size : {"48", "128", "256"})
            QVERIFY(!QFileInfo(QStringLiteral(":/raldoria/icons/%1/raldoria.png").arg(size)).lastModified().isValid());
    }
};

QTEST_MAIN(WidgetsTest)
#include "Widgets_test.moc"
