#include "a11y/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QChartView>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QStyleOptionMenuItem>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>

#include "a11y/SelectionBridge.h"
#include "data/CardData.h"
#include "data/FilterAttributes.h"
#include "decks/ui/DeckPart.h"
#include "decks/ui/DeckWindow.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/QtText.h"
#include "search/ui/SearchBar.h"

namespace a11y {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

void name(QWidget* widget, const QString& accessibleName, const QString& description = {}) {
    if (!widget) return;
    widget->setAccessibleName(accessibleName);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
}

// The key of the standard Russian layout (ЙЦУКЕН) that carries a Cyrillic
// letter, as the Latin letter or sign of the same key; 0 for none.
Qt::Key latinKeyOf(QChar cyrillic) {
    static const QString russian = u("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ");
    static const char latin[] = "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.";
    const qsizetype at = russian.indexOf(cyrillic.toUpper());
    if (at < 0) return Qt::Key(0);
    return Qt::Key(latin[at]);
}

// Draws the menu bar's captions with their Alt letter underlined, as a
// mnemonic is drawn, while the captions themselves stay as they are.
class MenuLetterStyle : public QProxyStyle {
public:
    explicit MenuLetterStyle(QHash<QString, qsizetype> letters) : letters_(std::move(letters)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                const auto found = letters_.constFind(item->text);
                if (found != letters_.cend() && !item->text.contains(QLatin1Char('&'))) {
                    QStyleOptionMenuItem marked(*item);
                    marked.text.insert(*found, QLatin1Char('&'));
                    return QProxyStyle::drawControl(element, &marked, painter, widget);
                }
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The letters are always shown: they are the only sign of the keys.
        if (hint == SH_UnderlineShortcut) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QHash<QString, qsizetype> letters_;
};

void nameToolBar(QToolBar& bar) {
    // Qt names a toolbar on the bus after its window title, as the title
    // stood when the toolbar was first reached there, whatever name is set
    // for it.  So the title says it too (it shows nowhere else: the
    // toolbar's entry in the window's menu is hidden), and an object made
    // under the old title is made anew.
    const QString title = u("Панель инструментов");
    bar.setWindowTitle(title);
    name(&bar, title);
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&bar);
        node && node->text(QAccessible::Name) != title)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
    // The button Qt shows at the toolbar's end when the window is too
    // narrow for it, which opens the rest.
    if (auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        name(more, u("Остальные элементы панели"), u("Показывает элементы панели, которым не хватило места"));
}

// A row selected without becoming current (an assistive tool selects
// through the accessibility interface, which touches the selection only)
// becomes current as after a click, so that what acts on the current row
// (the deck's "+" and "−") acts on it.
void selectedRowBecomesCurrent(QAbstractItemView& view) {
    QItemSelectionModel* selection = view.selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, &view,
                     [&view, selection](const QItemSelection& selected, const QItemSelection&) {
                         if (selected.isEmpty()) return;
                         const QModelIndex row = selected.indexes().first();
                         const QModelIndex current = view.currentIndex();
                         if (current.isValid() && current.row() == row.row() && current.parent() == row.parent())
                             return;
                         const int column = current.isValid() ? current.column() : 0;
                         selection->setCurrentIndex(row.siblingAtColumn(column),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                     });
}

void nameDialog(QDialog& dialog) {
    // Qt's dialogs speak Russian through Qt's translations; these are the
    // controls those leave without a name of their own.
    auto nameIfNone = [](QWidget* widget, const QString& accessibleName, const QString& description = {}) {
        if (widget && widget->accessibleName().isEmpty()) name(widget, accessibleName, description);
    };
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        auto* folder = files->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        nameIfNone(folder, u("Папка"), u("Папка, файлы которой показаны"));
        // On this system a combo box reads its value as its name and its
        // label through the label's buddy, which Qt leaves unset here.
        if (auto* label = files->findChild<QLabel*>(QStringLiteral("lookInLabel")); label && folder && !label->buddy())
            label->setBuddy(folder);
        nameIfNone(files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), u("Типы файлов"));
    }
    if (auto* progress = qobject_cast<QProgressDialog*>(&dialog)) {
        nameIfNone(progress, progress->labelText().isEmpty() ? u("Ход работы") : progress->labelText());
        for (QProgressBar* bar : progress->findChildren<QProgressBar*>()) nameIfNone(bar, u("Ход работы"));
    }
    // A "..." button opens a file dialog (the print dialog's output file).
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->text() == QLatin1String("...")) nameIfNone(button, u("Выбрать файл"));
}

