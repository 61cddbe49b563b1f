#pragma once
// The deck window "Колода": the deck's cards grouped by type with counts
// and costs, the buttons that change them, the totals and the two charts.
// A thin view: it shows what it is given and tells its owner what the
// player asked for; the deck itself lives in DeckPart.
//
// Shown and hidden through the toolbar switch "Колода", in step with it as
// the filter and sort windows are with theirs.  It opens within the screen
// it opens on, smaller where the screen is; its content then scrolls.

#include <QPointer>
#include <functional>

#include "decks/Deck.h"
#include "decks/DeckRules.h"
#include "filters/SwitchedToolWindow.h"

class QChart;
class QChartView;
class QComboBox;
class QProgressBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace decks::ui {

class DeckWindow : public filters::SwitchedToolWindow {
    Q_OBJECT
public:
    DeckWindow(QWidget* owner, QCheckBox& deckSwitch);

    // Shows the deck again, the row of `selectKey` (or the row that stood
    // where the current one was) current afterwards, with its format and
    // how the deck keeps the format's rules: a line for each rule broken,
    // its rows marked, or the one line of a legal deck; the gold and
    // silver spent against the budget.
    void ShowDeck(const Deck& deck);
    // What one more copy of the main list's current card would break
    // (WouldBreak), beside the add button; none hides it.
    void ShowAddHint(const std::vector<std::string>& reasons);
    // The rules the deck breaks, as last shown.
    const DeckCheck& Check() const { return check_; }
    // The card of the current row; -1 for none or an unknown card.
    int CurrentKey() const;
    // The tree item of a card's row, null when the deck has none.
    QTreeWidgetItem* RowOf(int key) const;

    QLineEdit* edTitle;
    QComboBox* cbFormat;      // the tournament format the deck is checked against
    QLabel* lblFormatNote;    // the format's sets the database lacks; hidden when none
    QTreeWidget* tvDeck;
    QLabel* lblRules;         // a line for each rule broken, or that the deck is legal
    QProgressBar* pbGold;     // gold spent, up to the format's budget
    QProgressBar* pbSilver;   // silver likewise
    QPushButton* btAdd;
    QLabel* lblAddHint;       // why the list's current card would break a rule
    QPushButton* btPlus;
    QPushButton* btMinus;
    QLabel* lblSummary;
    QChartView* chartCost;
    QChartView* chartElements;
    QLabel* lblElements;  // the elements' legend: colour, name, count
    QChart& CostChart() const;
    QChart& ElementChart() const;
    // Holds all the controls above, and scrolls them on a small screen.
    QScrollArea* scrollArea;

    // What the player asks for.
    std::function<void()> OnAdd;
    std::function<void(int key)> OnPlus;
    std::function<void(int key)> OnMinus;
    std::function<void(int key)> OnRowClicked;
    std::function<void(const QString& title)> OnTitleEdited;
    std::function<void(const QString& format)> OnFormatChosen;

    // Roles of a row's first column: the card key (-1 for a heading or an
    // unknown card).
    static constexpr int KeyRole = Qt::UserRole + 1;
    // The rules a card's row breaks, a line each (empty: none).
    static constexpr int BrokenRole = Qt::UserRole + 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void plus();
    void minus();
    // Shrinks the window to the screen's free area where it is larger, and
    // moves it inside that area, its frame included.
    void fitScreen();
    void showBudget(QProgressBar& bar, const char* coin, double spent, int budget);
    bool showing_ = false;  // ShowDeck is filling the tree
    DeckCheck check_;
    // The format's missing sets, for that format and catalogue.
    struct {
        const Format* format = nullptr;
        const CardCatalog* catalog = nullptr;
        std::size_t cards = 0;
        std::string text;
    } missingFor_;
};

}  // namespace decks::ui
