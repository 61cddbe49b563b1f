// Decks as a player meets them: the switch "Колода" and its window in
// step, the window shown when a command of the main window changes the
// deck, Insert in the card grid, the counts, headings, totals and charts
// following every change, a click on a deck row moving the main list or
// showing the card's page from the database's own pages folder, the
// Колода menu's files, the save question on close and on a database
// switch, the window within a small screen, and the printed page as PDF.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPieSeries>
#include <QPieSlice>
#include <QComboBox>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <filesystem>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "a11y/Accessibility.h"
#include "data/CardData.h"
#include "decks/DeckFile.h"
#include "decks/DeckReport.h"
#include "decks/DeckRules.h"
#include "decks/Formats.h"
#include "decks/ui/DeckCharts.h"
#include "decks/ui/DeckPart.h"
#include "decks/ui/DeckWindow.h"
#include "desktop/RecentDatabases.h"
#include "desktop/ui/DesktopStart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "pages/CardPages.h"
#include "platform/Registry.h"
#include "platform/ui/QtText.h"
#include "search/ui/SearchBar.h"

using namespace window_support;
using decks::ui::DeckPart;
using decks::ui::DeckWindow;
using testing_support::TempDir;

namespace {

// The worked example (1 Ручей s1, 2 Валун s2, 3 Искра g2, 4 Голем g3,
// 5 Прилив g4) and a second Искра, silver, cost 1, in the second set.
const char* kSecondSpark = R"(
INSERT INTO Cards VALUES (6, 'Искра', 3, 1, 2, 1, '6/6', 'img/006.gif');
INSERT INTO Addit VALUES (6, 1, 1, 1, 1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (6, 1, 1, '1');
)";

std::string writeCards(const TempDir& dir, const std::string& name = "MyRald.mdb", const std::string& more = {}) {
    std::string path = dir.file(name);
    testing_support::writeDatabase(path,
                                   testing_support::cardSchema() + fixtures::kWorkedExample + kSecondSpark + more);
    return path;
}

// The program with decks and the accessible names attached as the
// program's entry attaches them.
struct Shown : RunningProgram {
    explicit Shown(const std::string& databaseFile)
        : RunningProgram(databaseFile, {.parts = true}), part(parts->decks.get()) {
        // Every question answered "cancel" unless a test says otherwise.
        part->prompts.askSave = [this] {
            ++questions;
            return answer;
        };
        part->prompts.askDeckFile = [this](bool) { return nextFile; };
        part->prompts.askPdfFile = [this] { return nextFile; };
    }
    DeckPart* part;
    int questions = 0;
    DeckPart::SaveAnswer answer = DeckPart::SaveAnswer::Cancel;
    QString nextFile;

    mainwindow::MainWindow& form() { return *program.mainWindow; }
    DeckWindow& window() { return *part->Window(); }
    db::Query& list() { return program.cardData->ADOGlobal; }
    std::string currentKey() { return list().FieldByName("cards.card_index").AsString().Bytes(); }
    void showWindow() {
        if (!part->chkDeck->isChecked()) QTest::mouseClick(part->chkDeck, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    // Moves the main list to a card, as a click in the grid does.
    void current(int key) { QVERIFY(list().Locate("cards.card_index", cp1251::Text::Number(key), false)); }
};

QStringList rowTexts(const DeckWindow& window) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(window.tvDeck); *it; ++it) {
        QTreeWidgetItem* item = *it;
        rows << (item->parent() ? item->text(0) + " " + item->text(1) + " | " + item->text(2) : "# " + item->text(0));
    }
    return rows;
}

void clickRow(DeckWindow& window, int key) {
    QTreeWidgetItem* item = window.RowOf(key);
    QVERIFY(item);
    const QRect rect = window.tvDeck->visualItemRect(item);
    QTest::mouseClick(window.tvDeck->viewport(), Qt::LeftButton, {}, rect.center());
}

std::vector<std::string> recentDatabases() {
    platform::Registry registry;
    return desktop::RecentDatabases(registry).List();
}

// The cost chart's bars: cost -> (gold, silver).
QMap<QString, QPair<int, int>> costBars(QChart& chart) {
    QMap<QString, QPair<int, int>> bars;
    const auto series = chart.series();
    if (series.isEmpty()) return bars;
    auto* bar = qobject_cast<QBarSeries*>(series[0]);
    QStringList costs;
    for (QAbstractAxis* axis : chart.axes(Qt::Horizontal))
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) costs = categories->categories();
    for (int i = 0; i < costs.size(); ++i) {
        QBarSet* gold = bar->barSets()[0];
        QBarSet* silver = bar->barSets()[1];
        if (gold->at(i) || silver->at(i)) bars[costs[i]] = {int(gold->at(i)), int(silver->at(i))};
    }
    return bars;
}

// The pie's slices as "label colour", and the legend's rows beside it as
// "name count colour": one row for each slice, in the same order.
QStringList elementSlices(QChart& chart) {
    QStringList slices;
    for (QAbstractSeries* s : chart.series())
        for (QPieSlice* slice : qobject_cast<QPieSeries*>(s)->slices())
            slices << slice->label() + " " + slice->color().name();
    return slices;
}

