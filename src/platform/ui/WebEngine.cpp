// The HTML view's engine in the program: Qt WebEngine.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <malloc.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QRegularExpression>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/ui/HtmlView.h"

namespace platform {

namespace {

class WebEngine : public HtmlEngine {
public:
    WebEngine() : view_(makeView()) {}

    void highlight(const QStringList& words, const QStringList& prefixes) override {
        words_ = words;
        prefixes_ = prefixes;
        mark();
    }

    QWidget* widget() override { return view_.get(); }

    void clear() override {
        // A new view in place of the old one.  Destroying the old view's
        // page ends the renderer process that held the document, which
        // loading "about:blank" would keep with much of what it had taken;
        // destroying the view itself also frees what the accessibility of
        // its pages left hanging on it (an object per node of every page it
        // showed, while a screen reader is on), which a new page in the old
        // view would keep.  The new view carries the old one's names; the
        // HTML view puts it in the old one's place.
        auto fresh = makeView();
        fresh->setObjectName(view_->objectName());
        fresh->setAccessibleName(view_->accessibleName());
        fresh->setAccessibleDescription(view_->accessibleDescription());
        fresh->setFocusPolicy(view_->focusPolicy());
        view_ = std::move(fresh);
        marked_ = false;
        // The engine lets go of the old page's objects over the next moments;
        // then the heap gives its free pages back to the system (a catalogue
        // page's leave a few hundred megabytes free in it).
        QTimer::singleShot(1000, qApp, [] { malloc_trim(0); });
    }

    void load(const QUrl& url, bool showImages) override {
        view_->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, showImages);
        if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
            // The engine's own page for a missing file is in English; the
            // reader gets a short Russian note instead.
            view_->setHtml(missingPage(url.toLocalFile(), url.fileName()), url);
            return;
        }
        view_->load(url);
    }

private:
    std::unique_ptr<QWebEngineView> makeView() {
        auto view = std::make_unique<QWebEngineView>();
        QObject::connect(view.get(), &QWebEngineView::loadFinished, view.get(), [this](bool) { mark(); });
        return view;
    }

    // Wraps each matching word of the page's text in <mark>, after taking
    // away the marks made before; the words go in as JSON, never as code.
    void mark() {
        static const QString script = QStringLiteral(R"JS(
(function (words, prefixes) {
  var fold = function (s) { return s.toLowerCase().replace(/\u0451/g, '\u0435').replace(/[\u0300\u0301\u00ad]/g, ''); };
  document.querySelectorAll('mark[data-raldoria]').forEach(function (m) {
    var p = m.parentNode; p.replaceChild(document.createTextNode(m.textContent), m); p.normalize();
  });
  if (!document.body || (!words.length && !prefixes.length)) return 0;
  var known = {}; words.forEach(function (w) { known[w] = true; });
  var re = /[0-9A-Za-z\u00c0-\u024f\u0386-\u03ff\u0400-\u04ff\u0300\u0301\u00ad]+/g;
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, null);
  var nodes = []; while (walker.nextNode()) nodes.push(walker.currentNode);
  var count = 0;
  nodes.forEach(function (node) {
    var parent = node.parentNode;
    if (!parent || parent.nodeName === 'SCRIPT' || parent.nodeName === 'STYLE') return;
    var text = node.nodeValue, m, last = 0, frag = null;
    re.lastIndex = 0;
    while ((m = re.exec(text))) {
      var w = fold(m[0]), hit = known[w] === true;
      for (var i = 0; !hit && i < prefixes.length; ++i) hit = w.indexOf(prefixes[i]) === 0;
      if (!hit) continue;
      if (!frag) frag = document.createDocumentFragment();
      frag.appendChild(document.createTextNode(text.slice(last, m.index)));
      var mark = document.createElement('mark');
      mark.setAttribute('data-raldoria', '');
      mark.style.background = '#ffe066';
      mark.textContent = m[0];
      frag.appendChild(mark);
      last = m.index + m[0].length; ++count;
    }
    if (frag) { frag.appendChild(document.createTextNode(text.slice(last))); parent.replaceChild(frag, node); }
  });
  var first = document.querySelector('mark[data-raldoria]');
  if (first) first.scrollIntoView({block: 'center'});
  return count;
})(%1, %2);
)JS");
        if (words_.isEmpty() && prefixes_.isEmpty() && !marked_) return;
        marked_ = !words_.isEmpty() || !prefixes_.isEmpty();
        auto json = [](const QStringList& list) {
            return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
        };
        view_->page()->runJavaScript(script.arg(json(words_), json(prefixes_)));
    }

    static QString missingPage(const QString& path, const QString& name) {
        // A card's page is named by its key; those the program writes itself.
        static const QRegularExpression cardPage(QStringLiteral("^-?[0-9]*\\.htm$"));
        const QString hint = cardPage.match(name).hasMatch()
                                 ? QStringLiteral("<p>Страницы карт пишет команда «База» → «Генерация карт».</p>")
                                 : QString();
        return QStringLiteral(
                   "<html><head><meta charset=\"utf-8\"></head>"
                   "<body style=\"background:#f6ecd4;color:#3b2a14;font-family:serif;margin:2em\">"
                   "<h3>Страница не найдена</h3><p>Файла <code>%1</code> нет.</p>%2</body></html>")
            .arg(path.toHtmlEscaped(), hint);
    }

    std::unique_ptr<QWebEngineView> view_;
    QStringList words_, prefixes_;
    bool marked_ = false;
};

}  // namespace

std::unique_ptr<HtmlEngine> MakeWebEngine() { return std::make_unique<WebEngine>(); }

}  // namespace platform
