// The HTML view's engine in the program: Qt WebEngine.

#include <QFileInfo>
#include <QRegularExpression>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "HtmlView.h"

namespace platform {

namespace {

class WebEngine : public HtmlEngine {
public:
    WebEngine() : view_(std::make_unique<QWebEngineView>()) {}

    QWidget* widget() override { return view_.get(); }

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
};

}  // namespace

std::unique_ptr<HtmlEngine> MakeWebEngine() { return std::make_unique<WebEngine>(); }

}  // namespace platform
