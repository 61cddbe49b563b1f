#include "search/ui/SearchBar.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <atomic>
#include <fstream>

#include "data/CardData.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dataset.h"
#include "platform/Registry.h"
#include "platform/ProgramFolder.h"
#include "platform/Sqlite.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "search/CardSearch.h"
#include "search/CardTexts.h"
#include "search/IndexBuild.h"
#include "search/IndexCache.h"
#include "search/SearchHistory.h"
#include "search/SearchIndex.h"
#include "search/Suggestions.h"

namespace search {

namespace {

constexpr int kIndexerStartMs = 5000;  // for the indexer to start, or to end once killed
constexpr int kIndexerPollMs = 100;    // between two looks at the stop flag while it builds
constexpr int kWorkerNice = 10;     // the index build's nice value (the UI thread keeps 0)
constexpr int kStartFallbackMs = 2000;  // start without a first page after this long

bool isSqliteFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char header[16] = {};
    file.read(header, sizeof header);
    return file.gcount() == 16 && std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16);
}

QStringList toList(const std::set<std::string>& words) {
    QStringList list;
    for (const std::string& w : words) list << QString::fromStdString(w);
    return list;
}

// The corrections of the index's queries, their words read now, on the
// thread that has the index (it is handed over after): the first query
// that finds nothing does not wait for them.
std::shared_ptr<Suggestions> prepared(SearchIndex& index) {
    auto suggestions = std::make_shared<Suggestions>(index);
    if (!suggestions->Restore()) suggestions->Prepare();
    return suggestions;
}

// Runs the indexer on the database and waits for it; true when it cached
// the index.  A stop kills it.
bool builtByIndexer(const std::string& indexer, const std::string& database, const std::atomic<bool>& stop) {
    QProcess child;
    child.setProgram(QString::fromStdString(indexer));
    child.setArguments({QString::fromStdString(database), platform::pathToQString(IndexCache().Folder()),
                        platform::pathToQString(IndexCache::RunningProgram())});
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted(kIndexerStartMs)) return false;
    while (!child.waitForFinished(kIndexerPollMs)) {
        if (child.state() == QProcess::NotRunning) break;
        if (stop) {
            child.kill();
            child.waitForFinished(kIndexerStartMs);
            return false;
        }
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

}  // namespace

std::string DefaultIndexer() {
#ifdef RALDORIA_INDEXER_IN_BUILD
    return platform::helperProgram("raldoria-index", RALDORIA_INDEXER_IN_BUILD);
#else
    return platform::helperProgram("raldoria-index", nullptr);
#endif
}

