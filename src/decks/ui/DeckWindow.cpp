/*
 * Shows a deck in a tool window: an editable title and format, the card tree, rule messages,
 * budget bars, totals and two charts. ShowDeck redraws all of it from a Deck, which the window
 * itself does not change. What the player does leaves through the On... callbacks, each tested
 * before it is called, so their owner edits the deck and then calls ShowDeck again. The link
 * between a tree row and its card is the key stored under KeyRole in the count column, with -1 for
 * rows that stand for no card of the catalogue.
 */
#include "decks/ui/DeckWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "decks/DeckReport.h"
#include "decks/Formats.h"
#include "decks/ui/DeckCharts.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenFit.h"

namespace decks::ui {

namespace {

QString u(const std::string& utf8) { return QString::fromStdString(utf8); }
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The order must match the header labels set in the constructor. The count column also carries the
// hidden row data, KeyRole and BrokenRole.
enum Column { CountColumn, NameColumn, CostColumn };

// A broken rule's colours: its lines under the list, its rows, a budget
// bar past its end.
const QColor kBrokenText(0xA0, 0x20, 0x20);
const QColor kBrokenRow(0xFB, 0xE3, 0xE3);
const QColor kLegalText(0x1E, 0x6B, 0x2E);

}  // namespace

// Builds the widgets, lays them out, gives them their accessible names and connects the signals
// last. The deck's own contents come later, with ShowDeck.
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
    auto* formatLabel = new QLabel(u("&Формат:"), this);
    cbFormat = new QComboBox(this);
    cbFormat->setObjectName("cbFormat");
    // Items go in the order of kFormats, so an item's index is its format's index there; ShowDeck
    // selects by that index. The name is passed with its length and so needs no terminating zero.
    for (const Format& format : kFormats) cbFormat->addItem(QString::fromUtf8(format.name.data(), static_cast<int>(format.name.size())));
    cbFormat->setToolTip(u("Турнирный формат: разрешённые наборы, бюджет и ограничения отряда"));
    formatLabel->setBuddy(cbFormat);
    titleRow->addWidget(formatLabel);
    titleRow->addWidget(cbFormat);
    lblFormatNote = new QLabel(this);
    lblFormatNote->setObjectName("lblFormatNote");
    lblFormatNote->setWordWrap(true);
    lblFormatNote->hide();

