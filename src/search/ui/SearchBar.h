#pragma once
// The search of the cards' texts in the main window: a field of its own in
// the toolbar (hint "Поиск по тексту", Ctrl+F), Enter or a short pause
// after typing runs the search, Esc or an empty field ends it; the number
// found in the status bar; the matched words highlighted in the card view.
//
// The field's drop-down holds the search history (the last 20 queries,
// the newest first: SearchHistory): the button at the field's end, or the
// Down arrow (Alt+Down) in the field, opens it; a query chosen there runs
// again; "Очистить историю" at its foot forgets them all.  A query joins
// the history when Enter runs it, when it is chosen there, or once a
// search run by the pause has stood for a while (or the field is left):
// the words typed on the way to it do not.
//
// The bar puts its controls into the window it is given and watches the
// card list; it changes nothing else of the window.  The index comes from
// the per-user cache when it holds this database's (IndexCache), else it
// is built on a worker thread once the card list has been composed the
// first time, so that neither the window nor the first card page waits
// for it, and cached for the next start.
//
// The field speaks the search's whole language (conditions, OR, groups):
// its tooltip lists it, and F1 in the field or the "?" beside it shows it
// in a small window Esc closes.  Parts of a query not understood are named
// in the status bar ("Не понимаю «цвет:». Можно: …") while the rest runs.
// A query that finds nothing and was typed on the Latin layout runs as
// its Russian reading at once, and the status bar says so; one with a
// misspelt word gets "Возможно, вы искали: …" in the status bar, a button
// that runs the corrected query (a click, or Enter or Space on it).

#include <QDialog>
#include <QLabel>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/IndexCache.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QThread;
class QTimer;

namespace db {
class Connection;
class Query;
}  // namespace db
namespace platform {
class HtmlView;
}
namespace mainwindow {
class MainWindow;
}

namespace search {

struct CardText;
class SearchIndex;
class Suggestions;

// The help on the search's language: its lines as laid out, never wrapped
// (examples with their meanings indented below them), and "Закрыть".
class SearchHelp : public QDialog {
public:
    SearchHelp(const QString& text, QWidget* parent);
    QString text() const { return text_->text(); }

private:
    QLabel* text_;
};

// raldoria-index, which builds an index in a child process (beside the
// running program, or in the build tree for a program run there); empty
// when there is none.
std::string DefaultIndexer();

class SearchBar : public QObject {
    Q_OBJECT
public:
    // The controls go into `toolbar` (after `after`, or at its end) and the
    // window's status bar; Ctrl+F anywhere in `window` reaches the field.
    explicit SearchBar(mainwindow::MainWindow& window);
    ~SearchBar() override;

    QLineEdit* edSearch;      // the search field
    QLabel* lblSearchCount;   // "Найдено: N" (the rows of the list), "Ничего не найдено", or empty
    QTimer* searchPause;      // runs the search after a pause in typing
    QAction* actHistory;      // the button at the field's end that opens the history
    QMenu* mnuHistory;        // the history: its queries, then "Очистить историю"
    QTimer* historyPause;     // keeps a search run by the pause once it has stood this long
    QToolButton* btnSearchHelp;    // "?" beside the field: the search's language
    QLabel* lblSearchNote;         // what the query did not understand, or the layout it was read on
    QPushButton* btnSuggestion;    // "Возможно, вы искали: …": runs the corrected query
    SearchHelp* dlgSearchHelp = nullptr;  // the help, while it is shown

    // Shows the search's language in a small window (F1 in the field, "?").
    void ShowHelp();
    // The corrected query "Возможно, вы искали" offers, empty when none.
    QString Suggested() const { return suggested_; }

    // Opens the history under the field, its newest query active.
    void ShowHistory();
    // The index came from the cache, not from a build.
    bool IndexFromCache() const { return fromCache_; }
    // The index was built by the indexer, in a child process.
    bool IndexBuiltByIndexer() const { return builtByIndexer_; }

    // Looks for the index in the cache and builds it at once if it is not
    // there (normally the first composition of the card list starts the
    // one, and the first card page the other).  Does nothing once started.
    void StartIndexing();
    bool IndexReady() const { return index_ != nullptr; }
    // The program that builds an index of an SQLite database in a child
    // process (DefaultIndexer(); empty: the index is built on a thread of
    // the program).  Set before the indexing starts.
    void SetIndexer(std::string program) { indexer_ = std::move(program); }

    // The sets of cards a key set condition names (колода:можно), given by
    // a part of the program; see SearchIndex::SetKeySets.
    void SetKeySets(SearchIndex::KeySets sets);
    // A set changed (the deck did): the list narrowed by a query that
    // names one is narrowed again.
    void KeySetsChanged();

    // Runs the field's text now (as Enter does), or ends the search when
    // it has nothing to search for.
    void RunSearch();
    void EndSearch();
    bool Searching() const { return searching_; }

    static constexpr int kPauseMs = 500;
    static constexpr int kHistoryPauseMs = 2000;

signals:
    void indexReady();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUp();
    void lookedUp(std::shared_ptr<SearchIndex> index, std::shared_ptr<Suggestions> suggestions,
                  std::optional<IndexCache::Key> key);
    void allowBuild();
    void startBuild();
    void indexBuilt(std::shared_ptr<SearchIndex> index, std::shared_ptr<Suggestions> suggestions, bool fromCache,
                    QString error);
    // Offers the corrections of a query that found nothing; true when it
    // ran one instead (the query typed on the Latin layout).
    bool correct(const std::string& query);
    void runSuggestion();
    void clearNotes();
    void keepInHistory(const QString& query);
    void fillHistory();
    void textEdited(const QString& text);
    void showCount(std::optional<int> count);

    mainwindow::MainWindow& window_;
    platform::HtmlView& cardView_;
    db::Connection& connection_;
    db::Query& cardList_;
    int subscription_ = 0;
    bool waiting_ = false;       // the first composition seen, waiting for the first page
    bool lookedUp_ = false;      // the cache looked at (or being looked at)
    bool buildAllowed_ = false;  // the first page on its way, or the index wanted now
    bool buildWanted_ = false;   // no index in the cache
    bool building_ = false;
    std::optional<IndexCache::Key> cacheKey_;
    bool searching_ = false;
    bool pending_ = false;  // a search asked for before the index was ready
    bool fromCache_ = false;
    bool builtByIndexer_ = false;
    SearchIndex::KeySets keySets_;
    std::string indexer_ = DefaultIndexer();
    QString lastRun_;       // the text of the search run last
    std::shared_ptr<SearchIndex> index_;
    std::shared_ptr<Suggestions> suggestions_;  // over index_, gone before it
    QString suggested_;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace search
