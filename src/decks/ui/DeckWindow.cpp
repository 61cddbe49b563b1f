#include "decks/ui/DeckWindow.h"

#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "decks/DeckReport.h"
#include "decks/ui/DeckCharts.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenFit.h"

namespace decks::ui {

namespace {

QString u(const std::string& utf8) { return QString::fromStdString(utf8); }
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

enum Column { CountColumn, NameColumn, CostColumn };

}  // namespace

DeckWindow::DeckWindow(QWidget* owner, QCheckBox& deckSwitch) : filters::SwitchedToolWindow(owner, deckSwitch) {
    setObjectName("DeckWindow");
    setWindowTitle(u("Колода"));

    // Everything stands in a scrolling area, for a screen smaller than the
    // window's content.
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName("scrollArea");
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scrollArea);
    content->setObjectName("content");

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(u("Название:"), this);
    edTitle = new QLineEdit(this);
    edTitle->setObjectName("edTitle");
    edTitle->setPlaceholderText(u("без названия"));
    titleLabel->setBuddy(edTitle);
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(edTitle, 1);

    tvDeck = new QTreeWidget(this);
    tvDeck->setObjectName("tvDeck");
    tvDeck->setColumnCount(3);
    tvDeck->setHeaderLabels({u("Кол."), u("Карта"), u("Цена")});
    tvDeck->setRootIsDecorated(false);
    tvDeck->setItemsExpandable(false);
    tvDeck->setUniformRowHeights(true);
    tvDeck->setAllColumnsShowFocus(true);
    tvDeck->header()->setStretchLastSection(false);
    tvDeck->header()->setSectionResizeMode(CountColumn, QHeaderView::ResizeToContents);
    tvDeck->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    tvDeck->header()->setSectionResizeMode(CostColumn, QHeaderView::ResizeToContents);
    tvDeck->installEventFilter(this);
    tvDeck->setMinimumHeight(160);

    btAdd = new QPushButton(u("Добавить карту из списка"), this);
    btAdd->setObjectName("btAdd");
    btAdd->setToolTip(u("Добавляет в колоду текущую карту главного списка (Insert в списке)"));
    btPlus = new QPushButton(u("+"), this);
    btPlus->setObjectName("btPlus");
    btPlus->setToolTip(u("Ещё одна такая карта (клавиша +)"));
    btMinus = new QPushButton(u("−"), this);
    btMinus->setObjectName("btMinus");
    btMinus->setToolTip(u("На одну карту меньше (клавиша −)"));
    for (QPushButton* b : {btPlus, btMinus}) b->setFixedWidth(36);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btAdd);
    buttons->addStretch(1);
    buttons->addWidget(btPlus);
    buttons->addWidget(btMinus);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setWordWrap(true);

    auto makeChart = [this](const char* name) {
        auto* view = new QChartView(new QChart, this);
        view->setObjectName(name);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(250, 230);
        view->chart()->setMargins(QMargins(2, 2, 2, 2));
        return view;
    };
    chartCost = makeChart("chartCost");
    chartElements = makeChart("chartElements");
    lblElements = new QLabel(this);
    lblElements->setObjectName("lblElements");
    lblElements->setWordWrap(true);
    lblElements->setTextFormat(Qt::RichText);
    lblElements->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pie = new QVBoxLayout;
    pie->addWidget(chartElements, 1);
    pie->addWidget(lblElements);
    auto* charts = new QHBoxLayout;
    charts->addWidget(chartCost, 1);
    charts->addLayout(pie, 1);

    auto* layout = new QVBoxLayout(content);
    layout->addLayout(titleRow);
    layout->addWidget(tvDeck, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblSummary);
    layout->addLayout(charts);
    scrollArea->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollArea);
    resize(600, 820);

    using platform::SetAccessibleName;
    SetAccessibleName(edTitle, u("Название колоды"));
    SetAccessibleName(tvDeck, u("Карты колоды"), u("Карты по типам: количество, название, цена"));
    platform::SelectedRowBecomesCurrent(*tvDeck);
    SetAccessibleName(btAdd, btAdd->text(), u("Добавляет в колоду текущую карту списка"));
    SetAccessibleName(btPlus, u("Ещё одна такая карта"), u("Добавляет в колоду ещё одну карту текущей строки"));
    SetAccessibleName(btMinus, u("Одной картой меньше"), u("Убирает из колоды одну карту текущей строки"));
    // The totals read their own text; only what they are is added.
    lblSummary->setAccessibleDescription(u("Итоги колоды"));
    SetAccessibleName(chartCost, u("Диаграмма цен колоды"));
    SetAccessibleName(chartElements, u("Диаграмма стихий колоды"));

    auto guard = [](auto handler) { return [handler] { platform::Application::Guard(handler); }; };
    connect(btAdd, &QPushButton::clicked, this, guard([this] {
                if (OnAdd) OnAdd();
            }));
    connect(btPlus, &QPushButton::clicked, this, guard([this] { plus(); }));
    connect(btMinus, &QPushButton::clicked, this, guard([this] { minus(); }));
    auto clicked = [this](QTreeWidgetItem* item) {
        platform::Application::Guard([this, item] {
            const int key = item ? item->data(CountColumn, KeyRole).toInt() : -1;
            if (key >= 0 && OnRowClicked) OnRowClicked(key);
        });
    };
    connect(tvDeck, &QTreeWidget::itemClicked, this, clicked);
    connect(tvDeck, &QTreeWidget::itemActivated, this, clicked);
    connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
        platform::Application::Guard([this, &text] {
            if (OnTitleEdited) OnTitleEdited(text);
        });
    });
}

