// The catalogue window with the real browser engine, on the sample
// database in a program folder laid out as shipped: a catalogue shown in
// parts renders each part with the style sheet and the pictures of the
// catalogue's folder, going to another part or closing the window ends the
// renderer process that held the page, and the window shows the catalogue
// again afterwards.

#include <signal.h>

#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cerrno>
#include <filesystem>

#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "docs/CatalogueWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/QtText.h"

using namespace window_support;
namespace fs = std::filesystem;

namespace {

QWebEngineView& webView(platform::HtmlView& view) { return dynamic_cast<QWebEngineView&>(*view.Engine().widget()); }

QVariant evaluate(platform::HtmlView& view, const QString& script) {
    bool done = false;
    QVariant result;
    webView(view).page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done; }, 5000);
    return result;
}

// Waits until the view has loaded `url` and its document is complete, and
// returns the text of its body.
QString loadedText(platform::HtmlView& view, const QUrl& url) {
    (void)QTest::qWaitFor([&] { return view.LoadedUrl() == url && webView(view).url() == url; }, 10000);
    (void)QTest::qWaitFor([&] { return evaluate(view, "document.readyState").toString() == "complete"; }, 20000);
    return evaluate(view, "document.body ? document.body.innerText : ''").toString();
}

// Whether every picture of the page loaded, and how many there are.
QPair<bool, int> pictures(platform::HtmlView& view) {
    const QVariantList list =
        evaluate(view, "[Array.from(document.images).every(i => i.complete && i.naturalWidth > 0), document.images.length]")
            .toList();
    return {list.value(0).toBool(), list.value(1).toInt()};
}

bool processEnded(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

class CatalogueViewTest : public QObject {
    Q_OBJECT

private:
    std::vector<std::string> errors_;

private slots:
    void initTestCase() {
        platform::Application::SetErrorBox([this](const cp1251::Text&, const cp1251::Text& message) {
            errors_.push_back(cp1251::toUtf8(message));
        });
        platform::Application::SetTitle("Raldoria");
    }

    void partsRenderWithTheirPicturesAndClosingEndsTheRenderer() {
        testing_support::TempDir dir;
        fs::copy(fs::path(RALDORIA_SOURCE_DIR) / "app" / "HTML", dir.path() / "HTML", fs::copy_options::recursive);
        RunningProgram run(RALDORIA_SAMPLE_DB, {.showBeforeStartUp = true});
        mainwindow::Program& program = run.program;
        mainwindow::MainWindow& form = run.window();
        MainWindowTestAccess::appDir(form) = dir.path().string() + "/";
        docs::CatalogueWindow& window = *program.catalogueWindow;
        window.PartBytes = 64 * 1024;
        ui(form).mnuFull->trigger();
        QVERIFY(errors_.empty());
        QVERIFY(window.PartCount() >= 2);

        // The first part: its first card is the list's first, drawn with the
        // catalogue's style sheet and pictures.
        const QString first = loadedText(window.CatalogBrowser, QUrl::fromLocalFile(platform::pathToQString(window.PartFile())));
        QVERIFY2(first.contains(q("Авангард Пепельного легиона")), qPrintable(first.left(400)));
        QTRY_COMPARE_WITH_TIMEOUT(pictures(window.CatalogBrowser).first, true, 10000);
        QVERIFY(pictures(window.CatalogBrowser).second > 20);
        QVERIFY(evaluate(window.CatalogBrowser, "document.styleSheets.length ? document.styleSheets[0].cssRules.length : 0")
                    .toInt() > 0);

        // The next part: other cards, drawn the same way, by a renderer of
        // its own: the first part's renderer has ended.
        const qint64 firstRenderer = webView(window.CatalogBrowser).page()->renderProcessPid();
        QVERIFY(firstRenderer > 0);
        webView(window.CatalogBrowser).setAccessibleName(q("Каталог"));
        QTest::mouseClick(window.btNextPart, Qt::LeftButton);
        QCOMPARE(window.CurrentPart(), 1);
        const QString second = loadedText(window.CatalogBrowser, QUrl::fromLocalFile(platform::pathToQString(window.PartFile())));
        QVERIFY(!second.trimmed().isEmpty());
        QVERIFY(!second.contains(q("Авангард Пепельного легиона")));
        QTRY_COMPARE_WITH_TIMEOUT(pictures(window.CatalogBrowser).first, true, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(firstRenderer), 15000);

        // The catalogue's renderer is its own, not the card view's; closing
        // the window ends it.  The view is then a new one, with no page, in
        // the old one's place and with its name.
        const qint64 renderer = webView(window.CatalogBrowser).page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QVERIFY(renderer != firstRenderer);
        QVERIFY(renderer != webView(*ui(form).HTMLBrowser).page()->renderProcessPid());
        window.close();
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(renderer), 15000);
        QWebEngineView& emptied = webView(window.CatalogBrowser);
        QVERIFY(emptied.url().isEmpty());
        QCOMPARE(emptied.accessibleName(), q("Каталог"));
        QCOMPARE(emptied.parentWidget(), &window.CatalogBrowser);
        QVERIFY(!processEnded(webView(*ui(form).HTMLBrowser).page()->renderProcessPid()));

        // Shown again by its command, in the new view.
        ui(form).mnuFull->trigger();
        const QString again = loadedText(window.CatalogBrowser, QUrl::fromLocalFile(platform::pathToQString(window.PartFile())));
        QVERIFY2(again.contains(q("Авангард Пепельного легиона")), qPrintable(again.left(400)));
        QVERIFY(errors_.empty());
        form.close();
    }
};

QTEST_MAIN(CatalogueViewTest)
#include "CatalogueView_test.moc"
