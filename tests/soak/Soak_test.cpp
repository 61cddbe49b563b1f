// A soak of the windows: the real main window, the filter window and the
// sort window on a synthetic database of 30 000 cards, driven by a seeded
// random sequence of what a player does (block and unblock values, sort,
// find by typing, move in the grid, show and hide the windows, a page
// command into a temporary folder).  After every action the windows must
// agree with the data layer: the grid holds the rows of the composed card
// list, its current row is the list's RecNo, the card view asks for the
// current card's page, each filter grid holds its lookup's rows, and no
// error was shown.
//
// It prints the number of actions, the time and the resident size after
// 200 actions and at the end; bench/soak.sh reads those figures.
//   RALDORIA_SOAK_ACTIONS (2000), RALDORIA_SOAK_CARDS (30000),
//   RALDORIA_SOAK_SEED (1) change the run.

#include <unistd.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SyntheticDb.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "pages/CardPages.h"
#include "platform/Cp1251.h"
#include "platform/ui/QtText.h"

using namespace window_support;
using testing_support::TempDir;

namespace {

int setting(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void settle() {
    // The grid follows a move of the list once control is back in the event
    // loop; two rounds let its zero-time follow run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One filter dimension's controls, in the card list's dimension order.
struct Dimension {
    platform::DBGrid* grid;
    QPushButton* block;
    QPushButton* unblock;
    QListWidget* blocked;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;

    // The checks made after every action; `full` compares every row.
    void checkAgreement(mainwindow::MainWindow& form, data::CardData& dm, const std::array<Dimension, data::CardList::kDimensions>& dimensions,
                        synthetic::Random& random, bool full, const QString& action) {
        const QByteArray where = action.toUtf8();
        if (!errors_->messages.empty())
            QFAIL((where + ": " + QByteArray::fromStdString(errors_->messages[0])).constData());
        db::Query& list = dm.ADOGlobal;
        QVERIFY2(list.Active(), where.constData());
        // The list is the composition of the card list's clauses.
        QCOMPARE(list.SQL[2], form.Cards().sqlWhere);
        QCOMPARE(list.SQL[3], form.Cards().sqlOrder);

        platform::DBGrid& grid = *ui(form).DBGrid1;
        QAbstractItemModel& model = *grid.model();
        const int count = list.RecordCount();
        QVERIFY2(model.rowCount() == count, where.constData());
        std::vector<int> rows;
        if (full) {
            for (int r = 0; r < count; ++r) rows.push_back(r);
        } else if (count > 0) {
            rows = {0, count - 1, std::max(0, list.RecNo() - 1)};
            for (int i = 0; i < 8; ++i) rows.push_back(random.below(count));
        }
        const db::Field& name = list.FieldByName("card_name");
        for (int r : rows)
            QVERIFY2(model.index(r, 0).data().toString() == platform::toQString(name.AsStringAt(r + 1)),
                     (where + " row " + QByteArray::number(r)).constData());

        // The grid's current row is the list's.
        if (count == 0) {
            QVERIFY2(!grid.currentIndex().isValid(), where.constData());
        } else {
            QVERIFY2(grid.currentIndex().row() == list.RecNo() - 1,
                     (where + ": grid " + QByteArray::number(grid.currentIndex().row()) + ", RecNo " +
                      QByteArray::number(list.RecNo()))
                         .constData());
        }
        // The card view asks for the current card's page.
        const std::filesystem::path page = pages::CardPagePath(pages::HtmlFolder(MainWindowTestAccess::appDir(form)), list);
        QVERIFY2(ui(form).HTMLBrowser->RequestedUrl() == QUrl::fromLocalFile(platform::pathToQString(page)),
                 (where + ": " + ui(form).HTMLBrowser->RequestedUrl().toString().toUtf8()).constData());

        // Each filter grid shows its lookup and stands on its current row.
        for (int d = 0; d < data::CardList::kDimensions; ++d) {
            db::Query& lookup = *form.Cards().filterSets[d].dataSet;
            const Dimension& dim = dimensions[static_cast<size_t>(d)];
            QVERIFY2(dim.grid->model()->rowCount() == lookup.RecordCount(), where.constData());
            if (lookup.RecordCount() > 0)
                QVERIFY2(dim.grid->currentIndex().row() == lookup.RecNo() - 1, where.constData());
        }
    }

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }

    void seededActionsKeepTheWindowsInStepWithTheData() {
        const int actions = setting("RALDORIA_SOAK_ACTIONS", 2000);
        const int cardCount = setting("RALDORIA_SOAK_CARDS", 30000);
        const auto seed = static_cast<std::uint64_t>(setting("RALDORIA_SOAK_SEED", 1));

        PrivateRegistry registry;
        TempDir dir;
        synthetic::Options options;
        options.cards = cardCount;
        options.seed = seed;
        options.schemaFile = std::string(RALDORIA_SOURCE_DIR) + "/db/schema.sql";
        options.out = dir.file("MyRald.mdb");
        synthetic::WriteSyntheticDatabase(options);
        // The page commands write into a program folder of their own.
        TempDir pagesDir;
        std::filesystem::create_directories(pagesDir.path() / "HTML");

        mainwindow::Program program;
        program.CreateForms(options.out);
        mainwindow::MainWindow& form = *program.mainWindow;
        data::CardData& dm = *program.cardData;
        filters::FilterWindow& filters = *program.filterWindow;
        filters::SortWindow& sort = *program.sortWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.StartUpNow();
        MainWindowTestAccess::appDir(form) = std::filesystem::path(pagesDir.path().string() + "/");
        // The card view asks again for the current card, now in that folder,
        // so that every check below holds from the first action on.
        MainWindowTestAccess::showCurrentCard(form);
        settle();

        std::array<Dimension, data::CardList::kDimensions> dimensions;
        for (int d = 0; d < data::CardList::kDimensions; ++d) {
            const auto attribute = static_cast<data::Attribute>(d);
            dimensions[static_cast<size_t>(d)] = {filters.Grid(attribute), filters.BlockButton(attribute),
                                                  filters.UnblockButton(attribute), filters.BlockedBox(attribute)};
        }
        // The dimension of each entry, so that the checks know the card list's.
        for (int d = 0; d < data::CardList::kDimensions; ++d)
            QVERIFY(form.Cards().filterSets[d].dataSet == &dimensions[static_cast<size_t>(d)].grid->Model()->Source().DataSet());

        synthetic::Random random(seed);
        const QString letters = q("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯабвгдеёжзиклмнопрстуя");
        std::array<int, 9> done{};
        double residentAt200 = 0;
        QElapsedTimer clock;
        clock.start();
        for (int step = 1; step <= actions; ++step) {
            const int pick = random.below(100);
            QString action;
            if (pick < 14) {  // block the current value of a filter grid
                const int d = random.below(data::CardList::kDimensions);
                db::Query& lookup = *form.Cards().filterSets[d].dataSet;
                if (lookup.RecordCount() > 0) lookup.SetRecNo(1 + random.below(lookup.RecordCount()));
                settle();
                dimensions[static_cast<size_t>(d)].block->click();
                action = QString("block in dimension %1").arg(d);
                ++done[0];
            } else if (pick < 26) {  // unblock an entry of a blocked list
                const int d = random.below(data::CardList::kDimensions);
                QListWidget& box = *dimensions[static_cast<size_t>(d)].blocked;
                if (box.count() > 0) box.setCurrentRow(random.below(box.count()));
                dimensions[static_cast<size_t>(d)].unblock->click();
                action = QString("unblock in dimension %1").arg(d);
                ++done[1];
            } else if (pick < 33) {  // sort: a field or a direction
                filters::RadioGroup& group = random.chance(60) ? *sort.rgField : *sort.rgDir;
                group.Button(random.below(group.Count()))->click();
                action = "sort";
                ++done[2];
            } else if (pick < 48) {  // type into the grid: letters find, Backspace and Esc edit the text
                const int k = random.below(10);
                if (k == 0)
                    QTest::keyClick(ui(form).DBGrid1, Qt::Key_Escape);
                else if (k == 1)
                    QTest::keyClick(ui(form).DBGrid1, Qt::Key_Backspace);
                else
                    QTest::sendKeyEvent(QTest::Click, ui(form).DBGrid1, Qt::Key_unknown,
                                        QString(letters[random.below(static_cast<int>(letters.size()))]), Qt::NoModifier);
                action = "find " + ui(form).edFind->text();
                ++done[3];
            } else if (pick < 80) {  // move in the grid by key or by a click on a row in sight
                static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,   Qt::Key_PageDown,
                                               Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
                platform::DBGrid& grid = *ui(form).DBGrid1;
                if (random.chance(25) && grid.model()->rowCount() > 0) {
                    const int top = grid.rowAt(0);
                    int bottom = grid.rowAt(grid.viewport()->height() - 1);
                    if (bottom < 0) bottom = grid.model()->rowCount() - 1;
                    const int row = top + random.below(bottom - top + 1);
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                                      grid.visualRect(grid.model()->index(row, 0)).center());
                    action = QString("click on row %1").arg(row);
                } else {
                    QTest::keyClick(&grid, keys[random.below(6)]);
                    action = "key in the grid";
                }
                ++done[4];
            } else if (pick < 88) {  // show or hide the filter window
                QTest::mouseClick(ui(form).chkFilter, Qt::LeftButton);
                action = "filter window switch";
                ++done[5];
            } else if (pick < 96) {  // show or hide the sort window
                QTest::mouseClick(ui(form).chkSort, Qt::LeftButton);
                action = "sort window switch";
                ++done[6];
            } else if (pick < 98) {  // the FAQ book or the catalogue
                (random.chance(50) ? ui(form).mnuFAQ : ui(form).mnuFull)->trigger();
                action = "FAQ book or catalogue";
                ++done[7];
            } else {  // page generation
                ui(form).mnuGenerate->trigger();
                action = "page generation";
                ++done[8];
            }
            settle();
            checkAgreement(form, dm, dimensions, random, step % 100 == 0, QString("action %1, %2").arg(step).arg(action));
            if (QTest::currentTestFailed()) return;
            if (step == std::min(200, actions)) residentAt200 = residentMegabytes();
        }
        const double seconds = clock.elapsed() / 1000.0;
        const double residentAtEnd = residentMegabytes();
        std::printf("soak: %d actions on %d cards (seed %llu) in %.1f s\n", actions, cardCount,
                    static_cast<unsigned long long>(seed), seconds);
        std::printf("soak: blocks %d, unblocks %d, sorts %d, finds %d, moves %d, filter window %d, sort window %d, "
                    "FAQ/catalogue %d, page generation %d\n",
                    done[0], done[1], done[2], done[3], done[4], done[5], done[6], done[7], done[8]);
        std::printf("soak: resident size after 200 actions %.1f MB, after %d actions %.1f MB\n", residentAt200, actions,
                    residentAtEnd);
        std::fflush(stdout);
        form.close();
    }
};

QTEST_MAIN(SoakTest)
#include "Soak_test.moc"
