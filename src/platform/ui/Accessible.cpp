#include "platform/ui/Accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QToolBar>
#include <QToolButton>

namespace platform {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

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

// Esc closes or hides a window, whichever of its controls has the focus.
// It is heard for the window's own controls only, not as a shortcut: a
// tool window's shortcut would also take the Esc meant for a control of
// the window it belongs to (the main window's search field while the
// filter window is open).  One filter on the application serves every
// such window, so that it hears the key before a control that keeps Esc
// for itself (a grid), and each event of the program passes one filter,
// however many windows there are.
class EscapeKeys : public QObject {
public:
    static EscapeKeys& instance() {
        // Made with the application's first such window, gone with the
        // application.
        static QPointer<EscapeKeys> keys;
        if (!keys) keys = new EscapeKeys(qApp);
        return *keys;
    }

    void add(QWidget& window, bool hide) {
        windows_.insert(&window, hide);
        connect(&window, &QObject::destroyed, this, [this](QObject* gone) { windows_.remove(gone); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        const auto found = windows_.constFind(window);
        if (found == windows_.cend() || !window->isVisible()) return false;
        if (*found)
            window->hide();
        else
            window->close();
        return true;
    }

private:
    explicit EscapeKeys(QObject* application) : QObject(application) { application->installEventFilter(this); }

    QHash<const QObject*, bool> windows_;  // window -> hidden (else closed) by Esc
};

// Enter in a view clicks its button.
class EnterPress : public QObject {
public:
    EnterPress(QAbstractItemView& view, QAbstractButton& button) : QObject(&view), button_(&button) {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !button_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (auto* list = qobject_cast<QListWidget*>(watched))
            if (list->selectedItems().isEmpty() && list->currentItem()) list->currentItem()->setSelected(true);
        button_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button_;
};

// The keys of the menus' letters.  A shortcut acts for the widget it
// belongs to, so each stays the window's child; deleting this object
// deletes them and the style that draws the letters.
class MenuLetters : public QObject {
public:
    using QObject::QObject;
    ~MenuLetters() override {
        for (const QPointer<QShortcut>& shortcut : shortcuts_) delete shortcut.data();
    }
    void add(QShortcut* shortcut) { shortcuts_.append(shortcut); }

private:
    QList<QPointer<QShortcut>> shortcuts_;
};

}  // namespace

void SetAccessibleName(QWidget* widget, const QString& name, const QString& description) {
    if (!widget) return;
    widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
}

void NameToolBar(QToolBar& bar, const QString& title) {
    bar.setWindowTitle(title);
    SetAccessibleName(&bar, title);
    // An object made on the bus under the old title is made anew.
    if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&bar);
        node && node->text(QAccessible::Name) != title)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
    if (auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        SetAccessibleName(more, u("Остальные элементы панели"), u("Показывает элементы панели, которым не хватило места"));
}

void AddEscapeKey(QWidget& window, bool hide) { EscapeKeys::instance().add(window, hide); }

void PressOnEnter(QAbstractItemView& view, QAbstractButton& button) { new EnterPress(view, button); }

void SelectedRowBecomesCurrent(QAbstractItemView& view) {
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

QObject* AddMenuLetters(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    auto* owner = new MenuLetters(&window);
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
                auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), &window);
                owner->add(shortcut);
                QObject::connect(shortcut, &QShortcut::activated, bar, [bar, action] { bar->setActiveAction(action); });
            }
            break;
        }
    }
    auto* style = new MenuLetterStyle(std::move(letters));
    style->setParent(owner);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    owner->add(f10);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions())
            if (action->menu() && action->isVisible()) return bar->setActiveAction(action);
    });
    return owner;
}

}  // namespace platform
