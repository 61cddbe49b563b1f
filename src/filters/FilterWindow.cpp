#include "filters/FilterWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "data/BlockedValues.h"
#include "data/CardData.h"
#include "filters/ScrollSheet.h"
#include "platform/Cp1251.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace filters {

namespace {

QString ruText(const char* utf8) { return platform::toQString(cp1251::ru(utf8)); }

// Where one dimension stands and what it is made of.  Tabs and columns are
// 0-based; a column's dimensions stand in rows from the top.
struct Dimension {
    int tab, column, row;
    const char* stem;
    const char* gridName;  // after the stem, except the silver grid's
    platform::DBGrid* FilterWindow::*grid;
    QPushButton* FilterWindow::*forward;
    QPushButton* FilterWindow::*back;
    BlockedListBox* FilterWindow::*box;
    db::DataSource data::CardData::*source;
    const char* field;
    const char* title;  // UTF-8
    void (FilterWindow::*block)();
    void (FilterWindow::*unblock)();
};

const Dimension kDimensions[] = {
    {0, 0, 0, "Elem", "DBGElem", &FilterWindow::DBGElem, &FilterWindow::btElemFor, &FilterWindow::btElemBack, &FilterWindow::LBElem,
     &data::CardData::DSElem, "elem_name", "Стихия", &FilterWindow::btElemForClick, &FilterWindow::btElemBackClick},
    {0, 1, 0, "Rar", "DBGRar", &FilterWindow::DBGRar, &FilterWindow::btRarFor, &FilterWindow::btRarBack, &FilterWindow::LBRar,
     &data::CardData::DSRar, "rar_name", "Редкость", &FilterWindow::btRarForClick, &FilterWindow::btRarBackClick},
    {0, 1, 1, "Set", "DBGSet", &FilterWindow::DBGSet, &FilterWindow::btSetFor, &FilterWindow::btSetBack, &FilterWindow::LBSet,
     &data::CardData::DSSet, "set_name", "Сет", &FilterWindow::btSetForClick, &FilterWindow::btSetBackClick},
    {0, 0, 1, "Type", "DBGType", &FilterWindow::DBGType, &FilterWindow::btTypeFor, &FilterWindow::btTypeBack, &FilterWindow::LBType,
     &data::CardData::DSType, "type_name", "Тип карты", &FilterWindow::btTypeForClick, &FilterWindow::btTypeBackClick},
    {1, 0, 0, "Gold", "DBGGold", &FilterWindow::DBGGold, &FilterWindow::btGoldFor, &FilterWindow::btGoldBack, &FilterWindow::LBGold,
     &data::CardData::DSGold, "cost", "Золото", &FilterWindow::btGoldForClick, &FilterWindow::btGoldBackClick},
    {1, 0, 1, "Silver", "DBGrid1", &FilterWindow::DBGrid1, &FilterWindow::btSilverFor, &FilterWindow::btSilverBack, &FilterWindow::LBSilver,
     &data::CardData::DSSilver, "cost", "Серебро", &FilterWindow::btSilverForClick, &FilterWindow::btSilverBackClick},
    {1, 1, 0, "Aut", "DBGAut", &FilterWindow::DBGAut, &FilterWindow::btAutFor, &FilterWindow::btAutBack, &FilterWindow::LBAut,
     &data::CardData::DSAut, "author_name", "Автор", &FilterWindow::btAutForClick, &FilterWindow::btAutBackClick},
    {2, 0, 0, "Area", "DBGArea", &FilterWindow::DBGArea, &FilterWindow::btAreaFor, &FilterWindow::btAreaBack, &FilterWindow::LBArea,
     &data::CardData::DSArea, "area_name", "Местности", &FilterWindow::btAreaForClick, &FilterWindow::btAreaBackClick},
    {2, 0, 1, "Hero", "DBGHero", &FilterWindow::DBGHero, &FilterWindow::btHeroFor, &FilterWindow::btHeroBack, &FilterWindow::LBHero,
     &data::CardData::DSHero, "hero_name", "Герои", &FilterWindow::btHeroForClick, &FilterWindow::btHeroBackClick},
    {2, 1, 2, "Artef", "DBGArtef", &FilterWindow::DBGArtef, &FilterWindow::btArtefFor, &FilterWindow::btArtefBack, &FilterWindow::LBArtef,
     &data::CardData::DSArtef, "artef_name", "Артефакты", &FilterWindow::btArtefForClick, &FilterWindow::btArtefBackClick},
    {2, 1, 0, "Symb", "DBGSymb", &FilterWindow::DBGSymb, &FilterWindow::btSymbFor, &FilterWindow::btSymbBack, &FilterWindow::LBSymb,
     &data::CardData::DSSymb, "SYmb_text", "Симбиоты", &FilterWindow::btSymbForClick, &FilterWindow::btSymbBackClick},
    {2, 1, 1, "Ghost", "DBGGhost", &FilterWindow::DBGGhost, &FilterWindow::btGhostFor, &FilterWindow::btGhostBack, &FilterWindow::LBGhost,
     &data::CardData::DSGhost, "ghost_name", "Бестелесные", &FilterWindow::btGhostForClick, &FilterWindow::btGhostBackClick},
};

// Sizes of a dimension's parts, in pixels.
constexpr int kGridWidth = 160;
constexpr int kButtonWidth = 52;
constexpr int kBoxWidth = 140;
constexpr int kPageWidth = 860;
constexpr int kPageHeight = 680;
// The rows a grid or a list keeps in sight however small the page: below
// that the page scrolls instead.
constexpr int kRowsInSight = 4;

// The sizes above are for the usual 9-point font (12 pixels).  A larger
// font, as a reader with weak sight sets, widens and heightens the page
// in proportion so that its texts and rows keep their room; a font of the
// usual size keeps the sizes as they are.  The window then shrinks the
// page to the screen it opens on, and the page scrolls where it must.
double fontScale(const QWidget& widget) { return std::max(1.0, QFontInfo(widget.font()).pixelSize() / 12.0); }

QSize pageSize(const QWidget& widget) {
    const double scale = fontScale(widget);
    return {static_cast<int>(kPageWidth * scale), static_cast<int>(kPageHeight * scale)};
}

// The height of a view that shows a title row (if any) and `rows` rows.
int heightForRows(const QAbstractItemView& view, int rows, int titleHeight) {
    return titleHeight + rows * (view.fontMetrics().height() + 6) + 2 * view.frameWidth();
}

}  // namespace