SearchBar::SearchBar(mainwindow::MainWindow& window)
    : QObject(&window),
      window_(window),
      cardView_(window.CardView()),
      connection_(window.Database().ADOConnection1),
      cardList_(window.Database().ADOGlobal) {
    edSearch = new QLineEdit(&window);
    edSearch->setObjectName("edSearch");
    edSearch->setPlaceholderText(QStringLiteral("Поиск по тексту"));
    edSearch->setToolTip(QString::fromUtf8(QueryHelp()));
    edSearch->setClearButtonEnabled(true);
    // The clear button Qt adds to the field (shown while it holds text)
    // shows an action without a text, so a screen reader found nothing to
    // read: the action gets one, which the button reads and shows as its tip.
    for (QAction* clear : edSearch->findChildren<QAction*>()) clear->setText(QStringLiteral("Очистить поиск"));
    // With the "?" beside it, as wide as the field alone was.
    edSearch->setFixedWidth(234);
    platform::SetAccessibleName(edSearch, QStringLiteral("Поиск по тексту"),
                                QStringLiteral("Поиск карт по словам их текста в любой форме; Enter ищет, Ctrl+F переходит сюда"));
    window.AddToolBarField(edSearch);

    // "?" beside the field: the search's language, as F1 in the field.
    btnSearchHelp = new QToolButton(&window);
    btnSearchHelp->setObjectName("btnSearchHelp");
    btnSearchHelp->setText(QStringLiteral("?"));
    btnSearchHelp->setToolTip(QStringLiteral("Справка по поиску (F1 в поле поиска)"));
    btnSearchHelp->setFocusPolicy(Qt::StrongFocus);
    platform::SetAccessibleName(btnSearchHelp, QStringLiteral("Справка по поиску"),
                                QStringLiteral("Что можно написать в поле поиска, с примерами"));
    // Right after the field, with no separator between them.
    if (auto* toolbar = qobject_cast<QToolBar*>(edSearch->parentWidget())) {
        const QList<QAction*> actions = toolbar->actions();
        QAction* next = nullptr;
        for (qsizetype i = 0; i + 1 < actions.size(); ++i)
            if (toolbar->widgetForAction(actions[i]) == edSearch) next = actions[i + 1];
        if (next) toolbar->insertWidget(next, btnSearchHelp);
        else toolbar->addWidget(btnSearchHelp);
    } else {
        window.AddToolBarField(btnSearchHelp);
    }
    connect(btnSearchHelp, &QToolButton::clicked, this, [this] { ShowHelp(); });

    lblSearchCount = new QLabel(&window);
    lblSearchCount->setObjectName("lblSearchCount");
    window.AddStatusControl(lblSearchCount);
    // A note longer than the status bar has room for ends in "…".
    lblSearchNote = new platform::ElidedLabel(&window);
    lblSearchNote->setObjectName("lblSearchNote");
    platform::SetAccessibleName(lblSearchNote, QStringLiteral("Замечание о запросе"));
    lblSearchNote->hide();
    window.AddStatusControl(lblSearchNote);
    // The correction offered for a query that found nothing: a flat button
    // in the status bar, reached by Tab from the field.
    btnSuggestion = new QPushButton(&window);
    btnSuggestion->setObjectName("btnSuggestion");
    btnSuggestion->setFlat(true);
    btnSuggestion->setCursor(Qt::PointingHandCursor);
    btnSuggestion->setFocusPolicy(Qt::StrongFocus);
    platform::SetAccessibleName(btnSuggestion, QStringLiteral("Исправленный запрос"),
                                QStringLiteral("Ищет исправленный запрос; Enter или пробел"));
    btnSuggestion->hide();
    btnSuggestion->installEventFilter(this);
    window.AddStatusControl(btnSuggestion);
    connect(btnSuggestion, &QPushButton::clicked, this, [this] { runSuggestion(); });
    QWidget::setTabOrder(edSearch, btnSearchHelp);
    QWidget::setTabOrder(btnSearchHelp, btnSuggestion);

    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        edSearch->setFocus(Qt::ShortcutFocusReason);
        edSearch->selectAll();
    });

    // The history's button at the field's end (after the clear button,
    // which Qt made first), and the drop-down it opens.
    actHistory = new QAction(edSearch->style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("История поиска"), this);
    actHistory->setObjectName("actHistory");
    actHistory->setToolTip(QStringLiteral("История поиска (Alt+↓)"));
    edSearch->addAction(actHistory, QLineEdit::TrailingPosition);
    connect(actHistory, &QAction::triggered, this, [this] { ShowHistory(); });
    mnuHistory = new QMenu(edSearch);
    mnuHistory->setObjectName("mnuHistory");
    platform::SetAccessibleName(mnuHistory, QStringLiteral("История поиска"),
                                QStringLiteral("Прежние запросы, последний сверху; Enter ищет снова"));

    searchPause = new QTimer(this);
    searchPause->setSingleShot(true);
    searchPause->setInterval(kPauseMs);
    historyPause = new QTimer(this);
    historyPause->setSingleShot(true);
    historyPause->setInterval(kHistoryPauseMs);
    connect(searchPause, &QTimer::timeout, this, [this] {
        RunSearch();
        if (searching_) historyPause->start();
    });
    connect(historyPause, &QTimer::timeout, this, [this] {
        if (searching_ && edSearch->text() == lastRun_) keepInHistory(lastRun_);
    });
    connect(edSearch, &QLineEdit::returnPressed, this, [this] {
        RunSearch();
        if (searching_ || pending_) keepInHistory(edSearch->text());
    });
    connect(edSearch, &QLineEdit::textChanged, this, &SearchBar::textEdited);
    edSearch->installEventFilter(this);

    // The index is looked for in the cache at once, on a thread of its
    // own, while the start-up reads the data: loading it is light (the
    // hash of the database file, the cache file's), and a warm start's
    // search is ready with the data.  One that must be built is built only
    // once the start-up's data is ready and its first card page is on its
    // way: after the first composition of the card list, when the card view
    // hands its first page to the engine (or, with no page to show, a while
    // after the composition), so that the build delays neither; it runs on
    // a thread of lower priority besides.
    lookUp();
    subscription_ = cardList_.Subscribe([this](db::DataEvent event) {
        // The count follows the list: blocks, unblocks and sorts compose it
        // afresh, still narrowed to the cards found.
        if (searching_ && (event == db::DataEvent::Opened || event == db::DataEvent::Filtered))
            showCount(cardList_.Active() ? cardList_.RecordCount() : 0);
        if (event != db::DataEvent::Opened || waiting_) return;
        waiting_ = true;
        auto allow = [this] {
            QTimer::singleShot(0, this, [this] { platform::Application::Guard([this] { allowBuild(); }); });
        };
        connect(&cardView_, &platform::HtmlView::loadStarted, this, allow, Qt::SingleShotConnection);
        QTimer::singleShot(kStartFallbackMs, this, allow);
    });
}

