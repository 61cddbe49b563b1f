#pragma once
// Decks in the program: the deck being built, its file, the toolbar switch
// "Колода" with its window, the menu "Колода" and the recent decks.
//
// It reaches the main window through small seams only: a switch it adds to
// the toolbar, a menu it adds to the menu bar, and two event filters it
// installs itself: one on the card grid (Insert adds the current card; the
// key types no character, so quick find keeps its text) and one on the
// main window (closing with unsaved changes asks first, and a cancel keeps
// the window open).  Created once every form exists; lives as long as they
// do.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <system_error>

#include "decks/CardCatalog.h"
#include "decks/Deck.h"
#include "decks/DeckRules.h"

class QAction;
class QCheckBox;
class QMenu;
class QPrinter;
namespace mainwindow {
class MainWindow;
}
namespace search {
class SearchBar;
}

namespace decks::ui {

class DeckWindow;

class DeckPart : public QObject {
    Q_OBJECT
public:
    explicit DeckPart(mainwindow::MainWindow& window);
    ~DeckPart() override;

    // Controls.
    QCheckBox* chkDeck;
    DeckWindow* Window() const { return window_; }
    QMenu* mnuDeck;
    QAction* mnuDeckNew;
    QAction* mnuDeckOpen;
    QAction* mnuDeckSave;
    QAction* mnuDeckSaveAs;
    QAction* mnuDeckPrint;
    QAction* mnuDeckPdf;
    QAction* mnuDeckFormPrint;  // the squad registration form, printed
    QAction* mnuDeckFormPdf;    // ... or as PDF
    // The recent decks' items, newest first (none when there are none).
    QList<QAction*> RecentActions() const { return recentActions_; }

    // The deck and its file (empty path for a deck never saved).
    const Deck& CurrentDeck() const { return *deck_; }
    // The cards of the open database, read on first use.
    const CardCatalog& Catalog();
    const QString& Path() const { return path_; }
    bool Modified() const { return modified_; }

    // Commands.  Each that would drop unsaved changes asks first; false
    // when the player cancelled or a file could not be read or written
    // (the error box then says why, and the deck in the window is as it
    // was).
    bool New();
    bool Open();                        // asks for the file
    bool OpenFile(const QString& path);
    bool Save();                        // asks for a file when it has none
    bool SaveAs();                      // asks for the file
    bool SaveTo(const QString& path);
    bool Print();                       // through the print dialog
    bool SavePdf();                     // asks for the file
    bool SavePdfTo(const QString& path);
    // The squad registration form of the deck in its format.
    bool PrintForm();                   // through the print dialog
    bool SaveFormPdf();                 // asks for the file
    bool SaveFormPdfTo(const QString& path);

    // The tournament format the deck is checked against; choosing one is
    // a change of the deck (its file keeps it).
    const Format& CurrentFormat() const { return FormatOf(*deck_); }
    void ChooseFormat(const Format& format);
    // The cards of the open database one more copy of which the deck
    // still takes (FittingCards): the search's колода:можно.
    std::vector<int> FittingKeys();
    // Gives the search field the set "колода:можно", narrowed again as the
    // deck changes.
    void OfferToSearch(search::SearchBar& bar);
    void AddCurrentCard();              // the main list's current card, once
    void Plus(int key);
    void Minus(int key);
    // The card current in the main list if the list holds it; otherwise
    // its page in the card view (the main window's ShowCardByKey).
    void ShowCard(int key);
    // Asks whether to save unsaved changes; false when the player
    // cancelled (or chose to save and the save did not happen).
    bool MaybeSave();
    // The open database changed: the catalogue is read again and the deck
    // matched against it anew (cards it lacks become unknown lines).
    void ReloadCatalog();

    // What asks the player, replaceable (tests answer without a dialog).
    enum class SaveAnswer { Save, Discard, Cancel };
    struct Prompts {
        std::function<SaveAnswer()> askSave;
        // A file to open or to save to; empty when cancelled.
        std::function<QString(bool forSaving)> askDeckFile;
        std::function<QString()> askPdfFile;
        // Runs the print dialog on the printer; false when cancelled.
        std::function<bool(QPrinter&)> printDialog;
    };
    Prompts prompts;

    // The recent decks as stored, newest first.
    QStringList RecentDecks() const;

signals:
    // The deck, its format or the cards it is matched against changed.
    void DeckChanged();


private:
    void ensureCatalog();
    bool openFile(const QString& path);
    void rememberRecent(const QString& path);
    // The deck in the window is now that file's, saved: its path, the
    // recent list, no unsaved changes.
    void adoptFile(const QString& path);
    // The deck as printed: a deck without a title takes its file's name.
    Deck printable() const;
    // The printable deck through the print dialog, or into a PDF file (the
    // error box says why one cannot be written).
    bool printOn(const QString& documentName, void (*print)(const Deck&, QPrinter&));
    bool writePdf(const QString& path, std::error_code (*write)(const Deck&, const QString&));
    void changed(bool modified = true);
    // A deck changed by a command of the main window (Insert, the menu) is
    // shown: a hidden window appears, its switch following.
    void reveal();
    void showError(const std::string& utf8Message);
    void setRecent(const QStringList& recent);
    void rebuildRecentMenu();
    void updateTitle();
    // Says beside the add button what the list's current card would break.
    void updateAddHint();

    mainwindow::MainWindow& form1_;
    std::unique_ptr<CardCatalog> catalog_;
    std::unique_ptr<Deck> deck_;
    bool catalogLoaded_ = false;
    bool crlf_ = false;
    QString path_;
    bool modified_ = false;
    DeckWindow* window_;
    QPointer<QWidget> windowAlive_;  // the window, unless its owner went first
    QAction* recentSeparator_ = nullptr;
    QList<QAction*> recentActions_;
};

}  // namespace decks::ui
