// The sort window as a player meets it: its two groups, every choice by
// real clicks with its ORDER BY text and the order of the cards, the cost
// order on the sample database, and the filter kept across a new order.

#include <QTest>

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

// The worked example's five cards with life and moves, and the silver
// Валун (2) dearer than every gold card:
//   card      type    cost  life  move
//   1 Ручей   silver  1     3     2
//   2 Валун   silver  5     5     1
//   3 Искра   gold    2     1     3
//   4 Голем   gold    3     5     -1
//   5 Прилив  gold    4     2     2
const char* kGameValues = R"(
UPDATE Fulls SET Life = 3, Move = 2 WHERE card_index = 1;
UPDATE Fulls SET cost = 5, Life = 5, Move = 1 WHERE card_index = 2;
UPDATE Fulls SET Life = 1, Move = 3 WHERE card_index = 3;
UPDATE Fulls SET Life = 5, Move = -1 WHERE card_index = 4;
UPDATE Fulls SET Life = 2, Move = 2 WHERE card_index = 5;
)";

std::vector<cp1251::Text> listed(db::Query& cards) { return testing_support::columnValues(cards, "cards.card_index"); }

// A click on an item's round indicator, as a player picks it.
void pick(filters::RadioGroup* group, int item) {
    QRadioButton* button = group->Button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The program after its start-up with the sort window shown by its switch.
struct Shown : RunningProgram {
    explicit Shown(const std::string& databaseFile) : RunningProgram(databaseFile) {
        QTest::mouseClick(controls().chkSort, Qt::LeftButton);
        form = program.sortWindow.get();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    filters::SortWindow* form = nullptr;
};

std::string writeCards(const TempDir& dir) {
    std::string path = dir.file("MyRald.mdb");
    testing_support::writeDatabase(path, testing_support::cardSchema() + fixtures::kWorkedExample + kGameValues);
    return path;
}

}  // namespace

class SortWindowTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    void init() { *errors_ = {}; }

    void aFixedToolWindowOfTwoGroups() {
        TempDir dir;
        Shown s(writeCards(dir));
        filters::SortWindow& form = *s.form;
        QCOMPARE(form.windowTitle(), q("Сортировка"));
        QVERIFY(form.windowFlags().testFlag(Qt::Tool));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.rgField->title(), q("Поле сортировки"));
        QCOMPARE(form.rgDir->title(), q("Направление сортировки"));
        const QStringList fieldItems{q("названию"), q("цене"), q("жизням"), q("ходам")};
        const QStringList dirItems{q("по возрастанию"), q("по убыванию")};
        QCOMPARE(form.rgField->Count(), int(fieldItems.size()));
        QCOMPARE(form.rgDir->Count(), int(dirItems.size()));
        for (int i = 0; i < fieldItems.size(); ++i) QCOMPARE(form.rgField->Button(i)->text(), fieldItems[i]);
        for (int i = 0; i < dirItems.size(); ++i) QCOMPARE(form.rgDir->Button(i)->text(), dirItems[i]);
        QCOMPARE(form.rgField->ItemIndex(), 0);
        QCOMPARE(form.rgDir->ItemIndex(), 0);
        QVERIFY(form.rgField->geometry().bottom() < form.rgDir->geometry().top());
        // Nothing of the card list changes by showing the window.
        QCOMPARE(form.orderIndex, 0);
        QCOMPARE(s.dm().ADOGlobal.SQL[3], cp1251::Text("ORDER BY card_name ASC, card_nset ASC"));
    }

    // Every choice, reached by clicking what changes; each time the list
    // reopens in its order on its first row.
    void everyChoiceGivesItsOrder() {
        TempDir dir;
        Shown s(writeCards(dir));
        filters::SortWindow& form = *s.form;
        db::Query& cards = s.dm().ADOGlobal;
        struct Step {
            int field, dir, index;
            const char* order;
            std::vector<cp1251::Text> cards;
        } steps[] = {
            {2, 1, 5, "ORDER BY life DESC, card_name ASC, card_nset ASC", {"2", "4", "1", "5", "3"}},
            {2, 0, 4, "ORDER BY life ASC, card_name ASC, card_nset ASC", {"3", "5", "1", "2", "4"}},
            {3, 0, 6, "ORDER BY move ASC, card_name ASC, card_nset ASC", {"4", "2", "5", "1", "3"}},
            {3, 1, 7, "ORDER BY move DESC, card_name ASC, card_nset ASC", {"3", "5", "1", "2", "4"}},
            {0, 1, 1, "ORDER BY card_name DESC, card_nset ASC", {"1", "5", "3", "4", "2"}},
            {0, 0, 0, "ORDER BY card_name ASC, card_nset ASC", {"2", "4", "3", "5", "1"}},
            {1, 0, 2, "ORDER BY type_index ASC, cost ASC, card_name ASC, card_nset ASC", {"1", "2", "3", "4", "5"}},
            {1, 1, 3, "ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC", {"5", "4", "3", "2", "1"}},
        };
        for (const Step& step : steps) {
            const std::string label = std::to_string(step.index);
            // Each click reopens the list, wherever it stood.
            for (auto [group, item] : {std::pair{form.rgField, step.field}, std::pair{form.rgDir, step.dir}}) {
                if (group->ItemIndex() == item) continue;
                cards.SetRecNo(3);
                pick(group, item);
                QVERIFY2(cards.RecNo() == 1, label.c_str());
            }
            QVERIFY2(form.orderIndex == step.index, label.c_str());
            QCOMPARE(s.program.mainWindow->Cards().sqlOrder, testing_support::sql(step.order));
            QCOMPARE(cards.SQL[3], testing_support::sql(step.order));
            QVERIFY2(cards.RecNo() == 1, label.c_str());
            QCOMPARE(listed(cards), step.cards);
        }
        QVERIFY(errors_->messages.empty());
    }

    void byCostAscendingEverySilverCardComesBeforeAnyGoldCard() {
        Shown s(RALDORIA_SAMPLE_DB);
        db::Query& cards = s.dm().ADOGlobal;
        pick(s.form->rgField, 1);
        QCOMPARE(s.form->orderIndex, 2);
        const std::vector<cp1251::Text> types = testing_support::columnValues(cards, "type_index");
        const std::vector<cp1251::Text> costs = testing_support::columnValues(cards, "cost");
        QVERIFY(types.size() > 100);
        int dearestSilver = 0, cheapestGold = 1000;
        bool goldSeen = false;
        for (size_t i = 0; i < types.size(); ++i) {
            const int cost = std::stoi(costs[i].Bytes());
            if (types[i] == "2") {
                goldSeen = true;
                cheapestGold = std::min(cheapestGold, cost);
            } else {
                QCOMPARE(types[i], cp1251::Text("1"));
                QVERIFY2(!goldSeen, ("silver card after a gold one at " + std::to_string(i)).c_str());
                dearestSilver = std::max(dearestSilver, cost);
            }
        }
        // The order is by type first, not by cost alone.
        QVERIFY(goldSeen);
        QVERIFY(dearestSilver > cheapestGold);
        QVERIFY(errors_->messages.empty());
    }

    void aNewOrderKeepsTheBlockedValues() {
        TempDir dir;
        Shown s(writeCards(dir));
        filters::FilterWindow& filters = *s.program.filterWindow;
        data::CardList& list = s.program.mainWindow->Cards();
        db::Query& cards = s.dm().ADOGlobal;
        // Element 2 (Земля, the second by name: Валун and Голем) blocked.
        s.dm().Lookup(Attribute::Element).SetRecNo(2);
        filters.BlockCurrentValue(Attribute::Element);
        const cp1251::Text where = list.sqlWhere;
        QCOMPARE(list.InList(Attribute::Element), cp1251::Text("(0,1,3)"));

        pick(s.form->rgField, 2);
        pick(s.form->rgDir, 1);
        QCOMPARE(cards.SQL[3], cp1251::Text("ORDER BY life DESC, card_name ASC, card_nset ASC"));
        QCOMPARE(cards.SQL[2], where);
        QCOMPARE(list.InList(Attribute::Element), cp1251::Text("(0,1,3)"));
        QCOMPARE(filters.BlockedBox(Attribute::Element)->count(), 1);
        QCOMPARE(listed(cards), (std::vector<cp1251::Text>{"1", "5", "3"}));
        QVERIFY(errors_->messages.empty());
    }
};

QTEST_MAIN(SortWindowTest)
#include "SortWindow_test.moc"