SearchBar::~SearchBar() {
    cardList_.Unsubscribe(subscription_);
    if (worker_) {
        *stop_ = true;
        worker_->wait();
    }
}

void SearchBar::StartIndexing() {
    lookUp();
    allowBuild();
}

void SearchBar::allowBuild() {
    buildAllowed_ = true;
    if (buildWanted_ && !building_) startBuild();
}

// The index comes from the per-user cache when it holds this database's,
// else it is built (and cached for the next start).
void SearchBar::lookUp() {
    if (lookedUp_) return;
    lookedUp_ = true;
    lblSearchCount->setText(QStringLiteral("Готовится поиск по тексту…"));
    stop_ = std::make_shared<std::atomic<bool>>(false);
    auto stop = stop_;
    const std::string path = connection_.FilePath();
    worker_ = QThread::create([this, path, stop] {
        std::shared_ptr<SearchIndex> index;
        std::shared_ptr<Suggestions> suggestions;
        std::optional<IndexCache::Key> key;
        try {
            const IndexCache cache;
            key = cache.KeyFor(path);
            if (key) index = cache.Load(*key, SearchIndex::SystemForms());
            // The suggestions kept with the index are taken at once, as
            // fast as its own state.  Never worked out here: walking the
            // index's words would hold a warm start's search back by as
            // long as its load (a second at 100 000 cards); for an index
            // saved without them, the first query that finds nothing
            // reads them instead.
            if (index) {
                suggestions = std::make_shared<Suggestions>(*index);
                suggestions->Restore();
            }
        } catch (const std::exception&) {
            index.reset();  // as if there were no cache
            suggestions.reset();
        }
        if (*stop) return;
        QMetaObject::invokeMethod(
            this,
            [this, index, suggestions, key] {
                platform::Application::Guard([&] { lookedUp(index, suggestions, key); });
            },
            Qt::QueuedConnection);
    });
    worker_->setParent(this);
    worker_->start();
}

void SearchBar::lookedUp(std::shared_ptr<SearchIndex> index, std::shared_ptr<Suggestions> suggestions,
                         std::optional<IndexCache::Key> key) {
    if (index) {
        indexBuilt(std::move(index), std::move(suggestions), true, {});
        return;
    }
    cacheKey_ = std::move(key);
    buildWanted_ = true;
    if (buildAllowed_) startBuild();
}