// Names the controls of every dialog, Qt's own included, as it shows.  A
// filter of its own on the application, so that the part's key filters
// stay on their grids and lists.
class DialogNamer : public QObject {
public:
    explicit DialogNamer(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched)) nameDialog(*dialog);
        return false;
    }
};

}  // namespace

void EnableWebAccessibility() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

QString CardViewName(const QString& cardName) {
    return cardName.isEmpty() ? u("Страница карты") : u("Карта: ") + cardName;
}

AccessibilityPart::AccessibilityPart(mainwindow::Program& program, decks::ui::DeckPart* decks) : program_(program) {
    nameMainWindow();
    addFilterKeys();
    nameSortWindow();
    nameDocumentWindows();
    if (decks) nameDeckWindow(*decks);
    addMenuKeys();
    for (filters::SwitchedToolWindow* window : program_.mainWindow->findChildren<filters::SwitchedToolWindow*>()) addEscape(*window, true);

    subscription_ = program_.cardData->ADOGlobal.Subscribe([this](db::DataEvent) { cardMoved(); });
    cardMoved();
    // A page the main window shows for a card the list does not hold (a
    // deck row's card): the view takes that card's name.
    connect(program_.mainWindow.get(), &mainwindow::MainWindow::CardPageShown, this, [this](const QString& card) { cardMoved(&card); });
    InstallSelectionBridgeWhenReady();
    new DialogNamer(this);
    // The search field joins the toolbar after the last form.
    QTimer::singleShot(0, this, [this] { NameLateControls(); });
}

AccessibilityPart::~AccessibilityPart() {
    if (program_.cardData && subscription_ >= 0) program_.cardData->ADOGlobal.Unsubscribe(subscription_);
}

void AccessibilityPart::NameLateControls() {
    if (search::SearchBar* bar = program_.searchBar)
        name(bar->edSearch, u("Поиск по тексту"),
             u("Поиск карт по словам их текста в любой форме; Enter ищет, Ctrl+F переходит сюда"));
    orderMainWindow();
}