FilterWindow::FilterWindow(QWidget* owner, QCheckBox& chkFilter, data::CardList& cards, data::CardData& dataModule,
               std::function<void()> enableTimer)
    : SwitchedToolWindow(owner, chkFilter, Sizing::Fixed),
      cards_(cards),
      dataModule_(dataModule),
      enableTimer_(std::move(enableTimer)) {
    setWindowTitle(ruText("Фильтры"));
    createControls();
    FormCreate();
}

void FilterWindow::createControls() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3->setObjectName("TabSheet3");
    PageControl1->addTab(TabSheet1, ruText("Базовые"));
    PageControl1->addTab(TabSheet2, ruText("Цена/Автор"));
    PageControl1->addTab(TabSheet3, ruText("Дополнительные"));
    platform::SetAccessibleName(PageControl1, ruText("Фильтры"));
    for (int i = 0; i < PageControl1->count(); ++i)
        platform::SetAccessibleName(PageControl1->widget(i), PageControl1->tabText(i));

    // Each tab's controls stand on a sheet that fills the tab and scrolls
    // when the window, kept within the screen, is smaller than the page
    // size.  Each column of a sheet: the two labels, then its dimensions
    // one under the other, sharing the column's height evenly.
    QWidget* tabs[] = {TabSheet1, TabSheet2, TabSheet3};
    QWidget* sheets[3];
    QHBoxLayout* tabLayouts[3];
    QGridLayout* columns[3][2];
    for (int t = 0; t < 3; ++t) {
        sheets[t] = new QWidget;
        sheets[t]->setObjectName(QString("%1Sheet").arg(tabs[t]->objectName()));
        auto* scroller = new ScrollSheet(sheets[t], tabs[t]);
        scroller->SetNaturalSize(pageSize(*this));
        auto* tabFrame = new QVBoxLayout(tabs[t]);
        tabFrame->setContentsMargins(0, 0, 0, 0);
        tabFrame->addWidget(scroller);

        auto* tabLayout = new QHBoxLayout(sheets[t]);
        tabLayouts[t] = tabLayout;
        tabLayout->setSpacing(16);
        for (int c = 0; c < 2; ++c) {
            auto* column = new QGridLayout;
            column->setHorizontalSpacing(6);
            column->setVerticalSpacing(10);
            auto* shown = new QLabel(ruText("Отображать"));
            auto* blocked = new QLabel(ruText("Блокировать"));
            column->addWidget(shown, 0, 0);
            column->addWidget(blocked, 0, 2);
            column->setColumnMinimumWidth(0, kGridWidth);
            column->setColumnMinimumWidth(1, kButtonWidth);
            column->setColumnMinimumWidth(2, kBoxWidth);
            column->setColumnStretch(0, 1);
            column->setColumnStretch(2, 1);
            tabLayout->addLayout(column, 1);
            columns[t][c] = column;
        }
    }

    // The arrow buttons keep their width unless a large font needs more.
    const int buttonWidth = std::max(kButtonWidth, fontMetrics().horizontalAdvance(QStringLiteral("<<<")) + 24);

    for (const Dimension& d : kDimensions) {
        QGridLayout* column = columns[d.tab][d.column];
        const int row = 1 + d.row;
        QWidget* sheet = sheets[d.tab];

        auto* grid = new platform::DBGrid(sheet);
        grid->setObjectName(d.gridName);
        grid->SetDataSource(dataModule_.*d.source, {{d.field, ruText(d.title)}});
        grid->setMinimumWidth(kGridWidth);
        grid->setMinimumHeight(heightForRows(*grid, kRowsInSight, grid->horizontalHeader()->sizeHint().height()));
        this->*d.grid = grid;

        auto* forward = new QPushButton(">>>", sheet);
        forward->setObjectName(QString("bt%1For").arg(d.stem));
        forward->setFixedWidth(buttonWidth);
        this->*d.forward = forward;
        auto* back = new QPushButton("<<<", sheet);
        back->setObjectName(QString("bt%1Back").arg(d.stem));
        back->setFixedWidth(buttonWidth);
        this->*d.back = back;
        auto* buttons = new QVBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(forward);
        buttons->addWidget(back);
        buttons->addStretch(1);

        auto* box = new BlockedListBox(sheet);
        box->setObjectName(QString("LB%1").arg(d.stem));
        box->setMinimumWidth(kBoxWidth);
        box->setMinimumHeight(heightForRows(*box, kRowsInSight, 0));
        this->*d.box = box;

        column->addWidget(grid, row, 0);
        column->addLayout(buttons, row, 1);
        column->addWidget(box, row, 2);
        column->setRowStretch(row, 1);

        // Names for a screen reader; Enter on the grid blocks its current
        // value and Enter on the list returns its entry, as the buttons do.
        const QString title = QString::fromUtf8(d.title);
        platform::SetAccessibleName(grid, title, QString::fromUtf8("Отображаемые значения; Enter блокирует текущее"));
        platform::SetAccessibleName(forward, QString::fromUtf8("Блокировать: ") + title,
                                    QString::fromUtf8("Скрывает карты с текущим значением"));
        platform::SetAccessibleName(back, QString::fromUtf8("Вернуть: ") + title,
                                    QString::fromUtf8("Возвращает выбранное заблокированное значение"));
        platform::SetAccessibleName(box, QString::fromUtf8("Заблокировано: ") + title,
                                    QString::fromUtf8("Заблокированные значения; Enter возвращает выбранное"));
        platform::PressOnEnter(*grid, *forward);
        platform::PressOnEnter(*box, *back);

        // ">>>" and a double click on a grid row (whose press made it the
        // current row) block; "<<<" and a double click on the list box
        // unblock.  The list box guards its own handler.
        auto block = [this, handler = d.block] { platform::Application::Guard([&] { (this->*handler)(); }); };
        auto unblock = [this, handler = d.unblock] { (this->*handler)(); };
        connect(forward, &QPushButton::clicked, this, block);
        connect(grid, &QAbstractItemView::doubleClicked, this, block);
        connect(back, &QPushButton::clicked, this, [unblock] { platform::Application::Guard(unblock); });
        box->OnDblClick = unblock;
    }

    // The symbiote grid shows each symbiote's explanation, a sentence or
    // two: its rows wrap the text and grow to hold it.  So the right column
    // of the third tab is the wider one, its grids take most of its width,
    // and the symbiotes most of its height.
    DBGSymb->setWordWrap(true);
    DBGSymb->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabLayouts[2]->setStretch(0, 2);
    tabLayouts[2]->setStretch(1, 3);
    columns[2][1]->setColumnStretch(0, 3);
    columns[2][1]->setRowStretch(1, 6);
    columns[2][1]->setRowStretch(2, 2);
    columns[2][1]->setRowStretch(3, 3);

    // Qt's focus chain in the order Tab takes (see focusNextPrevChild), so
    // that a tab opened while a control of the tab before held the focus
    // hands it to its own first control.
    QWidget* previous = PageControl1->tabBar();
    for (int t = 0; t < PageControl1->count(); ++t)
        for (QWidget* next : tabChain(t)) {
            setTabOrder(previous, next);
            previous = next;
        }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    // The window takes the size it asks for as far as the screen allows,
    // and cannot be resized (SwitchedToolWindow).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    PageControl1->setCurrentWidget(TabSheet3);
}