// An SQLite file is read again by the worker through a connection of its
// own; the SQLite copy of a Jet file is gone from the disk once open, so
// its texts are read here, through the program's connection.
void SearchBar::startBuild() {
    building_ = true;
    const std::string path = connection_.FilePath();
    auto texts = std::make_shared<std::vector<CardText>>();
    const bool ownConnection = isSqliteFile(path);
    if (!ownConnection) {
        try {
            ConnectionTableReader reader(connection_);
            *texts = ReadCardTexts(reader);
        } catch (const std::exception& e) {
            indexBuilt(nullptr, nullptr, false, QString::fromStdString(e.what()));
            return;
        }
    }
    worker_->wait();
    auto stop = stop_;
    const std::optional<IndexCache::Key> key = cacheKey_;
    const std::string indexer = ownConnection && key ? indexer_ : std::string();
    worker_ = QThread::create([this, path, ownConnection, texts, key, stop, indexer] {
#ifdef __linux__
        // QThread::LowPriority changes nothing under Linux's default
        // scheduler; a thread's own nice value does: the UI thread gets the
        // processor whenever both want it.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
        std::shared_ptr<SearchIndex> index;
        std::shared_ptr<Suggestions> suggestions;
        QString error;
        bool byIndexer = false;
        try {
            // Built by the child process and loaded from the cache as on a
            // warm start: the build's memory is never the program's.
            if (!indexer.empty() && builtByIndexer(indexer, path, *stop)) {
                // What the program freed meanwhile (the cards' load) goes
                // back to the system first: the index is loaded on this
                // thread, whose allocations do not reuse the free memory
                // of another thread's arena.
                ReturnFreedMemory();
                index = IndexCache().Load(*key, SearchIndex::SystemForms());
                byIndexer = index != nullptr;
            }
            if (*stop) return;
            // Without the child (none found, or it failed, or the cache
            // cannot be written), here, a slice of keys at a time: the
            // texts of one slice are held, never all of them.
            if (!index) {
                index = ownConnection ? BuildIndexOfFile(path, *stop) : BuildIndex(*texts, *stop);
                if (index && key && !*stop) {
                    suggestions = prepared(*index);
                    suggestions->KeepWithIndex();
                }
                // A cache that cannot be written costs the next start its
                // speed, nothing else.
                if (index && key && !*stop) IndexCache().Save(*index, *key);
            }
            if (index && !*stop && !suggestions) suggestions = prepared(*index);
            ReturnFreedMemory();
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
            index.reset();
            suggestions.reset();
        }
        if (*stop) return;
        QMetaObject::invokeMethod(
            this,
            [this, index, suggestions, error, byIndexer] {
                builtByIndexer_ = byIndexer;
                indexBuilt(index, suggestions, false, error);
            },
            Qt::QueuedConnection);
    });
    worker_->setParent(this);
    worker_->start(QThread::LowPriority);
}

void SearchBar::indexBuilt(std::shared_ptr<SearchIndex> index, std::shared_ptr<Suggestions> suggestions,
                           bool fromCache, QString error) {
    if (!index) {
        // The program goes on without the search; the field says why.
        edSearch->setEnabled(false);
        lblSearchCount->setText(QStringLiteral("Поиск по тексту недоступен: ") + error);
        return;
    }
    suggestions_.reset();
    index_ = std::move(index);
    index_->SetKeySets(keySets_);
    suggestions_ = std::move(suggestions);
    fromCache_ = fromCache;
    lblSearchCount->clear();
    emit indexReady();
    if (pending_) {
        pending_ = false;
        RunSearch();
    }
}

void SearchBar::textEdited(const QString& text) {
    if (text.trimmed().isEmpty()) {
        searchPause->stop();
        pending_ = false;
        if (searching_) EndSearch();
        return;
    }
    searchPause->start();
}

void SearchBar::SetKeySets(SearchIndex::KeySets sets) {
    keySets_ = std::move(sets);
    if (index_) index_->SetKeySets(keySets_);
}

void SearchBar::KeySetsChanged() {
    if (searching_ && index_ && NamesKeySet(Parse(lastRun_.toStdString()).root)) RunSearch();
}

