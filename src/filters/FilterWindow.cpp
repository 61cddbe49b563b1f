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

    for (const data::FilterAttribute& attribute : data::kFilterAttributes) {
        QGridLayout* column = columns[attribute.tab][attribute.column];
        const int row = 1 + attribute.row;
        QWidget* sheet = sheets[attribute.tab];
        const QString stem = QString::fromLatin1(attribute.stem);
        const QString title = ruText(attribute.caption);
        Controls& controls = controls_[static_cast<size_t>(data::Index(attribute.id))];

        auto* grid = new platform::DBGrid(sheet);
        grid->setObjectName(attribute.gridName ? QString::fromLatin1(attribute.gridName) : "DBG" + stem);
        grid->SetDataSource(dataModule_.LookupSource(attribute.id), {{attribute.shownColumn, title}});
        grid->setMinimumWidth(kGridWidth);
        grid->setMinimumHeight(heightForRows(*grid, kRowsInSight, grid->horizontalHeader()->sizeHint().height()));
        platform::SetAccessibleName(grid, title, ruText("Отображаемые значения; Enter блокирует текущее"));
        controls.grid = grid;

        auto* forward = new QPushButton(">>>", sheet);
        forward->setObjectName("bt" + stem + "For");
        forward->setFixedWidth(buttonWidth);
        platform::SetAccessibleName(forward, ruText("Блокировать: ") + title, ruText("Скрывает карты с текущим значением"));
        controls.block = forward;
        auto* back = new QPushButton("<<<", sheet);
        back->setObjectName("bt" + stem + "Back");
        back->setFixedWidth(buttonWidth);
        platform::SetAccessibleName(back, ruText("Вернуть: ") + title, ruText("Возвращает выбранное заблокированное значение"));
        controls.unblock = back;
        auto* buttons = new QVBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(forward);
        buttons->addWidget(back);
        buttons->addStretch(1);

        auto* box = new BlockedListBox(sheet);
        box->setObjectName("LB" + stem);
        box->setMinimumWidth(kBoxWidth);
        box->setMinimumHeight(heightForRows(*box, kRowsInSight, 0));
        platform::SetAccessibleName(box, ruText("Заблокировано: ") + title, ruText("Заблокированные значения; Enter возвращает выбранное"));
        controls.box = box;

        column->addWidget(grid, row, 0);
        column->addLayout(buttons, row, 1);
        column->addWidget(box, row, 2);
        column->setRowStretch(row, 1);

        // Enter on the grid blocks its current value and Enter on the list
        // returns its entry, as the buttons do.
        platform::PressOnEnter(*grid, *forward);
        platform::PressOnEnter(*box, *back);

        // ">>>" and a double click on a grid row (whose press made it the
        // current row) block; "<<<" and a double click on the list box
        // unblock.  The list box guards its own handler.
        auto block = [this, id = attribute.id] { platform::Application::Guard([&] { BlockCurrentValue(id); }); };
        auto unblock = [this, id = attribute.id] { UnblockSelectedValue(id); };
        connect(forward, &QPushButton::clicked, this, block);
        connect(grid, &QAbstractItemView::doubleClicked, this, block);
        connect(back, &QPushButton::clicked, this, [unblock] { platform::Application::Guard(unblock); });
        box->OnDblClick = unblock;
    }

    // The symbiote grid shows each symbiote's explanation, a sentence or
    // two: its rows wrap the text and grow to hold it.  So the symbiotes'
    // column is the wider one of its tab, its grids take most of its width,
    // and the symbiotes most of its height, the artefacts and the
    // incorporeals of the same column sharing the rest.
    using data::Attribute;
    const data::FilterAttribute& symbiotes = data::AttributeRow(Attribute::Symbiote);
    Grid(Attribute::Symbiote)->setWordWrap(true);
    Grid(Attribute::Symbiote)->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int c = 0; c < 2; ++c) tabLayouts[symbiotes.tab]->setStretch(c, c == symbiotes.column ? 3 : 2);
    QGridLayout* symbioteColumn = columns[symbiotes.tab][symbiotes.column];
    symbioteColumn->setColumnStretch(0, 3);
    symbioteColumn->setRowStretch(1 + symbiotes.row, 6);
    symbioteColumn->setRowStretch(1 + data::AttributeRow(Attribute::Incorporeal).row, 2);
    symbioteColumn->setRowStretch(1 + data::AttributeRow(Attribute::Artefact).row, 3);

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
    std::vector<const data::FilterAttribute*> onTab;
    for (const data::FilterAttribute& attribute : data::kFilterAttributes)
        if (attribute.tab == tab) onTab.push_back(&attribute);
    std::sort(onTab.begin(), onTab.end(), [](const data::FilterAttribute* a, const data::FilterAttribute* b) {
        return std::pair(a->column, a->row) < std::pair(b->column, b->row);
    });
    QList<QWidget*> chain;
    for (const data::FilterAttribute* attribute : onTab) {
        const Controls& c = controlsOf(attribute->id);
        chain << c.grid << c.block << c.unblock << c.box;
    }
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
    std::array<data::BlockedList*, data::kAttributeCount> boxes;
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = controls_[i].box;
    cards_.SetupFilterSets(boxes, enableTimer_);
}

void FilterWindow::BlockCurrentValue(data::Attribute attribute) {
    data::BlockValue(cards_, cards_.filterSets[static_cast<size_t>(data::Index(attribute))]);
}

void FilterWindow::UnblockSelectedValue(data::Attribute attribute) {
    data::UnblockValue(cards_, cards_.filterSets[static_cast<size_t>(data::Index(attribute))]);
}

}  // namespace filters
