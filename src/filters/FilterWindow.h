#pragma once
// The filter window: the twelve filter dimensions of the card list, each
// with its values shown and its values blocked.
//
// Three tabs, each with two columns of dimensions.  A dimension is a grid
// of the values still shown (its lookup), ">>>" above "<<<", and the list
// box of its blocked values.  ">>>" or a double click on a grid row blocks
// the grid's current value; "<<<" or a double click on the list box
// unblocks the selected entry.  The work is done by BlockValue and
// UnblockValue of BlockedValues.h; the window only wires its controls.
//
// Keys: Tab goes from the tab row through the open tab's dimensions as
// they stand (the left column from the top, then the right one; in each,
// the values, ">>>", "<<<" and the blocked values), then back to the tab
// row; Shift+Tab the other way.  A tab whose page has less room than it
// wants, in a window kept within the screen, scrolls.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "data/CardList.h"
#include "filters/BlockedListBox.h"
#include "filters/SwitchedToolWindow.h"
#include "platform/ui/DBGrid.h"

namespace data { class CardData; }

namespace filters {

class FilterWindow : public SwitchedToolWindow {
    Q_OBJECT
public:
    // Creating the window sets up the filter dimensions of `cards`; the
    // last step calls `enableTimer`, which arms the deferred start-up.
    FilterWindow(QWidget* owner, QCheckBox& chkFilter, data::CardList& cards, data::CardData& dataModule,
           std::function<void()> enableTimer);

    // Controls.  The tabs "Базовые", "Цена/Автор", "Дополнительные"; the
    // last is open when the window is first shown.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    // Grids of the values shown; the silver grid is DBGrid1.
    platform::DBGrid *DBGElem, *DBGRar, *DBGSet, *DBGType, *DBGGold, *DBGrid1, *DBGAut, *DBGArea, *DBGHero, *DBGArtef,
        *DBGSymb, *DBGGhost;
    // ">>>" buttons.
    QPushButton *btElemFor, *btRarFor, *btSetFor, *btTypeFor, *btGoldFor, *btSilverFor, *btAutFor, *btAreaFor,
        *btHeroFor, *btArtefFor, *btSymbFor, *btGhostFor;
    // "<<<" buttons.
    QPushButton *btElemBack, *btRarBack, *btSetBack, *btTypeBack, *btGoldBack, *btSilverBack, *btAutBack, *btAreaBack,
        *btHeroBack, *btArtefBack, *btSymbBack, *btGhostBack;
    // Lists of blocked values.
    BlockedListBox *LBElem, *LBRar, *LBSet, *LBType, *LBGold, *LBSilver, *LBAut, *LBArea, *LBHero, *LBArtef, *LBSymb,
        *LBGhost;

    void FormCreate();

    // The window's two routines, on one dimension of the card list.
    void BlockValue(data::CSet set);
    void UnblockValue(data::CSet set);

    // Block handlers (">>>" and a double click on the grid).
    void btElemForClick();
    void btRarForClick();
    void btSetForClick();
    void btTypeForClick();
    void btGoldForClick();
    void btSilverForClick();
    void btAutForClick();
    void btAreaForClick();
    void btHeroForClick();
    void btArtefForClick();
    void btSymbForClick();
    void btGhostForClick();
    // Unblock handlers ("<<<" and a double click on the list box).
    void btElemBackClick();
    void btRarBackClick();
    void btSetBackClick();
    void btTypeBackClick();
    void btGoldBackClick();
    void btSilverBackClick();
    void btAutBackClick();
    void btAreaBackClick();
    void btHeroBackClick();
    void btArtefBackClick();
    void btSymbBackClick();
    void btGhostBackClick();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    // The controls of tab `tab` (0-based) in the order Tab takes them.
    QList<QWidget*> tabChain(int tab) const;

    data::CardList& cards_;
    data::CardData& dataModule_;
    std::function<void()> enableTimer_;
};

}  // namespace filters