void AccessibilityPart::orderMainWindow() {
    // As the eye reads the window: the list, the toolbar from left to
    // right (the switches, the find box, the search field), the card view.
    mainwindow::MainWindow& form = *program_.mainWindow;
    QList<QWidget*> chain{form.DBGrid1, form.chkFilter, form.chkSort};
    if (deckSwitch_) chain << deckSwitch_;
    chain << form.edFind;
    if (program_.searchBar) chain << program_.searchBar->edSearch;
    if (QWidget* page = form.HTMLBrowser->Engine().widget(); page && (page->focusPolicy() & Qt::TabFocus))
        chain << page;
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void AccessibilityPart::nameMainWindow() {
    mainwindow::MainWindow& form = *program_.mainWindow;
    name(form.DBGrid1, u("Список карт"),
         u("Текущая строка — карта, показанная справа; буквы ищут карту по началу названия"));
    name(form.edFind, u("Найти карту"), u("Быстрый поиск карты по началу названия"));
    name(form.chkFilter, form.chkFilter->text(), u("Показывает и скрывает окно фильтров"));
    name(form.chkSort, form.chkSort->text(), u("Показывает и скрывает окно сортировки"));
    // The layout note reads its own text ("РУС"); what it means comes after.
    form.lblLayout->setAccessibleDescription(form.lblLayout->toolTip());
    nameToolBar(*form.ToolBar1);
}

void AccessibilityPart::addFilterKeys() {
    // The window names its controls and keeps its own Tab order; the part
    // adds Enter on the grids and the lists of blocked values.
    filters::FilterWindow& form = *program_.filterWindow;
    for (const data::FilterAttribute& attribute : data::kFilterAttributes) {
        platform::DBGrid* grid = form.Grid(attribute.id);
        filters::BlockedListBox* box = form.BlockedBox(attribute.id);
        enterPresses_[grid] = form.BlockButton(attribute.id);
        enterPresses_[box] = form.UnblockButton(attribute.id);
        grid->installEventFilter(this);
        box->installEventFilter(this);
    }
}

void AccessibilityPart::nameSortWindow() {
    filters::SortWindow& form = *program_.sortWindow;
    for (filters::RadioGroup* group : {form.rgField, form.rgDir}) {
        name(group, group->title(), u("Стрелки выбирают вариант"));
        for (int i = 0; i < group->Count(); ++i)
            name(group->Button(i), group->title() + u(": ") + group->Button(i)->text());
    }
}

void AccessibilityPart::nameDocumentWindows() {
    docs::DocumentWindow* windows[] = {program_.faqWindow.get(), program_.rulesWindow.get(), program_.expandedRulesWindow.get(), program_.tournamentRulesWindow.get(),
                                 program_.catalogueWindow.get()};
    for (docs::DocumentWindow* window : windows) {
        const QString title = window->windowTitle().simplified();
        name(&window->View(), title, u("Документ; Esc закрывает окно"));
        name(window->View().Engine().widget(), title);
        addEscape(*window, false);
    }
}

void AccessibilityPart::nameDeckWindow(decks::ui::DeckPart& decks) {
    name(decks.chkDeck, decks.chkDeck->text(), u("Показывает и скрывает окно колоды"));
    deckSwitch_ = decks.chkDeck;
    decks::ui::DeckWindow* window = decks.Window();
    if (!window) return;
    name(window->edTitle, u("Название колоды"));
    name(window->tvDeck, u("Карты колоды"), u("Карты по типам: количество, название, цена"));
    selectedRowBecomesCurrent(*window->tvDeck);
    name(window->btAdd, window->btAdd->text(), u("Добавляет в колоду текущую карту списка"));
    name(window->btPlus, u("Ещё одна такая карта"), u("Добавляет в колоду ещё одну карту текущей строки"));
    name(window->btMinus, u("Одной картой меньше"), u("Убирает из колоды одну карту текущей строки"));
    // The totals read their own text; only what they are is added.
    window->lblSummary->setAccessibleDescription(u("Итоги колоды"));
    name(window->chartCost, u("Диаграмма цен колоды"));
    name(window->chartElements, u("Диаграмма стихий колоды"));
}

void AccessibilityPart::addMenuKeys() {
    // Alt with a letter of each menu's caption opens the menu: the first
    // letter not taken by a menu before it.  The shortcut is made for the
    // Cyrillic letter and for the Latin key that carries it, so it works
    // whatever the system layout.  F10 opens the first menu.
    QMenuBar* bar = program_.mainWindow->menuBar();
    QString taken;
    QHash<QString, qsizetype> letters;  // caption -> where its letter stands
    for (QAction* action : bar->actions()) {
        if (!action->menu()) continue;
        const QString caption = action->text().remove(QLatin1Char('&'));
        for (qsizetype at = 0; at < caption.size(); ++at) {
            const QChar letter = caption[at].toUpper();
            const Qt::Key latin = latinKeyOf(letter);
            if (!letter.isLetter() || latin == 0 || taken.contains(letter)) continue;
            taken += letter;
            letters.insert(action->text(), at);
            for (int key : {int(letter.unicode()), int(latin)}) {
                auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), program_.mainWindow.get());
                connect(shortcut, &QShortcut::activated, bar, [bar, action] { bar->setActiveAction(action); });
            }
            break;
        }
    }
    auto* style = new MenuLetterStyle(std::move(letters));
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), program_.mainWindow.get());
    connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions())
            if (action->menu() && action->isVisible()) return bar->setActiveAction(action);
    });
}

void AccessibilityPart::addEscape(QWidget& window, bool hide) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QWidget* target = &window;
    connect(escape, &QShortcut::activated, target, [target, hide] {
        // Hiding a tool window unchecks its switch.
        if (hide)
            target->hide();
        else
            target->close();
    });
}

void AccessibilityPart::cardMoved(const QString* shown) {
    db::Query& query = program_.cardData->ADOGlobal;
    QString card;
    if (shown)
        card = *shown;
    else if (query.Active() && query.RecNo() > 0)
        if (db::Field* field = query.FindField("card_name")) card = platform::toQString(field->AsString());
    platform::HtmlView* view = program_.mainWindow->HTMLBrowser;
    const QString viewName = CardViewName(card);
    if (view->accessibleName() == viewName) return;
    name(view, viewName, u("Страница текущей карты"));
    name(view->Engine().widget(), viewName);
}

bool AccessibilityPart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto found = enterPresses_.find(watched);
        if (enter && found != enterPresses_.end() && found->second &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A list entry reached by the keyboard is current but not yet
            // selected: Enter takes the current one.
            if (auto* list = qobject_cast<QListWidget*>(watched))
                if (list->selectedItems().isEmpty() && list->currentItem()) list->currentItem()->setSelected(true);
            found->second->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace a11y
