#pragma once
// The main window: the card grid on the left, the card view filling the
// rest, the toolbar with the two window switches and the find box, the
// main menu.  It owns the card list's state for the whole run and carries
// out the deferred start-up and the close.

#include <filesystem>

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CardList.h"
#include "pages/CardPages.h"
#include "pages/TextBuffer.h"
#include "platform/RussianKeyboard.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/HtmlView.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace data { class CardData; }

class MainWindowTestAccess;

namespace mainwindow {
class Program;

// The accessible name the card view takes for a card ("Карта: …"), or for
// no card.
QString CardViewName(const QString& cardName);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `program` gives the other windows and the card data once they exist.
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    // The deferred start-up at once, instead of at its timer's tick (the
    // commands run it first when its tick has not come yet; tests and
    // benchmarks run it to start without waiting).
    void StartUpNow();

    // What the parts of the program may reach: the open database, the card
    // list and its card view, and places for their controls.  The window's
    // own controls and state stay its own.

    // The open card database and the card list over it.  The list is what
    // the filter and sort windows compose and the search narrows.
    data::CardData& Database() const;
    data::CardList& Cards() const { return *cards_; }

    // The folder of the card pages: the open database's own, when the
    // desktop part set one, else the program folder's HTML/.
    std::filesystem::path PagesFolder() const;
    void SetPagesFolder(std::filesystem::path folder);
    // The page of the card with this key in the pages folder.
    std::filesystem::path CardPagePath(int key) const;

    // The card view, which shows the current card's page.
    platform::HtmlView& CardView() const { return *cardView_; }
    // The key of the card list's current card; none on an empty or closed
    // list or a key that is not a whole number.
    std::optional<int> CurrentCardKey() const;
    // Shows the card with this key (a whole number): the card list moves to
    // it when the list holds it, and the card view follows as on any move;
    // otherwise the card view shows its page from the pages folder and
    // CardPageShown tells whose page it is.
    void ShowCardByKey(int key, const QString& cardName);

    // Runs a page command ("Генерация карт", "Полный каталог", "ЧАВО"):
    // the runner hands the work a progress callback and may stop it;
    // `filePerRow` tells that each row writes a file.  Without a runner the
    // work runs as it is.
    using PageWork = std::function<void(const pages::Progress& progress)>;
    using PageWorkRunner = std::function<void(const cp1251::Text& command, bool filePerRow, const PageWork& work)>;
    void SetPageWorkRunner(PageWorkRunner runner);

    // Places for a part's controls.  A switch goes after the window
    // switches, before the find box; a field after the find box; a menu
    // before "Правила"; a File menu item before "Выход" (a separator is an
    // action too); a status control on the status bar.  The Tab order and
    // the menus' Alt letters take each in.
    void AddToolBarSwitch(QWidget* control);
    void AddToolBarField(QWidget* control);
    void AddMenu(QMenu* menu);
    void AddFileMenuItem(QAction* item);
    void RemoveFileMenuItem(QAction* item);
    void AddStatusControl(QWidget* control);
    // A key pressed in the card list that a part answers (Insert adds the
    // current card to the deck).
    void AddCardListKey(Qt::Key key, std::function<void()> handler);
    // Asked before the window closes; a guard that answers false keeps it
    // open (a part with unsaved work asks the player).
    void AddCloseGuard(std::function<bool()> mayClose);

signals:
    // The card list's current card changed (a move, a new composition).
    void CurrentCardChanged();
    // The card view shows a card that is not the card list's current one;
    // `cardName` is that card's name.
    void CardPageShown(const QString& cardName);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window keeps within the screen it opens on.
    void showEvent(QShowEvent* event) override;
    // Keys for the grid and the find box: the parts' keys, the keyboard
    // layout, then the find box's key handler.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window set makes the filter and sort windows on the window's
    // switches and arms the deferred start-up.
    friend class Program;
    friend class ::MainWindowTestAccess;

    // Binds the grid to the card list and sets up the card list's state;
    // run by the window set once the card data has been created.
    void AttachDataModule(data::CardData& dataModule);

    // The HTML fragment of the card list's current card.
    cp1251::Text BuildCardHtml();
    // Quick find: moves the card list to the first card whose name begins
    // with the find box's text.
    void FindCard();

    // Handlers.
    void startTimerTick();
    void findTimerTick();
    // `key` is one Windows-1251 character; the handler returns whether it
    // consumed the key.
    bool findBoxKeyPress(char key);
    void cardGridKeyPress(char& key);
    void formClose();
    void filterSwitchClick();
    void sortSwitchClick();
    void mnuExitClick();
    void cardGridMouseUp();
    void mnuGameRulesClick();
    void mnuExpandedRulesClick();
    void mnuTournamentRulesClick();
    void mnuFullClick();
    void mnuFAQClick();
    void mnuGenerateClick();
    // The card view: the card list's data-change event, answered by
    // showing the current card's page.
    void showCurrentCard();

    // Commands that build a path from the program folder or change the card list run
    // the deferred start-up first when its tick has not come yet.
    void EnsureStarted();
    // Runs a page command's work through the runner, or directly.
    void RunPageWork(const char* command, bool filePerRow, const PageWork& work);
    // The deferred start-up's steps; startTimerTick runs them and, when one
    // fails, still shows the current card's page before the error.
    void StartUp();
    void ShowCardAfterFailedStart();
    // Runs a handler inside the application's guard.
    template <class Handler>
    auto guarded(Handler handler);
    void showLayout();
    // Accessible names, the Tab order (the list, the toolbar from left to
    // right, the card view) and the card view's name after the card shown.
    void nameControls();
    void orderTabs();
    void nameCardView(const QString& cardName);
    void currentCardMoved();
    void insertToolBarControl(QWidget* control, QAction* before);

    // Controls; each carries its member's name as its object name.
    QToolBar* toolBar_;
    QCheckBox* filterSwitch_;
    QCheckBox* sortSwitch_;
    QLineEdit* findBox_;
    platform::DBGrid* cardGrid_;
    platform::HtmlView* cardView_;
    QLabel* layoutNote_;
    QMenu* mnuFile;
    QAction* mnuExit;
    QMenu* mnuCard;
    QAction* mnuFull;
    QAction* mnuFAQ;
    QMenu* mnuRules;
    QAction* mnuGameRules;
    QAction* mnuExpandedRules;
    QAction* mnuTournamentRules;
    QMenu* mnuDatabase;
    QAction* mnuGenerate;
    QTimer* startTimer_;  // the deferred start-up; armed by the filter window's creation
    QTimer* findTimer_;  // the deferred find; a search is pending while it runs

    // The buffer the page writers fill and save as a file.
    pages::TextBuffer pageBuffer_;
    // The program's keyboard layout for the grid and the find box.
    platform::RussianKeyboard keyboard_;

    // appDir_ is the program's folder, empty until the deferred start-up.
    std::filesystem::path appDir_;
    cp1251::Text savedInlineImages_;
    std::filesystem::path pagesFolder_;  // the database's own pages folder, or empty
    PageWorkRunner pageWorkRunner_;
    std::vector<std::pair<Qt::Key, std::function<void()>>> cardListKeys_;
    std::vector<std::function<bool()>> closeGuards_;
    QObject* menuLetters_ = nullptr;

    Program& program_;
    std::unique_ptr<data::CardList> cards_;
    int subscription_ = -1;
    // Whether the deferred start-up forced the browser setting, and whether
    // the value existed before it did.
    bool inlineImagesForced_ = false;
    bool inlineImagesExisted_ = false;
    bool resending_ = false;  // a key re-sent in the Russian layout
};

}  // namespace mainwindow