void SearchBar::RunSearch() {
    searchPause->stop();
    if (!index_) {
        if (edSearch->isEnabled() && !edSearch->text().trimmed().isEmpty()) {
            pending_ = true;
            StartIndexing();
            lblSearchCount->setText(QStringLiteral("Готовится поиск по тексту…"));
        }
        return;
    }
    platform::Application::Guard([this] {
        clearNotes();
        const std::string query = edSearch->text().toStdString();
        const std::vector<Term> terms = ParseQuery(query);
        const CardSearchResult result = SearchCards(*index_, cardList_, query);
        if (!result.count) {
            EndSearch();
            return;
        }
        SearchIndex::Highlight highlight = index_->MatchedForms(terms);
        cardView_.Highlight(toList(highlight.words), toList(highlight.prefixes));
        searching_ = true;
        lastRun_ = edSearch->text();
        showCount(result.count);
        if (!result.note.empty()) {
            lblSearchNote->setText(QString::fromStdString(result.note));
            // A long note is cut with "…" at the status bar's edge: its
            // whole text stays at hand in the tooltip and for a screen reader.
            lblSearchNote->setToolTip(lblSearchNote->text());
            lblSearchNote->setAccessibleDescription(lblSearchNote->text());
            lblSearchNote->show();
        } else if (*result.count == 0) {
            correct(query);
        }
    });
}

bool SearchBar::correct(const std::string& query) {
    if (!suggestions_) return false;
    // A correction is offered only when the index finds cards for it.
    const Suggestions::FindsCards finds = [this](const std::string& corrected) {
        const SearchIndex::Result found = index_->Search(corrected);
        return found.keys && !found.keys->empty();
    };
    const std::vector<Correction> corrections = suggestions_->For(query, finds, 1);
    if (corrections.empty()) return false;
    const QString corrected = QString::fromStdString(corrections.front().query);
    if (corrections.front().kind == CorrectionKind::Layout) {
        // Typed on the Latin layout: the Russian reading runs at once.
        {
            const QSignalBlocker quiet(edSearch);
            edSearch->setText(corrected);
        }
        const CardSearchResult result = SearchCards(*index_, cardList_, corrections.front().query);
        SearchIndex::Highlight highlight = index_->MatchedForms(ParseQuery(corrections.front().query));
        cardView_.Highlight(toList(highlight.words), toList(highlight.prefixes));
        lastRun_ = corrected;
        showCount(result.count.value_or(0));
        lblSearchNote->setText(QStringLiteral("Запрос набран в латинской раскладке: %1").arg(corrected));
        lblSearchNote->show();
        return true;
    }
    suggested_ = corrected;
    btnSuggestion->setText(QStringLiteral("Возможно, вы искали: %1").arg(QString(corrected).replace('&', QStringLiteral("&&"))));
    platform::SetAccessibleName(btnSuggestion, QStringLiteral("Возможно, вы искали: %1").arg(corrected),
                                QStringLiteral("Ищет исправленный запрос; Enter или пробел"));
    // Tab from the field reaches it past the help, whatever the window
    // ordered since.
    QWidget::setTabOrder(edSearch, btnSearchHelp);
    QWidget::setTabOrder(btnSearchHelp, btnSuggestion);
    btnSuggestion->show();
    return false;
}

void SearchBar::runSuggestion() {
    if (suggested_.isEmpty()) return;
    const QString query = suggested_;
    {
        const QSignalBlocker quiet(edSearch);
        edSearch->setText(query);
    }
    RunSearch();
    if (searching_) keepInHistory(query);
    edSearch->setFocus(Qt::OtherFocusReason);
}

void SearchBar::clearNotes() {
    lblSearchNote->clear();
    lblSearchNote->hide();
    suggested_.clear();
    if (btnSuggestion->hasFocus()) edSearch->setFocus(Qt::OtherFocusReason);
    btnSuggestion->hide();
}

