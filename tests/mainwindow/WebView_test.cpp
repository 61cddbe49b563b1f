// The real browser engine behind the HTML views: the program started on
// the sample database shows the first card's page with its pictures, the
// rules documents render in Russian, a missing page gets a Russian note,
// and "Display Inline Images" set to "no" keeps pictures out.
//
// The test program lies in a folder laid out as the program folder: HTML/
// with the style sheet, the pictures, the rules and the shipped pages.

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "docs/DocumentWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/Cp1251.h"
#include "platform/ProgramFolder.h"

using namespace window_support;

namespace {

QWebEngineView& webView(platform::HtmlView& view) { return dynamic_cast<QWebEngineView&>(*view.Engine().widget()); }

// Waits until the view has loaded `url` and returns its text.
QString loadedText(platform::HtmlView& view, const QUrl& url) {
    QWebEngineView& web = webView(view);
    bool done = false;
    QString text;
    QTest::qWaitFor([&] { return view.LoadedUrl() == url; }, 10000);
    auto fetch = [&] {
        web.page()->toPlainText([&](const QString& t) {
            text = t;
            done = true;
        });
    };
    // The text is asked for until the page has some; a page still loading
    // answers with nothing.
    for (int tries = 0; tries < 100 && text.trimmed().isEmpty(); ++tries) {
        done = false;
        fetch();
        QTest::qWaitFor([&] { return done; }, 2000);
        if (text.trimmed().isEmpty()) QTest::qWait(100);
    }
    return text;
}

// Whether every picture of the page loaded, and how many there are.
QPair<bool, int> pictures(platform::HtmlView& view) {
    bool done = false;
    QVariant result;
    webView(view).page()->runJavaScript(
        "[Array.from(document.images).every(i => i.complete && i.naturalWidth > 0), document.images.length]",
        [&](const QVariant& v) {
            result = v;
            done = true;
        });
    QTest::qWaitFor([&] { return done; }, 5000);
    QVariantList list = result.toList();
    return {list.value(0).toBool(), list.value(1).toInt()};
}

}  // namespace

class WebViewTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;

private slots:
    void initTestCase() {
        static ErrorBoxRecord record;
        errors_ = &record;
        platform::Application::SetErrorBox([](const cp1251::Text&, const cp1251::Text& message) {
            record.messages.push_back(cp1251::toUtf8(message));
        });
        platform::Application::SetTitle("Raldoria");
    }

    void theCardViewAndTheRulesRenderInTheRealEngine() {
        RunningProgram run(RALDORIA_SAMPLE_DB, {.showBeforeStartUp = true});
        mainwindow::Program& program = run.program;
        mainwindow::MainWindow& form = run.window();
        const QString html = QString::fromStdString(platform::programFolder()) + "HTML/";

        // The list stands on its first card by name.
        const QString first = loadedText(*ui(form).HTMLBrowser, QUrl::fromLocalFile(html + "41.htm"));
        QVERIFY2(first.contains(q("Авангард Пепельного легиона")), qPrintable(first));
        QVERIFY2(first.contains(q("Пепельные берега")), qPrintable(first));
        QTRY_COMPARE_WITH_TIMEOUT(pictures(*ui(form).HTMLBrowser).first, true, 10000);
        QVERIFY(pictures(*ui(form).HTMLBrowser).second >= 5);
        QCOMPARE(webView(*ui(form).HTMLBrowser).page()->title().isEmpty(), false);

        // A rules document, Windows-1251 text with tables and pictures.
        ui(form).mnuGameRules->trigger();
        const QString rules = loadedText(program.rulesWindow->View(), QUrl::fromLocalFile(html + "Rules/0_rulesHTML-NEW.htm"));
        QVERIFY2(rules.contains(q("Правила")) || rules.contains(q("правила")), qPrintable(rules.left(400)));
        QVERIFY2(rules.contains(q("Золото")) || rules.contains(q("золот")), qPrintable(rules.left(400)));
        QTRY_COMPARE_WITH_TIMEOUT(pictures(program.rulesWindow->View()).first, true, 10000);
        QVERIFY(errors_->messages.empty());
        form.close();
    }

    void aMissingPageGetsARussianNote() {
        PrivateRegistry registry;
        platform::HtmlView view;
        view.Navigate(u"/nonexistent/HTML/.htm");
        const QString text = loadedText(view, QUrl::fromLocalFile("/nonexistent/HTML/.htm"));
        QVERIFY2(text.contains(q("Страница не найдена")), qPrintable(text));
    }

    void picturesFollowTheInlineImagesSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << "" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("no") << "no" << false;
    }
    void picturesFollowTheInlineImagesSetting() {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        PrivateRegistry registry;
        if (!setting.isEmpty()) registry.setInlineImages(setting.toUtf8().constData());
        platform::HtmlView view;
        const QString page = QString::fromStdString(platform::programFolder()) + "HTML/7.htm";
        view.Navigate(page.toStdU16String());
        loadedText(view, QUrl::fromLocalFile(page));
        QTest::qWait(300);
        auto [allLoaded, count] = pictures(view);
        QVERIFY(count > 0);
        QCOMPARE(allLoaded, shown);
    }
};

QTEST_MAIN(WebViewTest)
#include "WebView_test.moc"