QChart& DeckWindow::CostChart() const { return *chartCost->chart(); }
QChart& DeckWindow::ElementChart() const { return *chartElements->chart(); }

void DeckWindow::ShowDeck(const Deck& deck) {
    const int current = CurrentKey();
    // Where the current row stood, so that the row after it becomes
    // current when it goes away.
    int currentIndex = -1;
    if (QTreeWidgetItem* item = tvDeck->currentItem()) {
        QTreeWidgetItemIterator it(tvDeck);
        for (int i = 0; *it; ++it, ++i)
            if (*it == item) currentIndex = i;
    }

    showing_ = true;
    tvDeck->clear();
    QFont headingFont = tvDeck->font();
    headingFont.setBold(true);
    auto heading = [&](const QString& text) {
        auto* item = new QTreeWidgetItem(tvDeck);
        item->setText(CountColumn, text);
        item->setData(CountColumn, KeyRole, -1);
        item->setFont(CountColumn, headingFont);
        item->setFlags(Qt::ItemIsEnabled);
        item->setFirstColumnSpanned(true);
        return item;
    };
    for (const DeckGroup& group : deck.Groups()) {
        QTreeWidgetItem* top = heading(u(GroupHeading(group)));
        for (const DeckRow& row : group.rows) {
            auto* item = new QTreeWidgetItem(top);
            item->setText(CountColumn, QString::number(row.count));
            item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(NameColumn, u(RowName(row)));
            item->setText(CostColumn, u(CostText(row.cost, row.coin)));
            item->setTextAlignment(CostColumn, Qt::AlignRight | Qt::AlignVCenter);
            item->setData(CountColumn, KeyRole, row.key);
        }
    }
    QTreeWidgetItem* unknown = nullptr;
    int unknownTotal = 0;
    for (const DeckLine& line : deck.Lines()) {
        if (!line.isUnknownCard()) continue;
        if (!unknown) unknown = heading({});
        unknownTotal += line.unknownCount;
        auto* item = new QTreeWidgetItem(unknown);
        item->setText(CountColumn, QString::number(line.unknownCount));
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        QString name = u(line.unknownName);
        if (!line.unknownSet.empty()) name += QStringLiteral(" [") + u(line.unknownSet) + QStringLiteral("]");
        item->setText(NameColumn, name);
        item->setData(CountColumn, KeyRole, -1);
        item->setForeground(NameColumn, QColor(0xA0, 0x30, 0x30));
        item->setToolTip(NameColumn, u("Этой карты нет в открытой базе; строка сохранится в файле как есть"));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    if (unknown) unknown->setText(CountColumn, u(UnknownHeading(unknownTotal)));
    tvDeck->expandAll();

    QTreeWidgetItem* select = RowOf(current);
    if (!select && currentIndex >= 0) {
        // The row that now stands where the current one stood, or the
        // last card row before it.
        QTreeWidgetItemIterator it(tvDeck);
        for (int i = 0; *it; ++it, ++i) {
            if ((*it)->data(CountColumn, KeyRole).toInt() >= 0 || (*it)->parent() == unknown) select = *it;
            if (i >= currentIndex && select) break;
        }
    }
    if (select) tvDeck->setCurrentItem(select);
    showing_ = false;

    if (edTitle->text() != u(deck.title)) edTitle->setText(u(deck.title));
    const DeckStats stats = deck.Stats();
    lblSummary->setText(u(SummaryText(stats)));
    FillCostChart(CostChart(), stats);
    FillElementChart(ElementChart(), stats);
    lblElements->setText(u(ElementLegendHtml(stats, ElementColours(stats))));
    lblElements->setVisible(!stats.elements.empty());
}

int DeckWindow::CurrentKey() const {
    QTreeWidgetItem* item = tvDeck->currentItem();
    return item ? item->data(CountColumn, KeyRole).toInt() : -1;
}

QTreeWidgetItem* DeckWindow::RowOf(int key) const {
    if (key < 0) return nullptr;
    for (QTreeWidgetItemIterator it(tvDeck); *it; ++it)
        if ((*it)->data(CountColumn, KeyRole).toInt() == key && (*it)->parent()) return *it;
    return nullptr;
}

void DeckWindow::plus() {
    const int key = CurrentKey();
    if (key >= 0 && OnPlus) OnPlus(key);
}

void DeckWindow::minus() {
    const int key = CurrentKey();
    if (key >= 0 && OnMinus) OnMinus(key);
}

void DeckWindow::showEvent(QShowEvent* event) {
    filters::SwitchedToolWindow::showEvent(event);
    // Before the window system maps the window, so it never appears where
    // it does not fit.
    if (!event->spontaneous()) fitScreen();
}

void DeckWindow::fitScreen() { platform::FitToScreen(*this); }

bool DeckWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tvDeck && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // "+" with or without Shift ("=" is its key), "−" likewise, the
        // keypad's too; Insert as in the main list.
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            platform::Application::Guard([this] { plus(); });
            return true;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            platform::Application::Guard([this] { minus(); });
            return true;
        case Qt::Key_Insert:
            platform::Application::Guard([this] {
                if (OnAdd) OnAdd();
            });
            return true;
        default:
            break;
        }
    }
    return filters::SwitchedToolWindow::eventFilter(watched, event);
}

}  // namespace decks::ui
