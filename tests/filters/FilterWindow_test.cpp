// The filter window as a player meets it: its tabs, grids, buttons and
// lists placed and titled, every button and double click wired to its own
// dimension, the worked example step by step, and an error in a handler.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/QtText.h"

using namespace window_support;
using data::Attribute;
using testing_support::TempDir;

namespace {

// The worked example and one more silver card, Родник (6), of element 1
// that costs 3, as much as the gold card Голем (4).
const char* kSilverThree = R"(
INSERT INTO Cards VALUES (6, 'Родник', 1, 1, 1, 1, '6/5', 'img/006.gif');
INSERT INTO Addit VALUES (6, 1, 1, 1, 1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (6, 1, 3, '3');
)";

std::string writeCards(const TempDir& dir, const std::string& extraSql = "") {
    std::string path = dir.file("MyRald.mdb");
    testing_support::writeDatabase(path, testing_support::cardSchema() + fixtures::kWorkedExample + extraSql);
    return path;
}

// The texts a grid shows, top to bottom.
QStringList rows(const platform::DBGrid& grid) {
    QStringList out;
    for (int r = 0; r < grid.model()->rowCount(); ++r) out << grid.model()->index(r, 0).data().toString();
    return out;
}

QStringList entries(const QListWidget& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.item(i)->text();
    return out;
}

// The card list's names, in its order (the walk leaves it past its end).
QStringList cardNames(db::Query& cards) {
    QStringList out;
    for (const cp1251::Text& name : testing_support::columnValues(cards, "card_name")) out << platform::toQString(name);
    return out;
}

void clickRow(platform::DBGrid& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 0)).center());
}

void clickEntry(QListWidget& box, int index) {
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(index)).center());
}