QStringList elementLegend(const DeckWindow& window) {
    auto* legend = window.findChild<QLabel*>("lblElements");
    if (!legend) return {q("no legend")};
    QStringList rows;
    if (legend->isHidden()) return rows;
    QTextDocument document;
    document.setHtml(legend->text());
    const QStringList cells = document.toPlainText().split(QChar('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression colour(QStringLiteral("bgcolor=\"(#[0-9a-fA-F]{6})\""));
    QStringList colours;
    for (auto it = colour.globalMatch(legend->text()); it.hasNext();) colours << it.next().captured(1).toLower();
    // Each row: a blank square, the name, the count.
    QStringList texts;
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty()) texts << cell.trimmed();
    for (int i = 0; i + 1 < texts.size(); i += 2)
        rows << texts[i] + " " + texts[i + 1] + " " + colours.value(i / 2);
    return rows;
}

// The squad of the tournament rules' sample registration form: 20 of 20
// gold and 20 of 20 silver, legal in Открытый, five cards of «Пробуждение».
const char* kSampleSquad =
    "# Название: Образец заявки\n"
    "1 Эйран Безвенечный\n1 Осколок короны\n1 Базальтовый голем\n1 Жрица пепла\n"
    "2 Страж перевала [Курганы Севера]\n1 Королевский гвардеец\n1 Гранитный вепрь\n1 Подгорный стрелок\n"
    "1 Кузнец из Горнила\n2 Искра-саламандра\n1 Каменотёс\n1 Каменоломня\n";

// The names of the deck's rows marked as breaking a rule, in the tree's order.
QStringList markedRows(const DeckWindow& window) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(window.tvDeck); *it; ++it)
        if (!(*it)->data(0, DeckWindow::BrokenRole).toString().isEmpty()) rows << (*it)->text(1);
    return rows;
}

}  // namespace

class DeckWindowTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    void init() { *errors_ = {}; }

    void theSwitchAndTheWindowStayInStep() {
        TempDir dir;
        Shown shown(writeCards(dir));
        mainwindow::MainWindow& form = shown.form();
        // The switch stands after the sort switch, before the find box.
        QList<QWidget*> order;
        for (QAction* a : ui(form).ToolBar1->actions())
            if (QWidget* w = ui(form).ToolBar1->widgetForAction(a); w && w->isVisible()) order << w;
        QVERIFY(order.indexOf(ui(form).chkSort) < order.indexOf(shown.part->chkDeck));
        QVERIFY(order.indexOf(shown.part->chkDeck) < order.indexOf(ui(form).edFind));
        QCOMPARE(shown.part->chkDeck->text(), q("Колода"));

        QVERIFY(!shown.window().isVisible());
        QTest::mouseClick(shown.part->chkDeck, Qt::LeftButton);
        QVERIFY(shown.window().isVisible());
        QVERIFY(shown.part->chkDeck->isChecked());
        QTest::mouseClick(shown.part->chkDeck, Qt::LeftButton);
        QVERIFY(!shown.window().isVisible());
        // The window's own close box unchecks the switch.
        QTest::mouseClick(shown.part->chkDeck, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window()));
        shown.window().windowHandle()->close();
        QTRY_VERIFY(!shown.window().isVisible());
        QVERIFY(!shown.part->chkDeck->isChecked());
        QTest::mouseClick(shown.part->chkDeck, Qt::LeftButton);
        QVERIFY(shown.window().isVisible());
        QVERIFY(errors_->messages.empty());
    }

    void insertInTheGridAddsTheCurrentCardAndTypesNothing() {
        TempDir dir;
        Shown shown(writeCards(dir));
        mainwindow::MainWindow& form = shown.form();
        ui(form).DBGrid1->setFocus();
        // Quick find on "Го" puts the list on Голем.
        for (QChar c : q("Го")) QTest::sendKeyEvent(QTest::Click, ui(form).DBGrid1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(shown.currentKey(), std::string("4"));
        const QString found = ui(form).edFind->text();
        QTest::keyClick(ui(form).DBGrid1, Qt::Key_Insert);
        QTest::keyClick(ui(form).DBGrid1, Qt::Key_Insert);
        QCOMPARE(shown.part->CurrentDeck().Count(4), 2);
        QCOMPARE(ui(form).edFind->text(), found);
        QCOMPARE(shown.currentKey(), std::string("4"));
        QVERIFY(shown.part->Modified());
        // The deck window's button adds the list's current card too.
        shown.showWindow();
        shown.current(1);
        QTest::mouseClick(shown.window().btAdd, Qt::LeftButton);
        QCOMPARE(shown.part->CurrentDeck().Count(1), 1);
        QCOMPARE(rowTexts(shown.window()),
                 (QStringList{q("# Серебро — 1"), q("1 Ручей | 1 сер."), q("# Золото — 2"), q("2 Голем | 3 зол.")}));
    }

    // A command of the main window that changes the deck while its window
    // is hidden shows the window, the switch following; one that changes
    // nothing leaves it hidden.
    void aDeckChangedWhileItsWindowIsHiddenIsShown() {
        TempDir dir;
        const std::string deckFile = dir.file("колода.txt");
        testing_support::writeFile(deckFile, "2 Голем\n");
        const std::string database = writeCards(dir);
        struct Case {
            const char* name;
            std::function<void(Shown&)> command;
            bool shows;
        };
        auto menu = [](QAction* DeckPart::*item) {
            return [item](Shown& s) { clickMenuItem(s.form().menuBar(), s.part->mnuDeck, s.part->*item); };
        };
        const Case cases[] = {
            {"Insert in the list",
             [](Shown& s) {
                 s.current(4);
                 QTest::keyClick(ui(s.form()).DBGrid1, Qt::Key_Insert);
             },
             true},
            {"Открыть…", menu(&DeckPart::mnuDeckOpen), true},
            {"a recent deck",
             [](Shown& s) { clickMenuItem(s.form().menuBar(), s.part->mnuDeck, s.part->RecentActions()[0]); }, true},
            {"Новая", menu(&DeckPart::mnuDeckNew), true},
            {"Открыть… cancelled",
             [](Shown& s) {
                 s.nextFile.clear();
                 clickMenuItem(s.form().menuBar(), s.part->mnuDeck, s.part->mnuDeckOpen);
             },
             false},
            {"Сохранить как… of the deck as it is", menu(&DeckPart::mnuDeckSaveAs), false},
        };
        for (const Case& c : cases) {
            Shown shown(database);
            // A deck opened before, its window put away since.
            QVERIFY(shown.part->OpenFile(QString::fromStdString(deckFile)));
            if (shown.part->chkDeck->isChecked()) QTest::mouseClick(shown.part->chkDeck, Qt::LeftButton);
            QVERIFY(!shown.window().isVisible());
            shown.nextFile = QString::fromStdString(c.shows ? deckFile : dir.file("другая.txt"));
            c.command(shown);
            QVERIFY2(shown.window().isVisible() == c.shows, c.name);
            QVERIFY2(shown.part->chkDeck->isChecked() == c.shows, c.name);
            QVERIFY(errors_->messages.empty());
        }
    }

    void countsHeadingsTotalsAndChartsFollowEveryChange() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showWindow();
        DeckWindow& w = shown.window();
        for (int key : {3, 3, 6, 2}) {
            shown.current(key);
            QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        }
        // One name in two sets: two rows, each with its set.
        QCOMPARE(rowTexts(w), (QStringList{q("# Серебро — 2"), q("1 Валун | 2 сер."), q("1 Искра [Второй] | 1 сер."),
                                           q("# Золото — 2"), q("2 Искра [Первый] | 2 зол.")}));
        // Gold and silver apart, never one figure of the two.
        QCOMPARE(w.lblSummary->text(), q("Карт: 4.\n"
                                         "Золото: 2 карты, всего 4 зол., в среднем 2 зол.\n"
                                         "Серебро: 2 карты, всего 3 сер., в среднем 1,5 сер."));
        QCOMPARE(costBars(w.CostChart()), (QMap<QString, QPair<int, int>>{{"1", {0, 1}}, {"2", {2, 1}}}));
        // Each element in a colour of its own, its count on its slice, its
        // name in the legend.
        const QString first = decks::ui::ElementColor(0).name(), second = decks::ui::ElementColor(1).name();
        QVERIFY(first != second);
        QCOMPARE(elementSlices(w.ElementChart()), (QStringList{"3 " + first, "1 " + second}));
        QCOMPARE(elementLegend(w), (QStringList{q("Огонь 3 ") + first, q("Земля 1 ") + second}));

        // "+" on the keyboard, then "−" by key and by button.
        w.tvDeck->setFocus();
        w.tvDeck->setCurrentItem(w.RowOf(2));
        QTest::keyClick(w.tvDeck, Qt::Key_Plus);
        QTest::keyClick(w.tvDeck, Qt::Key_Plus);
        QCOMPARE(shown.part->CurrentDeck().Count(2), 3);
        QCOMPARE(rowTexts(w)[0], q("# Серебро — 4"));
        QCOMPARE(costBars(w.CostChart()).value("2"), (QPair<int, int>{2, 3}));
        QCOMPARE(elementLegend(w), (QStringList{q("Земля 3 ") + first, q("Огонь 3 ") + second}));
        QTest::keyClick(w.tvDeck, Qt::Key_Minus);
        QTest::mouseClick(w.btMinus, Qt::LeftButton);
        QTest::mouseClick(w.btMinus, Qt::LeftButton);
        // At zero the row goes away, and the heading, the totals and the
        // charts with it.
        QVERIFY(!w.RowOf(2));
        QCOMPARE(rowTexts(w), (QStringList{q("# Серебро — 1"), q("1 Искра [Второй] | 1 сер."), q("# Золото — 2"),
                                           q("2 Искра [Первый] | 2 зол.")}));
        QCOMPARE(costBars(w.CostChart()), (QMap<QString, QPair<int, int>>{{"1", {0, 1}}, {"2", {2, 0}}}));
        QCOMPARE(elementSlices(w.ElementChart()), (QStringList{"3 " + first}));
        QCOMPARE(elementLegend(w), (QStringList{q("Огонь 3 ") + first}));
        // The row that took its place is current: "−" goes on with it.
        QCOMPARE(w.CurrentKey(), 6);
        QTest::mouseClick(w.btPlus, Qt::LeftButton);
        QCOMPARE(shown.part->CurrentDeck().Count(6), 2);

        for (int i = 0; i < 2; ++i) {
            w.tvDeck->setCurrentItem(w.RowOf(6));
            QTest::keyClick(w.tvDeck, Qt::Key_Minus);
        }
        for (int i = 0; i < 2; ++i) {
            w.tvDeck->setCurrentItem(w.RowOf(3));
            QTest::keyClick(w.tvDeck, Qt::Key_Minus);
        }
        QVERIFY(rowTexts(w).isEmpty());
        QCOMPARE(w.lblSummary->text(), q("Карт: 0."));
        QVERIFY(w.CostChart().series().isEmpty());
        QVERIFY(w.ElementChart().series().isEmpty());
        QVERIFY(elementLegend(w).isEmpty());
        QVERIFY(errors_->messages.empty());
    }

    // A click on a deck row shows the page from the open database's own
    // pages folder, wherever it lies: the program folder's HTML/, the same
    // in a program folder whose path holds characters Windows-1251 lacks,
    // and a pages folder of the database's own elsewhere (the desktop
    // part's).  The card view is named after the card it shows.
    void clickingARowMovesTheMainListOrShowsThePageOfACardFilteredOut() {
        TempDir dir;
        const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
        const std::string oddProgram = dir.file("Программа ♣ café") + "/";  // ♣ and é: not in Windows-1251
        const std::string ownPages = dir.file("страницы ♣ é") + "/";
        const std::string database = writeCards(dir);
        struct Case {
            const char* name;
            std::string appDir;       // empty: the program's own
            std::string pagesFolder;  // empty: the program folder's HTML/
            std::string expected;     // the folder the pages come from
        };
        for (const Case& c : {Case{"program folder", {}, {}, programFolder + "HTML/"},
                              Case{"program folder of any name", oddProgram, {}, oddProgram + "HTML/"},
                              Case{"database's own pages folder", {}, ownPages, ownPages}}) {
            Shown shown(database);
            if (!c.appDir.empty()) MainWindowTestAccess::appDir(shown.form()) = std::filesystem::path(c.appDir);
            if (!c.pagesFolder.empty())
                shown.form().SetPagesFolder(std::filesystem::path(c.pagesFolder));
            shown.showWindow();
            for (int key : {4, 1}) {
                shown.current(key);
                QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
            }
            platform::HtmlView& view = *ui(shown.form()).HTMLBrowser;
            auto pageOf = [&](int key) { return QString::fromStdString(c.expected + std::to_string(key) + ".htm"); };

            clickRow(shown.window(), 4);
            QCOMPARE(shown.currentKey(), std::string("4"));
            QCOMPARE(view.RequestedUrl().toLocalFile(), pageOf(4));
            QCOMPARE(view.accessibleName(), q("Карта: Голем"));
            QTRY_COMPARE(ui(shown.form()).DBGrid1->currentIndex().row(), shown.list().RecNo() - 1);

            // Only Ручей is listed: a click on Голем leaves the list where it
            // is and shows Голем's page all the same, named after Голем.
            shown.list().SetFilter(cp1251::ru("card_name='Ручей'"));
            shown.list().SetFiltered(true);
            QCOMPARE(shown.currentKey(), std::string("1"));
            QCOMPARE(view.RequestedUrl().toLocalFile(), pageOf(1));
            QCOMPARE(view.accessibleName(), q("Карта: Ручей"));
            clickRow(shown.window(), 4);
            QCOMPARE(shown.currentKey(), std::string("1"));
            QVERIFY2(view.RequestedUrl().toLocalFile() == pageOf(4),
                     qPrintable(QString(c.name) + ": " + view.RequestedUrl().toLocalFile()));
            QTRY_COMPARE(recorder(view).loads.back().toLocalFile(), pageOf(4));
            QCOMPARE(view.accessibleName(), q("Карта: Голем"));
            // Back on the listed card: its page and its name again.
            clickRow(shown.window(), 1);
            QCOMPARE(view.RequestedUrl().toLocalFile(), pageOf(1));
            QCOMPARE(view.accessibleName(), q("Карта: Ручей"));
            QVERIFY(errors_->messages.empty());
        }
    }

    void theMenuOpensSavesAndRemembersDecksKeepingUnknownLines() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showWindow();
        QStringList items;
        for (QAction* a : shown.part->mnuDeck->actions())
            if (!a->isSeparator()) items << a->text();
        QCOMPARE(items, (QStringList{q("Новая"), q("Открыть…"), q("Сохранить"), q("Сохранить как…"), q("Печать…"),
                                     q("Сохранить как PDF…"), q("Печать заявки на турнир…"),
                                     q("Заявка на турнир в PDF…")}));
        QVERIFY(shown.part->RecentActions().isEmpty());

        const std::string file = "# Название: Огонь и вода\n"
                                 "# с чужой картой\n"
                                 "2x Искра [Первый]\n"
                                 "  3  Морской змей [Другая база]\t\n"
                                 "Ручей x2\n";
        const std::string path = dir.file("огонь.txt");
        testing_support::writeFile(path, file);
        shown.nextFile = QString::fromStdString(path);
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckOpen);
        QCOMPARE(shown.part->Path(), QString::fromStdString(path));
        QCOMPARE(rowTexts(shown.window()),
                 (QStringList{q("# Серебро — 2"), q("2 Ручей | 1 сер."), q("# Золото — 2"), q("2 Искра | 2 зол."),
                              q("# Нет в базе — 3"), q("3 Морской змей [Другая база] | ")}));
        QCOMPARE(shown.window().edTitle->text(), q("Огонь и вода"));
        QCOMPARE(shown.window().lblSummary->text(), q("Карт: 4. Неизвестных карт: 3.\n"
                                                      "Золото: 2 карты, всего 4 зол., в среднем 2 зол.\n"
                                                      "Серебро: 2 карты, всего 2 сер., в среднем 1 сер."));
        QVERIFY(!shown.part->Modified());

        // One more Ручей, saved: the unknown line and the comment as they were.
        shown.current(1);
        QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        QVERIFY(shown.window().windowTitle().endsWith("*"));
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckSave);
        QCOMPARE(testing_support::readFile(path), std::string("# Название: Огонь и вода\n"
                                                             "# с чужой картой\n"
                                                             "2 Искра [Первый]\n"
                                                             "  3  Морской змей [Другая база]\t\n"
                                                             "3 Ручей\n"));
        QVERIFY(!shown.part->Modified());
        QCOMPARE(shown.questions, 0);

        // The recent list holds it; "Новая" empties the window.
        QCOMPARE(shown.part->RecentActions().size(), 1);
        QVERIFY(shown.part->RecentActions()[0]->text().contains(q("огонь.txt")));
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckNew);
        QVERIFY(rowTexts(shown.window()).isEmpty());
        QVERIFY(shown.part->Path().isEmpty());
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->RecentActions()[0]);
        QCOMPARE(shown.part->CurrentDeck().Count(1), 3);

        // Five at most, newest first.
        for (int i = 1; i <= 6; ++i) {
            const std::string other = dir.file("d" + std::to_string(i) + ".txt");
            testing_support::writeFile(other, "1 Голем\n");
            QVERIFY(shown.part->OpenFile(QString::fromStdString(other)));
        }
        QCOMPARE(shown.part->RecentActions().size(), 5);
        QVERIFY(shown.part->RecentActions()[0]->text().endsWith("d6.txt"));
        QVERIFY(shown.part->RecentActions()[4]->text().endsWith("d2.txt"));
        QVERIFY(errors_->messages.empty());
    }

    // Many elements, one with a long name: each its own colour, and every
    // name whole with its count in a legend that has the room to show it.
    void everyElementHasItsColourAndItsWholeNameWithItsCount() {
        TempDir dir;
        const char* more = R"(
UPDATE Elements SET elem_name = 'Ёлочный колдовской лес' WHERE elem_index = 2;
INSERT INTO Elements VALUES (4, 'Ветер'), (5, 'Тень'), (6, 'Свет');
INSERT INTO Cards VALUES (7, 'Вихрь', 4, 1, 1, 1, '7/7', ''), (8, 'Сумрак', 5, 1, 1, 1, '8/8', ''),
                         (9, 'Луч', 6, 1, 1, 2, '9/9', '');
INSERT INTO Addit VALUES (7, 1, 1, 1, 1, 1), (8, 1, 1, 1, 1, 1), (9, 1, 1, 1, 1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (7, 1, 1, '1'), (8, 1, 2, '2'), (9, 1, 3, '3');
)";
        Shown shown(writeCards(dir, "MyRald.mdb", more));
        shown.showWindow();
        DeckWindow& w = shown.window();
        for (int key : {2, 2, 2, 4, 1, 3, 7, 8, 9}) {
            shown.current(key);
            QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        }
        QStringList colours;
        for (int i = 0; i < 6; ++i) colours << decks::ui::ElementColor(i).name();
        QCOMPARE(QSet<QString>(colours.begin(), colours.end()).size(), 6);
        QCOMPARE(elementLegend(w), (QStringList{q("Ёлочный колдовской лес 4 ") + colours[0], q("Ветер 1 ") + colours[1],
                                                q("Вода 1 ") + colours[2], q("Огонь 1 ") + colours[3],
                                                q("Свет 1 ") + colours[4], q("Тень 1 ") + colours[5]}));
        QCOMPARE(elementSlices(w.ElementChart()).size(), 6);
        // The legend wraps a name too long for its line and is as tall as
        // its text: nothing of it is cut.
        QTest::qWait(50);
        auto* legend = w.findChild<QLabel*>("lblElements");
        QVERIFY(legend->wordWrap());
        QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
        QVERIFY(legend->width() <= w.chartElements->width());
    }

    void aFileThatCannotBeReadOrWrittenChangesNothing() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showWindow();
        shown.current(4);
        QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        const QStringList before = rowTexts(shown.window());

        // Binary bytes: a clear error, the deck and its state as they were.
        const std::string binary = dir.file("picture.txt");
        testing_support::writeFile(binary, std::string("GIF89a\x01\0\x01\0\x80\0\0", 13));
        shown.answer = DeckPart::SaveAnswer::Discard;
        QVERIFY(!shown.part->OpenFile(QString::fromStdString(binary)));
        QCOMPARE(errors_->messages.size(), size_t(1));
        QVERIFY(QString::fromStdString(errors_->messages[0]).contains(q("не похож на список карт")));
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QCOMPARE(rowTexts(shown.window()), before);

        // A folder that cannot be written: the error, why in Russian words,
        // and the deck unsaved; the same for the PDF and for a file that
        // cannot be opened.
        struct Case {
            const char* name;
            QAction* item;
            std::string file;
            std::string message;
        };
        for (const Case& c :
             {Case{"save", shown.part->mnuDeckSaveAs, dir.file("missing/deck.txt"),
                   "Не удалось сохранить колоду в «" + dir.file("missing/deck.txt") + "»: нет такого файла или папки."},
              Case{"pdf", shown.part->mnuDeckPdf, dir.file("missing/deck.pdf"),
                   "Не удалось записать PDF «" + dir.file("missing/deck.pdf") + "»: нет такого файла или папки."},
              Case{"open", shown.part->mnuDeckOpen, dir.file("missing.txt"),
                   "Не удалось открыть файл колоды «" + dir.file("missing.txt") + "»: нет такого файла или папки."}}) {
            *errors_ = {};
            shown.nextFile = QString::fromStdString(c.file);
            clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, c.item);
            QCOMPARE(errors_->messages.size(), size_t(1));
            QVERIFY2(errors_->messages[0] == c.message, errors_->messages[0].c_str());
            QVERIFY(shown.part->Modified());
            QVERIFY(shown.part->Path().isEmpty());
            QCOMPARE(rowTexts(shown.window()), before);
        }
    }

    void closingWithUnsavedChangesAsksFirst() {
        struct Case {
            DeckPart::SaveAnswer answer;
            bool saveTo;  // the file dialog gives a file
            bool closes;
        };
        for (const Case& c : {Case{DeckPart::SaveAnswer::Cancel, false, false},
                              Case{DeckPart::SaveAnswer::Save, false, false},
                              Case{DeckPart::SaveAnswer::Save, true, true},
                              Case{DeckPart::SaveAnswer::Discard, false, true}}) {
            TempDir dir;
            Shown shown(writeCards(dir));
            // Unchanged: no question.
            QVERIFY(shown.form().close());
            QCOMPARE(shown.questions, 0);
            shown.form().show();

            shown.current(5);
            QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
            shown.answer = c.answer;
            const std::string path = dir.file("saved.txt");
            shown.nextFile = c.saveTo ? QString::fromStdString(path) : QString();
            clickMenuItem(shown.form().menuBar(), ui(shown.form()).mnuFile, ui(shown.form()).mnuExit);
            QCOMPARE(shown.questions, 1);
            QCOMPARE(!shown.form().isVisible(), c.closes);
            QCOMPARE(std::filesystem::exists(path), c.saveTo);
            if (c.saveTo) QCOMPARE(testing_support::readFile(path), std::string("1 Прилив\n"));
            QCOMPARE(shown.part->Modified(), !c.closes || c.answer == DeckPart::SaveAnswer::Discard);
        }
        QVERIFY(errors_->messages.empty());
    }

    // Another database chosen while the deck has unsaved changes: the
    // question comes first, and its Cancel changes nothing: the program
    // stays on its database, no other copy starts, the recent list is as
    // it was.  An answer that lets the window close goes on to the switch.
    void aCancelledSaveQuestionOnADatabaseSwitchChangesNothing() {
        struct Case {
            DeckPart::SaveAnswer answer;
            bool saveTo;  // the file dialog gives a file
            bool switches;
        };
        std::vector<std::string> restarts;
        desktop::ui::Seams::restart = [&restarts](const std::string& database) { restarts.push_back(database); };
        for (const Case& c : {Case{DeckPart::SaveAnswer::Cancel, false, false},
                              Case{DeckPart::SaveAnswer::Save, false, false},
                              Case{DeckPart::SaveAnswer::Save, true, true},
                              Case{DeckPart::SaveAnswer::Discard, false, true}}) {
            restarts.clear();
            TempDir dir;
            const std::string current = writeCards(dir);
            const std::string other = writeCards(dir, "other.sqlite");
            Shown shown(current);
            {
                platform::Registry registry;
                desktop::RecentDatabases(registry).Add(current);
            }
            shown.current(5);
            QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
            shown.answer = c.answer;
            shown.nextFile = c.saveTo ? QString::fromStdString(dir.file("saved.txt")) : QString();

            platform::Application::Guard([&] { desktop::ui::OpenDatabase(other); });
            QCOMPARE(shown.questions, 1);
            QCOMPARE(restarts, c.switches ? std::vector<std::string>{other} : std::vector<std::string>{});
            QCOMPARE(shown.form().isVisible(), !c.switches);
            QCOMPARE(recentDatabases(), c.switches ? (std::vector<std::string>{other, current})
                                                   : std::vector<std::string>{current});
            QCOMPARE(shown.part->Modified(), !c.saveTo);
            QVERIFY(errors_->messages.empty());
        }
        desktop::ui::Seams::restart = {};
    }

    void opensAndNewAskFirstToo() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.current(5);
        QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        const std::string other = dir.file("other.txt");
        testing_support::writeFile(other, "1 Голем\n");
        shown.nextFile = QString::fromStdString(other);
        shown.answer = DeckPart::SaveAnswer::Cancel;
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckOpen);
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckNew);
        QCOMPARE(shown.questions, 2);
        QCOMPARE(shown.part->CurrentDeck().Count(5), 1);
        shown.answer = DeckPart::SaveAnswer::Discard;
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckOpen);
        QCOMPARE(shown.questions, 3);
        QCOMPARE(shown.part->CurrentDeck().Count(4), 1);
        QCOMPARE(shown.part->CurrentDeck().Count(5), 0);
    }

    // A window taller than the screen (as a player left it on a larger
    // one) opens within the screen's free area, and its content scrolls:
    // the list, the charts and the legend are all reached.
    void theWindowFitsASmallScreenAndScrollsToItsCharts() {
        TempDir dir;
        Shown shown(writeCards(dir));
        DeckWindow& w = shown.window();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        w.resize(w.width(), area.height() + 300);
        for (int key : {1, 2, 3, 4, 5, 6}) {
            shown.current(key);
            QTest::keyClick(ui(shown.form()).DBGrid1, Qt::Key_Insert);
        }
        shown.showWindow();
        QCOMPARE(w.screen(), QGuiApplication::primaryScreen());
        QVERIFY2(area.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w.frameGeometry().x()).arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
        auto* scroll = w.findChild<QScrollArea*>();
        QVERIFY(scroll);
        for (QWidget* part : {static_cast<QWidget*>(w.chartCost), static_cast<QWidget*>(w.chartElements),
                              static_cast<QWidget*>(w.findChild<QLabel*>("lblElements")),
                              static_cast<QWidget*>(w.tvDeck)}) {
            QVERIFY(part);
            scroll->ensureWidgetVisible(part, 0, 0);
            QCoreApplication::processEvents();
            const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
            QVERIFY2(area.contains(onScreen), qPrintable(part->objectName()));
            const QRect inView(part->mapTo(scroll->viewport(), QPoint(0, 0)), part->size());
            QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(part->objectName()));
        }
    }

    // A 40-card deck of the sample database, printed as PDF: its text holds
    // the names and the totals.  With RALDORIA_SHOTS_DIR set, the window and
    // the PDF are also left there to be looked at.
    void aFortyCardDeckOfTheSampleDatabasePrintsToPdf() {
        Shown shown(RALDORIA_SAMPLE_DB);
        shown.showWindow();
        DeckWindow& w = shown.window();
        const std::string file =
            "# Название: Пламя и камень\n"
            "3 Искра-саламандра\n3 Кузнец из Горнила\n3 Огненный плясун\n2 Жрица пепла\n3 Огнекрылый сокол\n"
            "4 Карта другой базы\n";
        TempDir dir;
        std::string deckFile = file;
        // Fill up to 40 with cards of the sample database, two of each.
        const decks::CardCatalog& catalog = shown.part->Catalog();
        int total = 14;
        for (const decks::CardInfo& card : catalog.Cards()) {
            if (total >= 40) break;
            if (card.key <= 5 || card.key % 3) continue;
            const int n = std::min(2, 40 - total);
            deckFile += std::to_string(n) + " " + cp1251::toUtf8(card.name) + " [" + cp1251::toUtf8(card.set) + "]\n";
            total += n;
        }
        testing_support::writeFile(dir.file("deck.txt"), deckFile);
        QVERIFY(shown.part->OpenFile(QString::fromStdString(dir.file("deck.txt"))));
        QVERIFY(w.lblSummary->text().startsWith(q("Карт: 40.")));
        int bars = 0;
        for (const auto& [gold, silver] : costBars(w.CostChart())) bars += gold + silver;
        QCOMPARE(bars, 40);
        QVERIFY(elementSlices(w.ElementChart()).size() >= 2);

        const QString shots = qEnvironmentVariable("RALDORIA_SHOTS_DIR");
        const QString pdf = shots.isEmpty() ? QString::fromStdString(dir.file("deck.pdf")) : shots + "/deck.pdf";
        shown.nextFile = pdf;
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckPdf);
        QVERIFY(errors_->messages.empty());
        QVERIFY(testing_support::readFile(pdf.toStdString()).starts_with("%PDF"));
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& part : {q("Пламя и камень"), q("Искра-саламандра"), q("Кузнец из Горнила"),
                                    q("Жрица пепла"), q("Карт: 40."), q("Неизвестных карт: 4."),
                                    q("Нет в базе — 4"), q("Золото: "), q("Серебро: "), q("в среднем")})
            QVERIFY2(text.contains(part), qPrintable(part + "\n" + text));
        for (const decks::DeckGroup& group : shown.part->CurrentDeck().Groups())
            QVERIFY2(text.contains(QString::fromStdString(decks::GroupHeading(group))),
                     qPrintable(QString::fromStdString(decks::GroupHeading(group))));

        if (!shots.isEmpty()) {
            w.resize(640, 900);
            QTest::qWait(200);
            QVERIFY(w.grab().save(shots + "/deck-window.png"));
        }
    }

    // The tournament rules, as the deck is built: the sample squad of the
    // rules' registration form is legal in Открытый; in Стандарт its cards
    // of «Пробуждение» break the sets rule and are marked; one card more
    // than the budget breaks it, its bar full and saying by how much, and
    // the list's card that would do so says why beside the add button
    // before it is added.  The lines follow every change; the format goes
    // into the file.
    void theRulesUnderTheListFollowEveryChange() {
        Shown shown(RALDORIA_SAMPLE_DB);
        shown.showWindow();
        DeckWindow& w = shown.window();
        TempDir dir;
        testing_support::writeFile(dir.file("squad.txt"), kSampleSquad);
        QVERIFY(shown.part->OpenFile(QString::fromStdString(dir.file("squad.txt"))));
        QCOMPARE(w.cbFormat->currentText(), q("Открытый"));
        QCOMPARE(w.lblRules->text(), q("Отряд соответствует формату «Открытый»."));
        QVERIFY(w.lblFormatNote->isHidden());
        QCOMPARE(markedRows(w), QStringList());
        for (QProgressBar* bar : {w.pbGold, w.pbSilver}) {
            QCOMPARE(bar->text(), q("20 из 20"));
            QCOMPARE(bar->value(), bar->maximum());
        }

        // Стандарт, chosen by keyboard: the cards of «Пробуждение» are out.
        w.cbFormat->setFocus();
        QTest::keyClick(w.cbFormat, Qt::Key_Down);
        QCOMPARE(w.cbFormat->currentText(), q("Стандарт"));
        QVERIFY(shown.part->Modified());
        QVERIFY2(w.lblRules->text().startsWith(q("Наборы: вне формата «Стандарт» — ")), qPrintable(w.lblRules->text()));
        QCOMPARE(w.lblRules->text().count('\n'), 0);
        QStringList marked = markedRows(w);
        marked.sort();
        QCOMPARE(marked, (QStringList{q("Гранитный вепрь"), q("Жрица пепла"), q("Искра-саламандра"), q("Каменотёс"),
                                      q("Кузнец из Горнила")}));
        shown.nextFile = QString::fromStdString(dir.file("saved.txt"));
        QVERIFY(shown.part->SaveAs());
        QVERIFY(testing_support::readFile(dir.file("saved.txt")).find("# Формат: Стандарт\n") != std::string::npos);

        // Back in Открытый, a third Страж перевала (its first release, 4
        // silver), from the list: over the silver budget, said before it
        // is added, shown once it is.
        QTest::keyClick(w.cbFormat, Qt::Key_Up);
        QCOMPARE(w.lblRules->text(), q("Отряд соответствует формату «Открытый»."));
        shown.current(22);
        QVERIFY(w.lblAddHint->isVisible());
        QCOMPARE(w.lblAddHint->text(), q("Не подходит: серебро 24 из 20"));
        QVERIFY(w.btAdd->accessibleDescription().contains(q("серебро 24 из 20")));
        shown.current(141);  // Эйран: the one Владыка, a legendary hero already in
        QVERIFY2(w.lblAddHint->text().startsWith(q("Не подходит: ")), qPrintable(w.lblAddHint->text()));
        shown.current(22);
        QTest::mouseClick(w.btAdd, Qt::LeftButton);
        QCOMPARE(shown.part->CurrentDeck().Count(22), 1);
        QCOMPARE(w.lblRules->text(), q("Бюджет: серебро 24 из 20"));
        QCOMPARE(w.pbSilver->text(), q("24 из 20"));
        QCOMPARE(w.pbSilver->value(), w.pbSilver->maximum());
        QVERIFY(w.pbSilver->accessibleDescription().contains(q("больше бюджета")));
        QCOMPARE(markedRows(w).size(), 9);  // every silver card spends the budget
        QVERIFY(w.RowOf(22)->data(0, DeckWindow::BrokenRole).toString().contains(q("серебро 24 из 20")));
        // A fourth copy of the name: the copies rule too, on both sets'
        // rows (the hint names what the deck does not break already).
        shown.current(101);
        QCOMPARE(w.lblAddHint->text(), q("Не подходит: уже 3 карты «Страж перевала»"));
        QTest::mouseClick(w.btAdd, Qt::LeftButton);
        QCOMPARE(w.lblRules->text(), q("Бюджет: серебро 27 из 20\nКопии: «Страж перевала» — 4 из 3"));
        QVERIFY(w.RowOf(101)->data(0, DeckWindow::BrokenRole).toString().contains(q("Копии")));
        QVERIFY(w.RowOf(22)->data(0, DeckWindow::BrokenRole).toString().contains(q("Копии")));
        // Taken away again, one by one: each step shows.
        w.tvDeck->setCurrentItem(w.RowOf(101));
        QTest::mouseClick(w.btMinus, Qt::LeftButton);
        QCOMPARE(w.lblRules->text(), q("Бюджет: серебро 24 из 20"));
        w.tvDeck->setCurrentItem(w.RowOf(22));
        QTest::mouseClick(w.btMinus, Qt::LeftButton);
        QCOMPARE(w.lblRules->text(), q("Отряд соответствует формату «Открытый»."));
        QCOMPARE(w.pbSilver->text(), q("20 из 20"));
        QCOMPARE(markedRows(w), QStringList());
        QVERIFY(errors_->messages.empty());

        const QString shots = qEnvironmentVariable("RALDORIA_SHOTS_DIR");
        if (!shots.isEmpty()) {
            w.resize(640, 900);
            QTest::qWait(200);
            QVERIFY(w.grab().save(shots + "/deck-legal.png"));
            QTest::keyClick(w.cbFormat, Qt::Key_Down);
            shown.current(101);
            QTest::mouseClick(w.btAdd, Qt::LeftButton);
            QTest::mouseClick(w.btAdd, Qt::LeftButton);
            shown.current(22);
            QTest::qWait(200);
            QVERIFY(w.grab().save(shots + "/deck-illegal.png"));
        }
    }

    // A database without a format's sets: the window says so, and every
    // card breaks the sets rule there.
    void aFormatWhoseSetsTheDatabaseLacksIsSaid() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showWindow();
        DeckWindow& w = shown.window();
        shown.current(4);
        QTest::mouseClick(w.btAdd, Qt::LeftButton);
        QVERIFY(w.lblFormatNote->isVisible());
        QVERIFY2(w.lblFormatNote->text().startsWith(q("В базе нет наборов формата «Открытый»: ")),
                 qPrintable(w.lblFormatNote->text()));
        QVERIFY(w.lblFormatNote->text().endsWith(q("ни одна карта не подходит.")));
        QVERIFY(w.lblRules->text().startsWith(q("Наборы: вне формата «Открытый»")));
        // A card the deck has not: the hint says the same before it is added.
        shown.current(1);
        QVERIFY2(w.lblAddHint->text().contains(q("не входит в формат «Открытый»")), qPrintable(w.lblAddHint->text()));
        // Большой takes every set.
        shown.part->ChooseFormat(*decks::FormatNamed("Большой"));
        QVERIFY(w.lblFormatNote->isHidden());
        QVERIFY(!w.lblRules->text().contains(q("Наборы")));
    }

    // колода:можно in the search field narrows the list to the cards the
    // deck still takes, and narrows it again as the deck changes.
    void theSearchListsTheCardsThatStillFit() {
        Shown shown(RALDORIA_SAMPLE_DB);
        search::SearchBar& bar = *shown.parts->search;
        bar.StartIndexing();
        QTRY_VERIFY_WITH_TIMEOUT(bar.IndexReady(), 60000);
        bar.edSearch->setText(q("колода:можно"));
        bar.RunSearch();
        QCOMPARE(shown.list().RecordCount(), static_cast<int>(shown.part->FittingKeys().size()));
        const int all = shown.list().RecordCount();
        QVERIFY(all > 100);
        // The squad spends the whole budget: only cards that cost nothing fit.
        TempDir dir;
        testing_support::writeFile(dir.file("squad.txt"), kSampleSquad);
        QVERIFY(shown.part->OpenFile(QString::fromStdString(dir.file("squad.txt"))));
        QVERIFY(shown.list().RecordCount() < all);
        QCOMPARE(shown.list().RecordCount(), static_cast<int>(shown.part->FittingKeys().size()));
        for (int key : shown.part->FittingKeys())
            QVERIFY(decks::WouldBreak(shown.part->CurrentDeck(), shown.part->CurrentFormat(), key).empty());
        // Words and the condition together.
        bar.edSearch->setText(q("колода:можно -колода:можно"));
        bar.RunSearch();
        QCOMPARE(shown.list().RecordCount(), 0);
    }

    // The registration form of the sample squad as PDF: its text holds the
    // cards with their sets and counts, and the totals.
    void theRegistrationFormPrintsToPdf() {
        Shown shown(RALDORIA_SAMPLE_DB);
        TempDir dir;
        testing_support::writeFile(dir.file("squad.txt"), kSampleSquad);
        QVERIFY(shown.part->OpenFile(QString::fromStdString(dir.file("squad.txt"))));
        const QString shots = qEnvironmentVariable("RALDORIA_SHOTS_DIR");
        const QString pdf = shots.isEmpty() ? QString::fromStdString(dir.file("form.pdf")) : shots + "/form.pdf";
        shown.nextFile = pdf;
        clickMenuItem(shown.form().menuBar(), shown.part->mnuDeck, shown.part->mnuDeckFormPdf);
        QVERIFY(errors_->messages.empty());
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(q("Заявка отряда")) && text.contains(q("Формат: Открытый")), qPrintable(text));
        // A row's first line as the page lays it out (long names and sets
        // wrap in their cells): name, set, number, count, cost, notes.
        const char* rows[] = {
            R"(Эйран\s+Расколотая\s+21/40\s+1\s+8\s+герой, Владыка;)",
            R"(Страж перевала\s+Курганы\s+21/40\s+2\s+6\s+по 3)",
            R"(Искра-\s+Пробуждение\s+1/40\s+2\s+2\s+по 1)",
            R"(Каменоломня\s+Расколотая\s+25/40\s+1\s+1\s+местность)",
            R"(Итого\s+14\s+20 из 20\s+20 из 20\s+12 существ)",
        };
        for (const char* row : rows)
            QVERIFY2(QRegularExpression(QString::fromUtf8(row)).match(text).hasMatch(), row);
        for (const char* name : {"Осколок", "Базальтовый", "Жрица пепла", "Королевский", "Гранитный вепрь", "Подгорный",
                                 "Кузнец из", "Каменотёс", "Пепельные", "Севера"})
            QVERIFY2(text.contains(QString::fromUtf8(name)), name);
        QVERIFY2(text.simplified().contains(q("12 существ (из них 1 герой), 1 местность, 1 артефакт")), qPrintable(text));
    }
};

QTEST_MAIN(DeckWindowTest)
#include "DeckWindow_test.moc"
