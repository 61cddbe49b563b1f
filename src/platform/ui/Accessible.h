#pragma once
// What each window does for assistive tools and the keyboard alone, where
// it builds its controls: Russian accessible names, Esc to close a window,
// Enter on a list to press its button, the menus' Alt letters, a row a
// screen reader selects becoming current.

#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QMainWindow;
class QObject;
class QToolBar;
class QWidget;

namespace platform {

// Gives `widget` (which may be null) an accessible name and, when one is
// given, a description.  No caption the window shows changes.
void SetAccessibleName(QWidget* widget, const QString& name, const QString& description = {});

// Names a toolbar on the bus.  Qt names a toolbar after its window title,
// as the title stood when the toolbar was first reached there, whatever
// name is set for it; so the title says it too (it shows nowhere else: the
// toolbar's entry in the window's menu is hidden).  The button Qt shows at
// the toolbar's end when the window is too narrow for it is named too.
void NameToolBar(QToolBar& bar, const QString& title);

// Esc closes `window` (a document) or hides it (a tool window, whose
// switch follows).
void AddEscapeKey(QWidget& window, bool hide);

// Enter (or keypad Enter) without modifiers in `view` clicks `button`: on
// a grid of values it blocks the current value, on a blocked list it
// returns the entry (a list entry reached by the keyboard is current but
// not yet selected: Enter takes the current one).
void PressOnEnter(QAbstractItemView& view, QAbstractButton& button);

// A row selected without becoming current (an assistive tool selects
// through the accessibility interface, which touches the selection only)
// becomes current as after a click, so that what acts on the current row
// acts on it.
void SelectedRowBecomesCurrent(QAbstractItemView& view);

// Alt with a letter of each menu's caption opens the menu: the first
// letter not taken by a menu before it, made for the Cyrillic letter and
// for the Latin key that carries it, so that it works whatever the system
// layout; the letters are drawn underlined in the menu bar.  F10 opens the
// first menu.  The result owns the keys: delete it to take them back (and
// call again once the menus change).
QObject* AddMenuLetters(QMainWindow& window);

}  // namespace platform
