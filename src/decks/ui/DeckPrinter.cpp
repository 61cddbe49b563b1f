/*
 * Turns a deck into printed pages: the deck report with its two chart pictures, or the squad
 * registration form. Both are HTML laid out by a QTextDocument and printed on a QPrinter the
 * caller supplies. The PDF variants set up a printer of their own in writePdf and hand it to the
 * same print functions, so paper and PDF share one layout. The charts are drawn off screen first
 * and reach the report as named resources of the document.
 */
#include "decks/ui/DeckPrinter.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "decks/DeckReport.h"
#include "decks/DeckRules.h"
#include "decks/RegistrationForm.h"
#include "decks/ui/DeckCharts.h"

namespace decks::ui {

namespace {

// The chart is laid out in a scene of its own, never shown, and drawn
// into the picture.
template <class Fill>
QImage chartImage(const DeckStats& stats, QSize size, Fill fill) {
    // The scene takes ownership of the chart on addItem, so both go away together when the
    // function returns.
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    fill(*chart, stats);
    // The chart lays itself out on posted events.
    QCoreApplication::sendPostedEvents();
    // A new QImage holds uninitialised pixels, hence the white fill before anything is painted.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Target and source are the same rectangle, so the chart is drawn at scale 1 without
    // stretching.
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Each name is used twice, as the resource's URL and as the picture's source given to the HTML;
// the two must match or the page loses its chart.
const QString kCurve = QStringLiteral("deck-cost-curve.png");
const QString kElements = QStringLiteral("deck-elements.png");

}  // namespace

QImage CostChartImage(const DeckStats& stats, QSize size) { return chartImage(stats, size, FillCostChart); }

QImage ElementChartImage(const DeckStats& stats, QSize size) { return chartImage(stats, size, FillElementChart); }

void BuildDeckDocument(const Deck& deck, QTextDocument& document) {
    const DeckStats stats = deck.Stats();
    document.addResource(QTextDocument::ImageResource, QUrl(kCurve), CostChartImage(stats));
    document.addResource(QTextDocument::ImageResource, QUrl(kElements), ElementChartImage(stats));
    document.setHtml(QString::fromStdString(
        DeckReportHtml(deck, kCurve.toStdString(), kElements.toStdString(), ElementColours(stats))));
}

void PrintDeck(const Deck& deck, QPrinter& printer) {
    QTextDocument document;
    BuildDeckDocument(deck, document);
    document.print(&printer);
}

namespace {

// A PDF file of A4 pages printed by `print`.
template <class Print>
std::error_code writePdf(const QString& path, const QString& title, Print print) {
    {
        // QPrinter says nothing when it cannot write its file; try first,
        // for the system's reason.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        // errno is read at once, before another call can overwrite it.
        if (fd < 0) return std::error_code(errno, std::generic_category());
        ::close(fd);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title);
    print(printer);
    // A file the open above has just created is empty, so zero bytes after printing means no page
    // reached it. QFile also gives 0 for a file that does not exist.
    if (QFile(path).size() == 0) return std::make_error_code(std::errc::io_error);
    return {};
}

}  // namespace

std::error_code WriteDeckPdf(const Deck& deck, const QString& path) {
    // Capturing the deck by reference is enough, because writePdf runs the lambda before it
    // returns.
    return writePdf(path, QString::fromStdString(deck.title), [&deck](QPrinter& printer) { PrintDeck(deck, printer); });
}

void PrintRegistrationForm(const Deck& deck, QPrinter& printer) {
    QTextDocument document;
    document.setHtml(QString::fromStdString(RegistrationFormHtml(deck, FormatOf(deck))));
    document.print(&printer);
}

std::error_code WriteRegistrationFormPdf(const Deck& deck, const QString& path) {
    return writePdf(path, QStringLiteral("Заявка отряда"),
                    [&deck](QPrinter& printer) { PrintRegistrationForm(deck, printer); });
}

}  // namespace decks::ui