// A double click as the window system delivers it: press, release, double
// click, release.
void doubleClick(QWidget* widget, QPoint pos) {
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// A point of the list box below its last entry.
QPoint belowEntries(const QListWidget& box) { return {box.viewport()->width() / 2, box.viewport()->height() - 4}; }

void openTab(filters::FilterWindow& form, int tab) {
    QTabBar* bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(form.PageControl1->currentIndex(), tab);
}

// The program after its start-up with the filter window shown by its switch.
struct ShownDatabase {
    TempDir dir;
};
struct Shown : ShownDatabase, RunningProgram {
    explicit Shown(const std::string& extraSql = "") : RunningProgram(writeCards(dir, extraSql)) {
        QTest::mouseClick(controls().chkFilter, Qt::LeftButton);
        form = program.filterWindow.get();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    filters::FilterWindow* form = nullptr;
};

// One dimension of the window: its controls and where they stand.
struct Controls {
    platform::DBGrid* grid;
    QPushButton* forward;
    QPushButton* back;
    filters::BlockedListBox* box;
};

Controls controlsOf(filters::FilterWindow& f, int dimension) {
    const auto attribute = static_cast<Attribute>(dimension);
    return {f.Grid(attribute), f.BlockButton(attribute), f.UnblockButton(attribute), f.BlockedBox(attribute)};
}

// The one child of `parent` of type T named `name`; null when there is
// none or more than one.
template <typename T>
T* onlyChild(const QWidget& parent, const QString& name) {
    const QList<T*> found = parent.findChildren<T*>(name);
    return found.size() == 1 ? found[0] : nullptr;
}

QRect inTab(QWidget* widget, QWidget* tab) { return QRect(widget->mapTo(tab, QPoint(0, 0)), widget->size()); }

// The label of `text` standing right above `widget` in its tab.
bool labelledAbove(QWidget* widget, QWidget* tab, const QString& text) {
    const QRect target = inTab(widget, tab);
    for (QLabel* label : tab->findChildren<QLabel*>()) {
        const QRect r = inTab(label, tab);
        if (label->text() == text && r.bottom() < target.top() && r.left() >= target.left() - 4 &&
            r.left() < target.right())
            return true;
    }
    return false;
}

}  // namespace

class FilterWindowTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    void init() { *errors_ = {}; }

    void aFixedToolWindowOpenOnItsThirdTab() {
        Shown s;
        filters::FilterWindow& form = *s.form;
        QCOMPARE(form.windowTitle(), q("Фильтры"));
        QVERIFY(form.windowFlags().testFlag(Qt::Tool));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.PageControl1->count(), 3);
        QCOMPARE(form.PageControl1->tabText(0), q("Базовые"));
        QCOMPARE(form.PageControl1->tabText(1), q("Цена/Автор"));
        QCOMPARE(form.PageControl1->tabText(2), q("Дополнительные"));
        QCOMPARE(form.PageControl1->currentIndex(), 2);
        // FormCreate handed the twelve list boxes over in the dimensions' order.
        for (int i = 0; i < data::CardList::kDimensions; ++i)
            QCOMPARE(s.cards().filterSets[i].blockedBox, static_cast<data::BlockedList*>(controlsOf(form, i).box));

        // Hidden by its close box and shown again: the same tab, the same
        // blocked values.
        openTab(form, 1);
        QTest::mouseClick(form.BlockButton(Attribute::Gold), Qt::LeftButton);
        QCOMPARE(form.BlockedBox(Attribute::Gold)->count(), 1);
        form.windowHandle()->close();
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(!ui(s.program.mainWindow).chkFilter->isChecked());
        QTest::mouseClick(ui(s.program.mainWindow).chkFilter, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QCOMPARE(form.PageControl1->currentIndex(), 1);
        QCOMPARE(entries(*form.BlockedBox(Attribute::Gold)), QStringList{"4"});
        QVERIFY(errors_->messages.empty());
    }

    // For each dimension: its tab and place, the grid's title and column,
    // and ">>>" then "<<<" moving the grid's current value (the last row,
    // as the start-up left it) of this dimension alone, and back.
    void eachDimensionIsPlacedTitledAndWired_data() {
        QTest::addColumn<int>("dimension");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");  // from the top of its column
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");    // the grid's last row
        QTest::addColumn<QString>("blocked");  // its entry once blocked
        QTest::newRow("Elem") << 0 << 0 << 0 << 0 << q("Стихия") << q("Огонь") << q("Огонь");
        QTest::newRow("Rar") << 1 << 0 << 1 << 0 << q("Редкость") << q("Легенда") << q("Легенда");
        QTest::newRow("Set") << 2 << 0 << 1 << 1 << q("Сет") << q("Второй") << q("Второй");
        QTest::newRow("Type") << 3 << 0 << 0 << 1 << q("Тип карты") << q("Золото") << q("Золото");
        QTest::newRow("Gold") << 4 << 1 << 0 << 0 << q("Золото") << "4" << "4";
        QTest::newRow("Silver") << 5 << 1 << 0 << 1 << q("Серебро") << "3" << "3";
        QTest::newRow("Aut") << 6 << 1 << 1 << 0 << q("Автор") << q("Борис") << q("Борис");
        QTest::newRow("Area") << 7 << 2 << 0 << 0 << q("Местности") << q("Горы") << q("Горы");
        QTest::newRow("Hero") << 8 << 2 << 0 << 1 << q("Герои") << q("нет") << q("нет");
        QTest::newRow("Artef") << 9 << 2 << 1 << 2 << q("Артефакты") << q("нет") << q("нет");
        QTest::newRow("Symb") << 10 << 2 << 1 << 0 << q("Симбиоты") << q("нет симбионта") << q("нет");
        QTest::newRow("Ghost") << 11 << 2 << 1 << 1 << q("Бестелесные") << q("нет") << q("нет");
    }
    void eachDimensionIsPlacedTitledAndWired() {
        QFETCH(int, dimension);
        QFETCH(int, tab);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(QString, blocked);
        Shown s(kSilverThree);
        filters::FilterWindow& form = *s.form;
        openTab(form, tab);
        QWidget* page = form.PageControl1->widget(tab);
        const Controls c = controlsOf(form, dimension);
        const data::CSet& set = s.cards().filterSets[dimension];

        // Place: the column of the tab, the row among the column's grids.
        QVERIFY(page->isAncestorOf(c.grid));
        const QRect grid = inTab(c.grid, page);
        QCOMPARE(grid.center().x() > page->width() / 2, column == 1);
        int above = 0;
        for (platform::DBGrid* other : page->findChildren<platform::DBGrid*>()) {
            const QRect r = inTab(other, page);
            if (other != c.grid && (r.center().x() > page->width() / 2) == (column == 1) && r.top() < grid.top())
                ++above;
        }
        QCOMPARE(above, row);
        // Grid, then ">>>" above "<<<", then the list box, on one level.
        const QRect forward = inTab(c.forward, page), back = inTab(c.back, page), box = inTab(c.box, page);
        QCOMPARE(c.forward->text(), QString(">>>"));
        QCOMPARE(c.back->text(), QString("<<<"));
        QVERIFY(grid.right() < forward.left() && forward.right() < box.left());
        QVERIFY(forward.bottom() < back.top());
        QVERIFY(grid.top() < forward.top() && back.bottom() < grid.bottom());
        QCOMPARE(box.top(), grid.top());
        QVERIFY(labelledAbove(c.grid, page, q("Отображать")));
        QVERIFY(labelledAbove(c.box, page, q("Блокировать")));

        // The grid shows the dimension's lookup under its title, and stands
        // on its last row.
        QCOMPARE(&c.grid->Model()->Source().DataSet(), set.dataSet);
        QCOMPARE(c.grid->model()->headerData(0, Qt::Horizontal).toString(), title);
        const int last = c.grid->model()->rowCount() - 1;
        QTRY_COMPARE(c.grid->currentIndex().row(), last);
        QCOMPARE(c.grid->model()->index(last, 0).data().toString(), shown);

        // ">>>": this dimension's value, and no other dimension's list.
        std::vector<cp1251::Text> before;
        for (const data::CSet& each : s.cards().filterSets) before.push_back(*each.inList);
        const QStringList rowsBefore = rows(*c.grid);
        QTest::mouseClick(c.forward, Qt::LeftButton);
        QCOMPARE(entries(*c.box), QStringList{blocked});
        QCOMPARE(rows(*c.grid), rowsBefore.mid(0, last));
        QVERIFY(set.inList->View().starts_with("(0"));
        QCOMPARE(set.lookupQuery->SQL[2], "WHERE " + testing_support::sql(set.keyField) + " in " + *set.inList);
        for (int i = 0; i < data::CardList::kDimensions; ++i)
            if (i != dimension) QCOMPARE(*s.cards().filterSets[i].inList, before[static_cast<size_t>(i)]);

        // "<<<" on the entry: the last value comes back last, so the list is
        // as the start-up built it.
        clickEntry(*c.box, 0);
        QTest::mouseClick(c.back, Qt::LeftButton);
        QCOMPARE(c.box->count(), 0);
        QCOMPARE(rows(*c.grid), rowsBefore);
        QCOMPARE(*set.inList, before[static_cast<size_t>(dimension)]);
        QVERIFY(errors_->messages.empty());
    }

    // Tests, the accessibility bus and assistive tools find the controls by
    // their object names: each attribute's four controls carry theirs, and
    // the window holds no control beyond the attributes'.
    void eachAttributesControlsKeepTheirObjectNames_data() {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("stem");
        QTest::newRow("element") << int(Attribute::Element) << "DBGElem" << "Elem";
        QTest::newRow("rarity") << int(Attribute::Rarity) << "DBGRar" << "Rar";
        QTest::newRow("set") << int(Attribute::Set) << "DBGSet" << "Set";
        QTest::newRow("type") << int(Attribute::Type) << "DBGType" << "Type";
        QTest::newRow("gold") << int(Attribute::Gold) << "DBGGold" << "Gold";
        QTest::newRow("silver") << int(Attribute::Silver) << "DBGrid1" << "Silver";
        QTest::newRow("author") << int(Attribute::Author) << "DBGAut" << "Aut";
        QTest::newRow("terrain") << int(Attribute::Terrain) << "DBGArea" << "Area";
        QTest::newRow("hero") << int(Attribute::Hero) << "DBGHero" << "Hero";
        QTest::newRow("artefact") << int(Attribute::Artefact) << "DBGArtef" << "Artef";
        QTest::newRow("symbiote") << int(Attribute::Symbiote) << "DBGSymb" << "Symb";
        QTest::newRow("incorporeal") << int(Attribute::Incorporeal) << "DBGGhost" << "Ghost";
    }
    void eachAttributesControlsKeepTheirObjectNames() {
        QFETCH(int, attribute);
        QFETCH(QString, grid);
        QFETCH(QString, stem);
        Shown s;
        filters::FilterWindow& form = *s.form;
        const auto a = static_cast<Attribute>(attribute);
        QCOMPARE(onlyChild<platform::DBGrid>(form, grid), form.Grid(a));
        QCOMPARE(onlyChild<QPushButton>(form, "bt" + stem + "For"), form.BlockButton(a));
        QCOMPARE(onlyChild<QPushButton>(form, "bt" + stem + "Back"), form.UnblockButton(a));
        QCOMPARE(onlyChild<filters::BlockedListBox>(form, "LB" + stem), form.BlockedBox(a));
        QVERIFY(form.Grid(a) && form.BlockButton(a) && form.UnblockButton(a) && form.BlockedBox(a));
        // The grid shows the attribute's lookup, and its list box is the
        // one its dimension blocks into.
        QCOMPARE(&form.Grid(a)->Model()->Source(), &s.dm().LookupSource(a));
        QCOMPARE(s.cards().filterSets[static_cast<size_t>(attribute)].blockedBox,
                 static_cast<data::BlockedList*>(form.BlockedBox(a)));

        QCOMPARE(form.findChildren<platform::DBGrid*>().size(), qsizetype(data::kAttributeCount));
        QCOMPARE(form.findChildren<QPushButton*>().size(), qsizetype(2 * data::kAttributeCount));
        QCOMPARE(form.findChildren<filters::BlockedListBox*>().size(), qsizetype(data::kAttributeCount));
    }

    // The worked example of the filter window, through its controls.
    void theWorkedExampleStepByStep() {
        Shown s(kSilverThree);
        filters::FilterWindow& form = *s.form;
        data::CardData& dm = s.dm();
        data::CardList& cards = s.cards();
        openTab(form, 0);
        platform::DBGrid& grid = *form.Grid(Attribute::Element);
        QCOMPARE(rows(grid), (QStringList{q("Вода"), q("Земля"), q("Огонь")}));
        QTRY_COMPARE(grid.currentIndex().row(), 2);
        QCOMPARE(dm.Lookup(Attribute::Element).RecNo(), 3);
        const QStringList everyCard{q("Валун"), q("Голем"), q("Искра"), q("Прилив"), q("Родник"), q("Ручей")};
        QCOMPARE(cardNames(dm.ADOGlobal), everyCard);

        // 1. Element 2 clicked and blocked.
        clickRow(grid, 1);
        QCOMPARE(dm.Lookup(Attribute::Element).RecNo(), 2);
        QTest::mouseClick(form.BlockButton(Attribute::Element), Qt::LeftButton);
        QCOMPARE(entries(*form.BlockedBox(Attribute::Element)), QStringList{q("Земля")});
        QCOMPARE(form.BlockedBox(Attribute::Element)->FilterAt(0).keyValue, 2);
        QCOMPARE(cards.InList(Attribute::Element), cp1251::Text("(0,1,3)"));
        QCOMPARE(dm.Lookup(Attribute::Element).SQL[2], cp1251::Text("WHERE elem_index in (0,1,3)"));
        QCOMPARE(rows(grid), (QStringList{q("Вода"), q("Огонь")}));
        QTRY_COMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(dm.Lookup(Attribute::Element).RecNo(), 2);
        QCOMPARE(dm.ADOGlobal.RecNo(), 1);
        QVERIFY(cards.sqlWhere.View().starts_with("WHERE elem_index in (0,1,3) AND set_index in (NULL,1,2)"));
        QCOMPARE(cardNames(dm.ADOGlobal), (QStringList{q("Искра"), q("Прилив"), q("Родник"), q("Ручей")}));

        // 2. The entry selected and unblocked.
        clickEntry(*form.BlockedBox(Attribute::Element), 0);
        QCOMPARE(form.BlockedBox(Attribute::Element)->SelectedIndex(), 0);
        dm.ADOGlobal.SetRecNo(3);
        QTest::mouseClick(form.UnblockButton(Attribute::Element), Qt::LeftButton);
        QCOMPARE(cards.InList(Attribute::Element), cp1251::Text("(NULL,1,3,2)"));
        QCOMPARE(dm.Lookup(Attribute::Element).SQL[2], cp1251::Text("WHERE elem_index in (NULL,1,3,2)"));
        QCOMPARE(rows(grid), (QStringList{q("Вода"), q("Земля"), q("Огонь")}));
        QTRY_COMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(form.BlockedBox(Attribute::Element)->count(), 0);
        QCOMPARE(dm.ADOGlobal.RecNo(), 1);
        QCOMPARE(cardNames(dm.ADOGlobal), everyCard);

        // 3. Gold cost 3 blocked: Голем goes, Родник (silver, 3) stays.
        openTab(form, 1);
        QCOMPARE(rows(*form.Grid(Attribute::Gold)), (QStringList{"2", "3", "4"}));
        clickRow(*form.Grid(Attribute::Gold), 1);
        QTest::mouseClick(form.BlockButton(Attribute::Gold), Qt::LeftButton);
        QCOMPARE(dm.Lookup(Attribute::Gold).SQL[2], cp1251::Text("WHERE cost in (0,2,4)"));
        QCOMPARE(dm.Lookup(Attribute::Gold).SQL[3], cp1251::Text("AND card_type=2"));
        QCOMPARE(entries(*form.BlockedBox(Attribute::Gold)), QStringList{"3"});
        QCOMPARE(rows(*form.Grid(Attribute::Gold)), (QStringList{"2", "4"}));
        QCOMPARE(rows(*form.Grid(Attribute::Silver)), (QStringList{"1", "2", "3"}));
        QVERIFY(cards.sqlWhere.find("((card_type=2 AND cost in (0,2,4)) OR (card_type=1 AND cost in (NULL,1,2,3)))") !=
                std::string::npos);
        QCOMPARE(cardNames(dm.ADOGlobal), (QStringList{q("Валун"), q("Искра"), q("Прилив"), q("Родник"), q("Ручей")}));
        QVERIFY(errors_->messages.empty());
    }

    void doubleClicksBlockTheRowAndUnblockTheSelectedEntry() {
        Shown s;
        filters::FilterWindow& form = *s.form;
        data::CardData& dm = s.dm();
        openTab(form, 0);
        platform::DBGrid& grid = *form.Grid(Attribute::Element);
        filters::BlockedListBox& box = *form.BlockedBox(Attribute::Element);

        // An empty list box, then one whose entries are not selected.
        doubleClick(box.viewport(), belowEntries(box));
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(NULL,1,2,3)"));
        doubleClick(grid.viewport(), grid.visualRect(grid.model()->index(0, 0)).center());
        QCOMPARE(entries(box), QStringList{q("Вода")});
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(0,2,3)"));
        doubleClick(grid.viewport(), grid.visualRect(grid.model()->index(1, 0)).center());
        QCOMPARE(entries(box), (QStringList{q("Вода"), q("Огонь")}));
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(0,2)"));
        QCOMPARE(rows(grid), QStringList{q("Земля")});
        QCOMPARE(box.SelectedIndex(), -1);
        doubleClick(box.viewport(), belowEntries(box));
        QCOMPARE(box.count(), 2);
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(0,2)"));
        QCOMPARE(dm.Lookup(Attribute::Element).SQL[2], cp1251::Text("WHERE elem_index in (0,2)"));

        // A double click on the second entry brings Огонь back, and leaves
        // nothing selected, so a press of "<<<" then does nothing.
        doubleClick(box.viewport(), box.visualItemRect(box.item(1)).center());
        QCOMPARE(entries(box), QStringList{q("Вода")});
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(NULL,2,3)"));
        QCOMPARE(rows(grid), (QStringList{q("Земля"), q("Огонь")}));
        QCOMPARE(box.SelectedIndex(), -1);
        QTest::mouseClick(form.UnblockButton(Attribute::Element), Qt::LeftButton);
        QCOMPARE(entries(box), QStringList{q("Вода")});
        QCOMPARE(s.cards().InList(Attribute::Element), cp1251::Text("(NULL,2,3)"));
        QVERIFY(errors_->messages.empty());
    }

    void typingInAGridChangesNothing() {
        Shown s;
        filters::FilterWindow& form = *s.form;
        openTab(form, 0);
        platform::DBGrid& grid = *form.Grid(Attribute::Element);
        clickRow(grid, 1);
        // (Enter is the block key of a grid: the accessibility tests press it.)
        QTest::keyClicks(&grid, "xyz");
        QTest::keyClick(&grid, Qt::Key_F2);
        QCOMPARE(rows(grid), (QStringList{q("Вода"), q("Земля"), q("Огонь")}));
        QCOMPARE(s.dm().Lookup(Attribute::Element).RecNo(), 2);
        QVERIFY(grid.findChild<QLineEdit*>() == nullptr);  // no editor opened
    }

    // However large the window wants to be (a large font, as a reader with
    // weak sight sets; a screen at 150 %: CMakeLists.txt runs this case on
    // such screens too), it fits
    // the screen it opens on, frame and all, keeps its fixed size, and
    // every control of every tab can be scrolled into view and used there.
    // The sort window fits too.
    void theWindowsFitTheScreen_data() {
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("usual font") << 0;
        QTest::newRow("large font") << 26;
    }
    void theWindowsFitTheScreen() {
        QFETCH(int, fontPixels);
        const QFont usual = QApplication::font();
        struct FontBack {
            QFont font;
            ~FontBack() { QApplication::setFont(font); }
        } fontBack{usual};
        if (fontPixels > 0) {
            QFont large = usual;
            large.setPixelSize(fontPixels);
            QApplication::setFont(large);
        }
        Shown s;
        filters::FilterWindow& form = *s.form;
        const QRect room = form.screen()->availableGeometry();
        QTRY_VERIFY2(room.contains(form.frameGeometry()),
                     qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(form.frameGeometry()),
                                                               QDebug::toString(room))));
        QCOMPARE(form.minimumSize(), form.maximumSize());

        for (int tab = 0; tab < 3; ++tab) {
            openTab(form, tab);
            QWidget* page = form.PageControl1->widget(tab);
            auto* scroller = page->findChild<QScrollArea*>();
            QVERIFY(scroller);
            for (int d = 0; d < data::CardList::kDimensions; ++d) {
                const Controls c = controlsOf(form, d);
                if (!page->isAncestorOf(c.grid)) continue;
                // Once the page's layout has settled, as it does after the
                // tab opens.
                auto scrolledIntoView = [scroller](QWidget* control) {
                    const QPoint centre = control->mapTo(scroller->widget(), control->rect().center());
                    scroller->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
                    const QRect inView(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
                    return scroller->viewport()->rect().contains(inView);
                };
                for (QWidget* control : {static_cast<QWidget*>(c.grid), static_cast<QWidget*>(c.forward),
                                         static_cast<QWidget*>(c.back), static_cast<QWidget*>(c.box)})
                    QTRY_VERIFY2(scrolledIntoView(control),
                                 qPrintable(control->objectName() + QDebug::toString(control->geometry()) +
                                            QDebug::toString(scroller->viewport()->size())));
                // Used where it stands once in view: the grid's last value
                // blocked by a click and back again.
                scroller->ensureWidgetVisible(c.grid, 0, 0);
                const int last = c.grid->model()->rowCount() - 1;
                c.grid->scrollTo(c.grid->model()->index(last, 0));
                clickRow(*c.grid, last);
                QTRY_COMPARE(c.grid->currentIndex().row(), last);
                scroller->ensureWidgetVisible(c.forward, 0, 0);
                QTest::mouseClick(c.forward, Qt::LeftButton);
                QCOMPARE(c.box->count(), 1);
                scroller->ensureWidgetVisible(c.box, 0, 0);
                clickEntry(*c.box, 0);
                scroller->ensureWidgetVisible(c.back, 0, 0);
                QTest::mouseClick(c.back, Qt::LeftButton);
                QCOMPARE(c.box->count(), 0);
            }
        }

        QWidget& sort = *s.program.sortWindow;
        QTest::mouseClick(ui(s.program.mainWindow).chkSort, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&sort));
        QTRY_VERIFY(room.contains(sort.frameGeometry()));
        QCOMPARE(sort.minimumSize(), sort.maximumSize());
        QVERIFY(errors_->messages.empty());
    }

    void anErrorInABlockReachesTheErrorBoxAndTheWindowGoesOn() {
        Shown s;
        filters::FilterWindow& form = *s.form;
        openTab(form, 0);
        data::CSet& set = s.cards().filterSets[0];
        const std::string_view keyField = set.keyField;
        set.keyField = "no_such_column";
        QTest::mouseClick(form.BlockButton(Attribute::Element), Qt::LeftButton);
        QCOMPARE(errors_->messages.size(), size_t(1));
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QVERIFY2(errors_->messages[0].find("no_such_column") != std::string::npos, errors_->messages[0].c_str());
        QCOMPARE(form.BlockedBox(Attribute::Element)->count(), 0);

        set.keyField = keyField;
        QTest::mouseClick(form.BlockButton(Attribute::Element), Qt::LeftButton);
        QCOMPARE(entries(*form.BlockedBox(Attribute::Element)), QStringList{q("Огонь")});
        QCOMPARE(errors_->messages.size(), size_t(1));
    }
};

QTEST_MAIN(FilterWindowTest)
#include "FilterWindow_test.moc"