QList<QWidget*> FilterWindow::tabChain(int tab) const {
    // The dimensions of the tab as the eye reads it: the left column from
    // the top, then the right one; each as it stands, from the values
    // through its two buttons to the blocked ones.
    std::vector<const Dimension*> onTab;
    for (const Dimension& d : kDimensions)
        if (d.tab == tab) onTab.push_back(&d);
    std::sort(onTab.begin(), onTab.end(), [](const Dimension* a, const Dimension* b) {
        return std::pair(a->column, a->row) < std::pair(b->column, b->row);
    });
    QList<QWidget*> chain;
    for (const Dimension* d : onTab) chain << this->*d->grid << this->*d->forward << this->*d->back << this->*d->box;
    return chain;
}

bool FilterWindow::focusNextPrevChild(bool next) {
    // Tab goes from the tab row through the open tab's controls and back to
    // the tab row; Shift+Tab the other way.  The other tabs' controls are
    // hidden and out of the way.
    QList<QWidget*> chain{PageControl1->tabBar()};
    chain << tabChain(PageControl1->currentIndex());
    const auto reachable = [](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    const qsizetype count = chain.size();
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    // From outside the chain, Tab starts at its head and Shift+Tab at its tail.
    qsizetype i = at >= 0 ? at : (next ? count - 1 : 0);
    for (qsizetype step = 0; step < count; ++step) {
        i = (i + (next ? 1 : count - 1)) % count;
        if (reachable(chain[i])) {
            chain[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FilterWindow::FormCreate() {
    // In the order of filterSets: element, rarity, set, type, gold, silver,
    // author, terrain, hero, artefact, symbiote, incorporeal.
    cards_.SetupFilterSets(
        {LBElem, LBRar, LBSet, LBType, LBGold, LBSilver, LBAut, LBArea, LBHero, LBArtef, LBSymb, LBGhost}, enableTimer_);
}

void FilterWindow::BlockValue(data::CSet set) { data::BlockValue(cards_, std::move(set)); }

void FilterWindow::UnblockValue(data::CSet set) { data::UnblockValue(cards_, std::move(set)); }

void FilterWindow::btElemForClick() { BlockValue(cards_.filterSets[0]); }
void FilterWindow::btRarForClick() { BlockValue(cards_.filterSets[1]); }
void FilterWindow::btSetForClick() { BlockValue(cards_.filterSets[2]); }
void FilterWindow::btTypeForClick() { BlockValue(cards_.filterSets[3]); }
void FilterWindow::btGoldForClick() { BlockValue(cards_.filterSets[4]); }
void FilterWindow::btSilverForClick() { BlockValue(cards_.filterSets[5]); }
void FilterWindow::btAutForClick() { BlockValue(cards_.filterSets[6]); }
void FilterWindow::btAreaForClick() { BlockValue(cards_.filterSets[7]); }
void FilterWindow::btHeroForClick() { BlockValue(cards_.filterSets[8]); }
void FilterWindow::btArtefForClick() { BlockValue(cards_.filterSets[9]); }
void FilterWindow::btSymbForClick() { BlockValue(cards_.filterSets[10]); }
void FilterWindow::btGhostForClick() { BlockValue(cards_.filterSets[11]); }

void FilterWindow::btElemBackClick() { UnblockValue(cards_.filterSets[0]); }
void FilterWindow::btRarBackClick() { UnblockValue(cards_.filterSets[1]); }
void FilterWindow::btSetBackClick() { UnblockValue(cards_.filterSets[2]); }
void FilterWindow::btTypeBackClick() { UnblockValue(cards_.filterSets[3]); }
void FilterWindow::btGoldBackClick() { UnblockValue(cards_.filterSets[4]); }
void FilterWindow::btSilverBackClick() { UnblockValue(cards_.filterSets[5]); }
void FilterWindow::btAutBackClick() { UnblockValue(cards_.filterSets[6]); }
void FilterWindow::btAreaBackClick() { UnblockValue(cards_.filterSets[7]); }
void FilterWindow::btHeroBackClick() { UnblockValue(cards_.filterSets[8]); }
void FilterWindow::btArtefBackClick() { UnblockValue(cards_.filterSets[9]); }
void FilterWindow::btSymbBackClick() { UnblockValue(cards_.filterSets[10]); }
void FilterWindow::btGhostBackClick() { UnblockValue(cards_.filterSets[11]); }

}  // namespace filters