    tvDeck = new QTreeWidget(this);
    tvDeck->setObjectName("tvDeck");
    tvDeck->setColumnCount(3);
    tvDeck->setHeaderLabels({u("Кол."), u("Карта"), u("Цена")});
    // Groups have no expand arrows and cannot be folded by the player; ShowDeck opens them after
    // it refills the tree.
    tvDeck->setRootIsDecorated(false);
    tvDeck->setItemsExpandable(false);
    tvDeck->setUniformRowHeights(true);
    tvDeck->setAllColumnsShowFocus(true);
    tvDeck->header()->setStretchLastSection(false);
    tvDeck->header()->setSectionResizeMode(CountColumn, QHeaderView::ResizeToContents);
    tvDeck->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    tvDeck->header()->setSectionResizeMode(CostColumn, QHeaderView::ResizeToContents);
    // Lets eventFilter see the tree's key presses before the tree does.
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
    lblAddHint = new QLabel(this);
    lblAddHint->setObjectName("lblAddHint");
    lblAddHint->setWordWrap(true);
    // Plain text, so that a character such as "<" in a reason is shown as it is and not taken for
    // markup.
    lblAddHint->setTextFormat(Qt::PlainText);
    {
        QPalette palette = lblAddHint->palette();
        palette.setColor(QPalette::WindowText, kBrokenText);
        lblAddHint->setPalette(palette);
    }
    lblAddHint->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btAdd);
    buttons->addWidget(lblAddHint, 1);
    buttons->addStretch(0);
    buttons->addWidget(btPlus);
    buttons->addWidget(btMinus);

    lblRules = new QLabel(this);
    lblRules->setObjectName("lblRules");
    lblRules->setWordWrap(true);
    lblRules->setTextFormat(Qt::PlainText);
    lblRules->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both budget bars are made alike here; their range, value and text are set by showBudget.
    auto budgetBar = [this](const char* name) {
        auto* bar = new QProgressBar(this);
        bar->setObjectName(name);
        bar->setTextVisible(true);
        bar->setAlignment(Qt::AlignCenter);
        return bar;
    };
    pbGold = budgetBar("pbGold");
    pbSilver = budgetBar("pbSilver");
    auto* budget = new QGridLayout;
    budget->addWidget(new QLabel(u("Золото:"), this), 0, 0);
    budget->addWidget(pbGold, 0, 1);
    budget->addWidget(new QLabel(u("Серебро:"), this), 1, 0);
    budget->addWidget(pbSilver, 1, 1);
    budget->setColumnStretch(1, 1);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setWordWrap(true);

    auto makeChart = [this](const char* name) {
        // The view takes ownership of the chart it is given.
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
    // The legend arrives as HTML from ElementLegendHtml, unlike the plain text of the hint and
    // rule labels.
    lblElements->setTextFormat(Qt::RichText);
    lblElements->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pie = new QVBoxLayout;
    pie->addWidget(chartElements, 1);
    pie->addWidget(lblElements);
    auto* charts = new QHBoxLayout;
    charts->addWidget(chartCost, 1);
    charts->addLayout(pie, 1);

    // The widgets above were created as children of the window; this layout, installed on the
    // content widget, makes them children of that widget, so they scroll with it.
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(titleRow);
    layout->addWidget(lblFormatNote);
    layout->addWidget(tvDeck, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblRules);
    layout->addLayout(budget);
    layout->addWidget(lblSummary);
    layout->addLayout(charts);
    scrollArea->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollArea);
    // Only a preferred size: showEvent fits the window to the screen when it is shown.
    resize(600, 820);

    using platform::SetAccessibleName;
    SetAccessibleName(edTitle, u("Название колоды"));
    SetAccessibleName(cbFormat, u("Формат"), u("Турнирный формат, по правилам которого проверяется колода"));
    lblRules->setAccessibleDescription(u("Правила формата"));
    SetAccessibleName(pbGold, u("Бюджет: золото"));
    SetAccessibleName(pbSilver, u("Бюджет: серебро"));
    SetAccessibleName(tvDeck, u("Карты колоды"), u("Карты по типам: количество, название, цена"));
    platform::SelectedRowBecomesCurrent(*tvDeck);
    SetAccessibleName(btAdd, btAdd->text(), u("Добавляет в колоду текущую карту списка"));
    SetAccessibleName(btPlus, u("Ещё одна такая карта"), u("Добавляет в колоду ещё одну карту текущей строки"));
    SetAccessibleName(btMinus, u("Одной картой меньше"), u("Убирает из колоды одну карту текущей строки"));
    // The totals read their own text; only what they are is added.
    lblSummary->setAccessibleDescription(u("Итоги колоды"));
    SetAccessibleName(chartCost, u("Диаграмма цен колоды"));
    SetAccessibleName(chartElements, u("Диаграмма стихий колоды"));

    // Wraps a handler so that it runs inside Application::Guard. The handler is copied into the
    // returned lambda, which therefore outlives this constructor.
    auto guard = [](auto handler) { return [handler] { platform::Application::Guard(handler); }; };
    connect(btAdd, &QPushButton::clicked, this, guard([this] {
                if (OnAdd) OnAdd();
            }));
    connect(btPlus, &QPushButton::clicked, this, guard([this] { plus(); }));
    connect(btMinus, &QPushButton::clicked, this, guard([this] { minus(); }));
    // Serves both a mouse click and activation, for instance by Enter. Headings and unknown cards
    // carry the key -1 and so call nothing.
    auto clicked = [this](QTreeWidgetItem* item) {
        platform::Application::Guard([this, item] {
            const int key = item ? item->data(CountColumn, KeyRole).toInt() : -1;
            if (key >= 0 && OnRowClicked) OnRowClicked(key);
        });
    };
    connect(tvDeck, &QTreeWidget::itemClicked, this, clicked);
    connect(tvDeck, &QTreeWidget::itemActivated, this, clicked);
    // The activated signal comes only from the player's choice, not from setCurrentIndex, so
    // ShowDeck can select the format without reporting it back as a change.
    connect(cbFormat, &QComboBox::activated, this, [this](int) {
        platform::Application::Guard([this] {
            if (OnFormatChosen) OnFormatChosen(cbFormat->currentText());
        });
    });
    // Likewise textEdited is not emitted by setText, so a title set by ShowDeck does not come back
    // as an edit.
    connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
        platform::Application::Guard([this, &text] {
            if (OnTitleEdited) OnTitleEdited(text);
        });
    });
}

QChart& DeckWindow::CostChart() const { return *chartCost->chart(); }
QChart& DeckWindow::ElementChart() const { return *chartElements->chart(); }

