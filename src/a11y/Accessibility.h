#pragma once
// The program for assistive tools and for the keyboard alone.
//
// Every control gets a Russian accessible name (and a description where it
// helps) without a change of any caption the windows show; the card view
// is named after the current card.  Keys: Enter on a filter grid blocks its
// current value and Enter on a blocked list returns its entry, as the
// buttons do; Esc hides a tool window (its switch follows) or a document
// window; Alt with a menu's letter (on either keyboard layout) or F10 opens
// the menus.  No plain letter is taken: those belong to quick find.  Qt's
// own dialogs get names for the few controls Qt's translations leave
// without one.
//
// It reaches the windows from outside, through their controls and event
// filters of its own.  Created once every form exists; lives as long as
// they do.

#include <QObject>
#include <QPointer>
#include <map>

namespace mainwindow { class Program; }
class QAbstractButton;
class QWidget;

namespace decks::ui {
class DeckPart;
}

namespace a11y {

// Lets Qt WebEngine build the accessibility tree of its pages on Linux,
// where it is off unless QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY is set.  A
// value the user set is left alone.  Call before the application object
// exists.
void EnableWebAccessibility();

// The accessible name the card view takes for a card.
QString CardViewName(const QString& cardName);

class AccessibilityPart : public QObject {
    Q_OBJECT
public:
    // `decks` may be null (no deck part).
    AccessibilityPart(mainwindow::Program& program, decks::ui::DeckPart* decks);
    ~AccessibilityPart() override;

    // Names the controls added after the part was made (the search field)
    // and puts the main window's Tab order together; also run once by the
    // event loop's first turn.
    void NameLateControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameMainWindow();
    void orderMainWindow();
    void addFilterKeys();
    void nameSortWindow();
    void nameDocumentWindows();
    void nameDeckWindow(decks::ui::DeckPart& decks);
    void addMenuKeys();
    void addEscape(QWidget& window, bool hide);
    // Names the card view after the list's current card, or after `shown`,
    // the card whose page the view shows instead.
    void cardMoved(const QString* shown = nullptr);

    mainwindow::Program& program_;
    QPointer<QWidget> deckSwitch_;
    // Enter on a grid or a list presses its button.
    std::map<QObject*, QPointer<QAbstractButton>> enterPresses_;
    int subscription_ = -1;
};

}  // namespace a11y