SearchHelp::SearchHelp(const QString& text, QWidget* parent) : QDialog(parent), text_(new QLabel(text, this)) {
    setWindowTitle(QStringLiteral("Справка по поиску"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    if (QPushButton* close = buttons->button(QDialogButtonBox::Close)) {
        close->setText(QStringLiteral("Закрыть"));
        platform::SetAccessibleName(close, QStringLiteral("Закрыть справку"));
        close->setDefault(true);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SearchBar::ShowHelp() {
    if (!dlgSearchHelp) {
        dlgSearchHelp = new SearchHelp(QString::fromUtf8(QueryHelp()), &window_);
        dlgSearchHelp->setObjectName("dlgSearchHelp");
        dlgSearchHelp->setWindowModality(Qt::NonModal);
        platform::SetAccessibleName(dlgSearchHelp, QStringLiteral("Справка по поиску"));
        // Closed, it hands the keys back to the field it was opened from.
        connect(dlgSearchHelp, &QDialog::finished, this, [this] {
            window_.activateWindow();
            edSearch->setFocus(Qt::OtherFocusReason);
        });
    }
    dlgSearchHelp->show();
    dlgSearchHelp->raise();
    dlgSearchHelp->activateWindow();
}

void SearchBar::EndSearch() {
    searchPause->stop();
    historyPause->stop();
    searching_ = false;
    cardView_.Highlight({}, {});
    lblSearchCount->clear();
    clearNotes();
    platform::Application::Guard([this] { EndCardSearch(cardList_); });
}

void SearchBar::showCount(std::optional<int> count) {
    if (!count)
        lblSearchCount->clear();
    else if (*count == 0)
        lblSearchCount->setText(QStringLiteral("Ничего не найдено"));
    else
        lblSearchCount->setText(QStringLiteral("Найдено: %1").arg(*count));
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnSuggestion && event->type() == QEvent::KeyPress) {
        // Enter on the correction runs it, as Space does.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runSuggestion();
            return true;
        }
    }
    if (watched != edSearch) return QObject::eventFilter(watched, event);
    // F1 in the field is the search's help, before any shortcut of the
    // window's for the key.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            ShowHelp();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            edSearch->clear();
            EndSearch();
            return true;
        }
        // The Down arrow, alone or with Alt, opens the history, as it opens
        // a drop-down list.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Down && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
            ShowHistory();
            return true;
        }
    }
    // A search the pause ran is kept once the field is left.
    if (event->type() == QEvent::FocusOut && historyPause->isActive()) {
        historyPause->stop();
        if (searching_ && edSearch->text() == lastRun_) keepInHistory(lastRun_);
    }
    return QObject::eventFilter(watched, event);
}

void SearchBar::keepInHistory(const QString& query) {
    // The history is a convenience: a store that cannot be written costs
    // only the history, never the search.
    try {
        platform::Registry registry;
        SearchHistory(registry).Add(query.toStdString());
    } catch (const std::exception&) {
    }
}

void SearchBar::fillHistory() {
    mnuHistory->clear();
    std::vector<std::string> queries;
    try {
        platform::Registry registry;
        queries = SearchHistory(registry).List();
    } catch (const std::exception&) {
    }
    for (const std::string& query : queries) {
        const QString text = QString::fromStdString(query);
        // A menu takes '&' for the mark of a key letter.
        QAction* entry = mnuHistory->addAction(QString(text).replace('&', QStringLiteral("&&")));
        connect(entry, &QAction::triggered, this, [this, text] {
            edSearch->setText(text);
            edSearch->setFocus(Qt::PopupFocusReason);
            RunSearch();
            if (searching_ || pending_) keepInHistory(text);
        });
    }
    if (queries.empty()) mnuHistory->addAction(QStringLiteral("История поиска пуста"))->setEnabled(false);
    mnuHistory->addSeparator();
    QAction* clear = mnuHistory->addAction(QStringLiteral("Очистить историю"));
    clear->setObjectName("actClearHistory");
    clear->setEnabled(!queries.empty());
    connect(clear, &QAction::triggered, this, [this] {
        try {
            platform::Registry registry;
            SearchHistory(registry).Clear();
        } catch (const std::exception&) {
        }
        edSearch->setFocus(Qt::PopupFocusReason);
    });
}

void SearchBar::ShowHistory() {
    fillHistory();
    mnuHistory->popup(edSearch->mapToGlobal(QPoint(0, edSearch->height())));
    // The newest query (or the note that there is none) is active, so that
    // Enter runs it and a screen reader reads it at once.
    for (QAction* action : mnuHistory->actions())
        if (!action->isSeparator()) {
            mnuHistory->setActiveAction(action);
            break;
        }
}

}  // namespace search