// Rebuilds the tree from scratch and refreshes the rest around it. The current row is noted before
// the tree is cleared, since clearing deletes its items, and is found again afterwards by key or,
// failing that, by position.
void DeckWindow::ShowDeck(const Deck& deck) {
    const int current = CurrentKey();
    // Where the current row stood, so that the row after it becomes
    // current when it goes away.
    int currentIndex = -1;
    // The position counts rows in tree order with headings included: with one heading and three
    // cards under it, the second card has index 2.
    if (QTreeWidgetItem* item = tvDeck->currentItem()) {
        QTreeWidgetItemIterator it(tvDeck);
        for (int i = 0; *it; ++it, ++i)
            if (*it == item) currentIndex = i;
    }

    const Format& format = FormatOf(deck);
    // Kept in a member; the row marks, the rule lines and the budget bars below all read this one
    // result, so they agree with each other.
    check_ = CheckDeck(deck, format);
    // The rules each card's row breaks.
    std::map<int, QStringList> broken;
    // Turns the list of rules with their cards into a list of cards with their rules. If two
    // broken rules both name card 7, row 7 gets both texts; a rule without keys marks no row and
    // appears only under the list.
    for (const RuleBreak& rule : check_.broken)
        for (int key : rule.keys) broken[key] << u(rule.text);

    // Stays set from the clearing of the tree until its current row is chosen, the stretch in
    // which the current item changes by code and not by the player.
    showing_ = true;
    tvDeck->clear();
    QFont headingFont = tvDeck->font();
    headingFont.setBold(true);
    // A heading is enabled but not selectable, and its key of -1 keeps plus, minus and clicks off
    // it. Its text stands in the first column because that is the one stretched over the row; the
    // stretching works only for an item already in the tree, which the constructor call ensures.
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
            // This key is what CurrentKey, RowOf and the click handler read; it must stay in the
            // count column.
            item->setData(CountColumn, KeyRole, row.key);
            if (const auto rules = broken.find(row.key); rules != broken.end()) {
                // Marked in colour and in words, for the eye and for a
                // screen reader alike.
                const QString lines = rules->second.join('\n');
                item->setData(CountColumn, BrokenRole, lines);
                for (int column : {CountColumn, NameColumn, CostColumn}) {
                    item->setForeground(column, kBrokenText);
                    item->setBackground(column, kBrokenRow);
                    item->setToolTip(column, lines);
                }
                item->setIcon(NameColumn, style()->standardIcon(QStyle::SP_MessageBoxWarning));
                // The row keeps reading its card's name; what it breaks is
                // its description.
                item->setData(NameColumn, Qt::AccessibleDescriptionRole, u("Нарушает: ") + rules->second.join(u("; ")));
            }
        }
    }
    // Cards the catalogue lacks get a group of their own at the end. Its heading is made when the
    // first such card turns up, so a deck without them shows no empty group.
    QTreeWidgetItem* unknown = nullptr;
    int unknownTotal = 0;
    for (const DeckLine& line : deck.Lines()) {
        if (!line.isUnknownCard()) continue;
        // Created without text, since the heading names the total, known only after the loop.
        if (!unknown) unknown = heading({});
        unknownTotal += line.unknownCount;
        auto* item = new QTreeWidgetItem(unknown);
        item->setText(CountColumn, QString::number(line.unknownCount));
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        QString name = u(line.unknownName);
        // The set, if the line has one, follows the name in brackets: name "A" with set "B" reads
        // "A [B]".
        if (!line.unknownSet.empty()) name += QStringLiteral(" [") + u(line.unknownSet) + QStringLiteral("]");
        item->setText(NameColumn, name);
        // With -1 the row can be selected and read, but plus, minus and clicks do nothing on it.
        item->setData(CountColumn, KeyRole, -1);
        item->setForeground(NameColumn, QColor(0xA0, 0x30, 0x30));
        item->setToolTip(NameColumn, u("Этой карты нет в открытой базе; строка сохранится в файле как есть"));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // The total counts copies, not lines: two lines of 2 and 3 copies give 5.
    if (unknown) unknown->setText(CountColumn, u(UnknownHeading(unknownTotal)));
    // New items start folded, so this is needed after each refill.
    tvDeck->expandAll();

    // The key is tried first, so a card that moved to another place stays current. An unknown card
    // has no key to be found by, and for it, as for a removed card, the old position is used.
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

    // Setting the text moves the cursor to its end, so an unchanged title is left alone; otherwise
    // a redraw while the player types in the middle would throw the cursor off.
    if (edTitle->text() != u(deck.title)) edTitle->setText(u(deck.title));
    // The index is the distance between two addresses, so FormatOf must return a reference to an
    // element of kFormats itself; a copy would give a meaningless number. The third format, for
    // example, gives 2.
    cbFormat->setCurrentIndex(static_cast<int>(&format - kFormats));
    // Looked for again only when the format or the cards change: it walks
    // the whole catalogue.
    if (missingFor_.format != &format || missingFor_.catalog != &deck.Catalog() ||
        missingFor_.cards != deck.Catalog().Cards().size()) {
        // Remembers what the text was worked out for together with the text, so that the
        // comparison above can tell whether it still holds.
        missingFor_ = {&format, &deck.Catalog(), deck.Catalog().Cards().size(), MissingSetsOf(format, deck.Catalog()).text};
    }
    const std::string& missing = missingFor_.text;
    lblFormatNote->setText(u(missing));
    // When hidden, the note takes no room in the layout.
    lblFormatNote->setVisible(!missing.empty());
    QStringList lines;
    for (const RuleBreak& rule : check_.broken) lines << u(rule.text);
    // Either the verdict of a legal deck or one line for each broken rule; the colour set below
    // follows the same test.
    lblRules->setText(check_.legal() ? u(check_.verdict) : lines.join('\n'));
    {
        QPalette palette = lblRules->palette();
        palette.setColor(QPalette::WindowText, check_.legal() ? kLegalText : kBrokenText);
        lblRules->setPalette(palette);
    }
    showBudget(*pbGold, "золото", check_.gold, check_.goldBudget);
    showBudget(*pbSilver, "серебро", check_.silver, check_.silverBudget);
    const DeckStats stats = deck.Stats();
    lblSummary->setText(u(SummaryText(stats)));
    // Both charts, the legend and the summary are drawn from the same statistics, taken once.
    FillCostChart(CostChart(), stats);
    FillElementChart(ElementChart(), stats);
    lblElements->setText(u(ElementLegendHtml(stats, ElementColours(stats))));
    lblElements->setVisible(!stats.elements.empty());
}

