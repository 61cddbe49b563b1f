#include "Unit6.h"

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

#include "Application.h"
#include "BlockedValues.h"
#include "Cp1251.h"
#include "QtText.h"
#include "ScrollSheet.h"
#include "Unit2.h"

namespace {

QString ruText(const char* utf8) { return platform::toQString(cp1251::ru(utf8)); }

// Where one dimension stands and what it is made of.  Tabs and columns are
// 0-based; a column's dimensions stand in rows from the top.
struct Dimension {
    int tab, column, row;
    const char* stem;
    const char* gridName;  // after the stem, except the silver grid's
    platform::DBGrid* TForm6::*grid;
    QPushButton* TForm6::*forward;
    QPushButton* TForm6::*back;
    BlockedListBox* TForm6::*box;
    db::DataSource TDataModule2::*source;
    const char* field;
    const char* title;  // UTF-8
    void (TForm6::*block)();
    void (TForm6::*unblock)();
};

const Dimension kDimensions[] = {
    {0, 0, 0, "Elem", "DBGElem", &TForm6::DBGElem, &TForm6::btElemFor, &TForm6::btElemBack, &TForm6::LBElem,
     &TDataModule2::DSElem, "elem_name", "Стихия", &TForm6::btElemForClick, &TForm6::btElemBackClick},
    {0, 1, 0, "Rar", "DBGRar", &TForm6::DBGRar, &TForm6::btRarFor, &TForm6::btRarBack, &TForm6::LBRar,
     &TDataModule2::DSRar, "rar_name", "Редкость", &TForm6::btRarForClick, &TForm6::btRarBackClick},
    {0, 1, 1, "Set", "DBGSet", &TForm6::DBGSet, &TForm6::btSetFor, &TForm6::btSetBack, &TForm6::LBSet,
     &TDataModule2::DSSet, "set_name", "Сет", &TForm6::btSetForClick, &TForm6::btSetBackClick},
    {0, 0, 1, "Type", "DBGType", &TForm6::DBGType, &TForm6::btTypeFor, &TForm6::btTypeBack, &TForm6::LBType,
     &TDataModule2::DSType, "type_name", "Тип карты", &TForm6::btTypeForClick, &TForm6::btTypeBackClick},
    {1, 0, 0, "Gold", "DBGGold", &TForm6::DBGGold, &TForm6::btGoldFor, &TForm6::btGoldBack, &TForm6::LBGold,
     &TDataModule2::DSGold, "cost", "Золото", &TForm6::btGoldForClick, &TForm6::btGoldBackClick},
    {1, 0, 1, "Silver", "DBGrid1", &TForm6::DBGrid1, &TForm6::btSilverFor, &TForm6::btSilverBack, &TForm6::LBSilver,
     &TDataModule2::DSSilver, "cost", "Серебро", &TForm6::btSilverForClick, &TForm6::btSilverBackClick},
    {1, 1, 0, "Aut", "DBGAut", &TForm6::DBGAut, &TForm6::btAutFor, &TForm6::btAutBack, &TForm6::LBAut,
     &TDataModule2::DSAut, "author_name", "Автор", &TForm6::btAutForClick, &TForm6::btAutBackClick},
    {2, 0, 0, "Area", "DBGArea", &TForm6::DBGArea, &TForm6::btAreaFor, &TForm6::btAreaBack, &TForm6::LBArea,
     &TDataModule2::DSArea, "area_name", "Местности", &TForm6::btAreaForClick, &TForm6::btAreaBackClick},
    {2, 0, 1, "Hero", "DBGHero", &TForm6::DBGHero, &TForm6::btHeroFor, &TForm6::btHeroBack, &TForm6::LBHero,
     &TDataModule2::DSHero, "hero_name", "Герои", &TForm6::btHeroForClick, &TForm6::btHeroBackClick},
    {2, 1, 2, "Artef", "DBGArtef", &TForm6::DBGArtef, &TForm6::btArtefFor, &TForm6::btArtefBack, &TForm6::LBArtef,
     &TDataModule2::DSArtef, "artef_name", "Артефакты", &TForm6::btArtefForClick, &TForm6::btArtefBackClick},
    {2, 1, 0, "Symb", "DBGSymb", &TForm6::DBGSymb, &TForm6::btSymbFor, &TForm6::btSymbBack, &TForm6::LBSymb,
     &TDataModule2::DSSymb, "SYmb_text", "Симбиоты", &TForm6::btSymbForClick, &TForm6::btSymbBackClick},
    {2, 1, 1, "Ghost", "DBGGhost", &TForm6::DBGGhost, &TForm6::btGhostFor, &TForm6::btGhostBack, &TForm6::LBGhost,
     &TDataModule2::DSGhost, "ghost_name", "Бестелесные", &TForm6::btGhostForClick, &TForm6::btGhostBackClick},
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

TForm6::TForm6(QWidget* owner, QCheckBox& chkFilter, CardList& cards, TDataModule2& dataModule,
               std::function<void()> enableTimer)
    : SwitchedToolWindow(owner, chkFilter, Sizing::Fixed),
      cards_(cards),
      dataModule_(dataModule),
      enableTimer_(std::move(enableTimer)) {
    setWindowTitle(ruText("Фильтры"));
    createControls();
    FormCreate();
}

void TForm6::createControls() {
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

QList<QWidget*> TForm6::tabChain(int tab) const {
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

bool TForm6::focusNextPrevChild(bool next) {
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

void TForm6::FormCreate() {
    // In the order of filterSets: element, rarity, set, type, gold, silver,
    // author, terrain, hero, artefact, symbiote, incorporeal.
    cards_.SetupFilterSets(
        {LBElem, LBRar, LBSet, LBType, LBGold, LBSilver, LBAut, LBArea, LBHero, LBArtef, LBSymb, LBGhost}, enableTimer_);
}

void TForm6::BlockValue(CSet set) { ::BlockValue(cards_, std::move(set)); }

void TForm6::UnblockValue(CSet set) { ::UnblockValue(cards_, std::move(set)); }

void TForm6::btElemForClick() { BlockValue(cards_.filterSets[0]); }
void TForm6::btRarForClick() { BlockValue(cards_.filterSets[1]); }
void TForm6::btSetForClick() { BlockValue(cards_.filterSets[2]); }
void TForm6::btTypeForClick() { BlockValue(cards_.filterSets[3]); }
void TForm6::btGoldForClick() { BlockValue(cards_.filterSets[4]); }
void TForm6::btSilverForClick() { BlockValue(cards_.filterSets[5]); }
void TForm6::btAutForClick() { BlockValue(cards_.filterSets[6]); }
void TForm6::btAreaForClick() { BlockValue(cards_.filterSets[7]); }
void TForm6::btHeroForClick() { BlockValue(cards_.filterSets[8]); }
void TForm6::btArtefForClick() { BlockValue(cards_.filterSets[9]); }
void TForm6::btSymbForClick() { BlockValue(cards_.filterSets[10]); }
void TForm6::btGhostForClick() { BlockValue(cards_.filterSets[11]); }

void TForm6::btElemBackClick() { UnblockValue(cards_.filterSets[0]); }
void TForm6::btRarBackClick() { UnblockValue(cards_.filterSets[1]); }
void TForm6::btSetBackClick() { UnblockValue(cards_.filterSets[2]); }
void TForm6::btTypeBackClick() { UnblockValue(cards_.filterSets[3]); }
void TForm6::btGoldBackClick() { UnblockValue(cards_.filterSets[4]); }
void TForm6::btSilverBackClick() { UnblockValue(cards_.filterSets[5]); }
void TForm6::btAutBackClick() { UnblockValue(cards_.filterSets[6]); }
void TForm6::btAreaBackClick() { UnblockValue(cards_.filterSets[7]); }
void TForm6::btHeroBackClick() { UnblockValue(cards_.filterSets[8]); }
void TForm6::btArtefBackClick() { UnblockValue(cards_.filterSets[9]); }
void TForm6::btSymbBackClick() { UnblockValue(cards_.filterSets[10]); }
void TForm6::btGhostBackClick() { UnblockValue(cards_.filterSets[11]); }
