#pragma once
// The main window: the card grid on the left, the card view filling the
// rest, the toolbar with the two window switches and the find box, the
// main menu.  It owns the card list's state for the whole run and carries
// out the deferred start-up and the close.

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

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

namespace mainwindow {
class Program;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `program` gives the other forms and the data module once they exist.
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    // Controls.
    QToolBar* ToolBar1;
    QCheckBox* chkFilter;
    QCheckBox* chkSort;
    QLineEdit* edFind;
    platform::DBGrid* DBGrid1;
    platform::HtmlView* HTMLBrowser;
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
    // The buffer the page writers fill and save as a file.
    pages::TextBuffer Memo1;
    QTimer Timer1;  // the deferred start-up; armed by the filter window's creation
    QTimer Timer2;  // the deferred find; a search is pending while it runs
    // The program's keyboard layout for the grid and the find box, and the
    // toolbar's note of it.
    platform::RussianKeyboard Keyboard;
    QLabel* lblLayout;

    // State.  appDir is the program's folder with a trailing '/', empty
    // until the deferred start-up (Windows-1251, as every core text; a path
    // made by cp1251::fromFileName).
    std::string appDir;
    std::string savedInlineImages;
    // The card list: the four clauses, the twelve IN-lists and the filter
    // dimensions.  It exists from the creation of the data module on.
    data::CardList& Cards() const { return *cards_; }

    // Binds the grid to the card list and sets up the card list's state;
    // run once the data module has been created.
    void AttachDataModule(data::CardData& dataModule);

    // Seams for the desktop part (src/desktop/ui), unset by default:
    // where the open database's card pages lie, when not in the program
    // folder's HTML/; and the runner of a page command ("Генерация карт",
    // "Полный каталог", "ЧАВО"), which hands the work a progress callback
    // and may stop it.  `filePerRow` tells that each row writes a file.
    std::function<std::string()> PagesFolderHook;
    using PageWork = std::function<void(const pages::Progress& progress)>;
    std::function<void(const std::string& command, bool filePerRow, const PageWork& work)> PageWorkHook;
    // The folder of the card pages (core path, trailing '/').
    std::string PagesFolder() const;

    // The HTML fragment of the card list's current card.
    std::string BuildCardHtml();

    // Quick find: moves the card list to the first card whose name begins
    // with the find box's text.
    void FindCard();

    // Handlers.
    void Timer1Timer();
    void Timer2Timer();
    // `key` is one Windows-1251 character; the handler returns whether it
    // consumed the key.
    bool edFindKeyPress(char key);
    void DBGrid1KeyPress(char& key);
    void FormClose();
    void chkFilterClick();
    void chkSortClick();
    void mnuExitClick();
    void DBGrid1MouseUp();
    void mnuGameRulesClick();
    void mnuExpandedRulesClick();
    void mnuTournamentRulesClick();
    void mnuFullClick();
    void mnuFAQClick();
    void mnuGenerateClick();
    // The card view: the data module's data-change event of the card list,
    // answered by showing the current card's page.
    void DSGlobalDataChange();

    // Shows the card with this key (a whole number): the card list moves to
    // it when the list holds it, and the card view follows as on any move;
    // otherwise the card view shows its page from the pages folder and
    // CardPageShown tells whose page it is.
    void ShowCardByKey(int key, const QString& cardName);

signals:
    // The card view shows a card that is not the card list's current one;
    // `cardName` is that card's name.
    void CardPageShown(const QString& cardName);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window keeps within the screen it opens on.
    void showEvent(QShowEvent* event) override;
    // Keys for the grid and the find box: the keyboard layout, then the
    // find box's key handler.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Commands that build a path from appDir or change the card list run
    // the deferred start-up first when its tick has not come yet.
    void EnsureStarted();
    // Runs a page command's work through PageWorkHook, or directly.
    void RunPageWork(const char* command, bool filePerRow, const PageWork& work);
    // The deferred start-up's steps; Timer1Timer runs them and, when one
    // fails, still shows the current card's page before the error.
    void StartUp();
    void ShowCardAfterFailedStart();
    // Runs a handler inside the application's guard.
    template <class Handler>
    auto guarded(Handler handler);

    Program& program_;
    std::unique_ptr<data::CardList> cards_;
    // Whether the deferred start-up forced the browser setting, and whether
    // the value existed before it did.
    bool inlineImagesForced_ = false;
    bool inlineImagesExisted_ = false;
    bool resending_ = false;  // a key re-sent in the Russian layout
    void showLayout();
};

}  // namespace mainwindow
