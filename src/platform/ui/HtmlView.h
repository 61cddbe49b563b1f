#pragma once
// The HTML view: a widget that shows one web page, navigated by the path
// of a local file.
//
// Navigate returns at once and the page loads afterwards, also while the
// view's window is hidden.  Calls that come faster than pages load are
// coalesced: each call replaces the one before, so a walk over thousands
// of cards loads only the last page.  Relative references in a page
// resolve against the page's own folder.  Whether pictures are shown
// follows the registry value "Display Inline Images" of the view's key
// ("no" hides them), read when a page starts to load.
//
// The engine that renders is a seam: the program uses Qt WebEngine, tests
// may put a recorder in its place.

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QTimer;

namespace platform {

class HtmlEngine {
public:
    virtual ~HtmlEngine() = default;
    // The widget that shows the page; the view takes it into its layout.
    virtual QWidget* widget() = 0;
    // Starts loading `url`, replacing the page shown.
    virtual void load(const QUrl& url, bool showImages) = 0;
    // Marks, on the page shown and on every page loaded afterwards, the
    // words whose folded form (lower case, "ё" as "е") is one of `words` or
    // begins with one of `prefixes`; empty lists take the marks away.  The
    // page's file is never touched.  An engine that cannot mark ignores it.
    virtual void highlight(const QStringList& words, const QStringList& prefixes) {
        (void)words;
        (void)prefixes;
    }
    // Shows an empty page and lets go of everything the pages shown before
    // held; it may put a new widget in place of the old one (the old one is
    // then destroyed), which the view takes into its layout.  An engine
    // without more to let go of just loads "about:blank".
    virtual void clear() { load(QUrl(QStringLiteral("about:blank")), false); }
};

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // Asks the view to show the file at `path` (UTF-16; a relative path is
    // taken from the current folder).
    void Navigate(std::u16string_view path);

    // Empties the view: the engine shows an empty page and gives back the
    // memory of the pages it showed (HtmlEngine::clear); a navigation asked
    // for and not yet handed to the engine is dropped.  RequestedUrl and
    // LoadedUrl are then empty.  The engine's widget may be a new one
    // afterwards; it keeps the focus when the old one had it.
    void Clear();

    // Marks words on the pages shown from now on (see HtmlEngine::highlight);
    // navigation is not affected.
    void Highlight(const QStringList& words, const QStringList& prefixes);
    const QStringList& HighlightedWords() const { return highlightWords_; }
    const QStringList& HighlightedPrefixes() const { return highlightPrefixes_; }

    // The page last asked for, and the page last handed to the engine.
    const QUrl& RequestedUrl() const;
    const QUrl& LoadedUrl() const { return loaded_; }
    HtmlEngine& Engine() const { return *engine_; }

    // Makes the engine of every view created afterwards; an empty function
    // restores Qt WebEngine.
    using EngineFactory = std::function<std::unique_ptr<HtmlEngine>()>;
    static void SetEngineFactory(EngineFactory factory);

    // Whether the registry lets pages show pictures.
    static bool InlineImagesShown();

signals:
    // Raised by every Navigate call, before it returns.
    void navigateRequested(const QUrl& url);
    // Raised when a page is handed to the engine.
    void loadStarted(const QUrl& url);

private:
    void loadRequested();

    std::unique_ptr<HtmlEngine> engine_;
    QTimer* loadTimer_;
    std::u16string requestedPath_;
    mutable QUrl requested_;  // made from the path when first asked for
    mutable bool requestedValid_ = true;
    QUrl loaded_;
    QStringList highlightWords_, highlightPrefixes_;
};

// The engine of the program: Qt WebEngine.
std::unique_ptr<HtmlEngine> MakeWebEngine();

}  // namespace platform