// The bar fills up to the budget; past it, full and red, its text saying
// by how much.
void DeckWindow::showBudget(QProgressBar& bar, const char* coin, double spent, int budget) {
    // Tenths, for a cost that is not whole.
    bar.setRange(0, std::max(1, budget * 10));
    // With a budget of 300 the range is 0 to 3000: a cost of 12.5 gives 125, and 320 is cut to 300
    // and fills the bar. Adding 0.5 rounds to the nearest tenth. The range's upper end is kept at
    // 1 or more because a bar from 0 to 0 would show as a busy indicator.
    bar.setValue(static_cast<int>(std::min<double>(spent, budget) * 10 + 0.5));
    const QString text = u(SpentText(spent, budget));
    bar.setFormat(text);
    // Compares the true cost, not the value cut for the bar; spending exactly the budget is not
    // over it. The empty style sheet removes the red once the deck fits again.
    const bool over = spent > budget;
    bar.setStyleSheet(over ? QStringLiteral("QProgressBar::chunk { background-color: #c0392b; }") : QString());
    bar.setAccessibleDescription(u("Бюджет: ") + u(coin) + u(" ") + text + (over ? u(", больше бюджета") : QString()));
}

// Shows why the list's current card would break the rules, one reason a line; an empty list hides
// the label. The button stays enabled either way, and its description repeats the reasons for
// screen readers.
void DeckWindow::ShowAddHint(const std::vector<std::string>& reasons) {
    QStringList lines;
    for (const std::string& reason : reasons) lines << u(reason);
    lblAddHint->setText(lines.join('\n'));
    lblAddHint->setVisible(!lines.isEmpty());
    btAdd->setAccessibleDescription(lines.isEmpty() ? u("Добавляет в колоду текущую карту списка")
                                                    : u("Добавляет в колоду текущую карту списка. ") + lines.join(u(". ")));
}

// Gives -1 when there is no current row and also when it is a heading or an unknown card, so
// callers need only test for a key of 0 or more.
int DeckWindow::CurrentKey() const {
    QTreeWidgetItem* item = tvDeck->currentItem();
    return item ? item->data(CountColumn, KeyRole).toInt() : -1;
}

// Negative keys are turned away first, because headings and unknown cards share -1 and the search
// would stop at one of them. Walks the tree from the top and gives null when the deck has no row
// for the card.
QTreeWidgetItem* DeckWindow::RowOf(int key) const {
    if (key < 0) return nullptr;
    for (QTreeWidgetItemIterator it(tvDeck); *it; ++it)
        if ((*it)->data(CountColumn, KeyRole).toInt() == key && (*it)->parent()) return *it;
    return nullptr;
}

// Shared by the button and the key, so both act on the current row and do nothing when it stands
// for no card of the catalogue.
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
    // Handles only key presses on the tree, so "+" and "−" typed into the title remain text.
    // Returning true stops the event there; the tree would otherwise use plus and minus to open
    // and fold rows.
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
            // Consumed even when no callback is set, so the tree does not see Insert.
            return true;
        default:
            break;
        }
    }
    // Whatever was not handled goes on to the base class, whose own filtering keeps working.
    return filters::SwitchedToolWindow::eventFilter(watched, event);
}

}  // namespace decks::ui
