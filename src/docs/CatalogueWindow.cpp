#include "docs/CatalogueWindow.h"

#include <signal.h>
#include <cerrno>
#include <unistd.h>

#include <QAccessible>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QShortcut>
#include <QUrl>

#include "platform/FilePath.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace docs {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// 30000 -> "30 000", as Russian writes numbers.
QString number(int n) { return QLocale(QLocale::Russian).toString(n); }

const QString kFolderPrefix = QStringLiteral("raldoria-catalogue-");

// The folder for temporary files: $TMPDIR, else /tmp.  (QDir::tempPath
// answers nothing for a TMPDIR that does not exist, which would put the
// parts in the current folder.)
QString temporaryFolder() {
    const QString set = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(set.isEmpty() ? QStringLiteral("/tmp") : set);
}

// Part folders of programs that have ended without removing theirs (killed,
// or crashed): "raldoria-catalogue-<pid>-XXXXXX" whose process is gone.
void removeLeftFolders() {
    const QDir temp(temporaryFolder());
    for (const QString& name : temp.entryList({kFolderPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 pid = name.mid(kFolderPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == ::getpid()) continue;
        // A process of another user answers EPERM: it is alive.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        QDir(temp.filePath(name)).removeRecursively();
    }
}

// A card's name as the catalogue holds it (HTML) as plain text, cut to 40
// characters.
QString plainName(const cp1251::Text& html) {
    QString name = platform::toQString(html);
    if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('&')))
        name = QTextDocumentFragment::fromHtml(name).toPlainText();
    name = name.simplified();
    return name.size() > 40 ? name.left(39) + QChar(0x2026) : name;
}

// "Карты 1–714: Арабор … Аравик-искра"
QString partTitle(const docs::CatalogueParts::Part& part) {
    QString title = u("Карты %1–%2").arg(number(part.firstCard + 1), number(part.firstCard + part.cards));
    const QString first = plainName(part.firstName), last = plainName(part.lastName);
    if (first.isEmpty()) return title;
    title += u(": ") + first;
    if (part.cards > 1 && !last.isEmpty()) title += u(" … ") + last;
    return title;
}

}  // namespace

CatalogueWindow::CatalogueWindow()
    : DocumentWindow(cp1251::ru("Каталог")),
      CatalogBrowser(View()),
      barParts(new QWidget(this)),
      btPreviousPart(new QPushButton(u("◀ Предыдущие"), barParts)),
      cbPart(new QComboBox(barParts)),
      btNextPart(new QPushButton(u("Следующие ▶"), barParts)),
      lblParts(new QLabel(barParts)) {
    barParts->setObjectName(QStringLiteral("barParts"));
    btPreviousPart->setObjectName(QStringLiteral("btPreviousPart"));
    cbPart->setObjectName(QStringLiteral("cbPart"));
    btNextPart->setObjectName(QStringLiteral("btNextPart"));
    lblParts->setObjectName(QStringLiteral("lblParts"));
    btPreviousPart->setAccessibleName(u("Предыдущая часть каталога"));
    btPreviousPart->setToolTip(u("Предыдущая часть каталога (Ctrl+PgUp)"));
    btNextPart->setAccessibleName(u("Следующая часть каталога"));
    btNextPart->setToolTip(u("Следующая часть каталога (Ctrl+PgDown)"));
    cbPart->setAccessibleName(u("Часть каталога"));
    // The list takes the bar's free width; its entries show whole when it
    // opens.  The bar never makes the window wider than it was made.
    cbPart->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbPart->setMinimumContentsLength(24);
    cbPart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(barParts);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(btPreviousPart);
    row->addWidget(cbPart, 1);
    row->addWidget(btNextPart);
    row->addSpacing(12);
    row->addWidget(lblParts);
    // The bar as high as its buttons; the page takes the rest.
    barParts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout()->setSpacing(0);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, barParts);
    barParts->hide();
    setTabOrder(btPreviousPart, cbPart);
    setTabOrder(cbPart, btNextPart);
    setTabOrder(btNextPart, &CatalogBrowser);

    auto go = [this](int step) {
        platform::Application::Guard([&] { ShowPart(current_ + step); });
    };
    connect(btPreviousPart, &QPushButton::clicked, this, [go] { go(-1); });
    connect(btNextPart, &QPushButton::clicked, this, [go] { go(+1); });
    connect(cbPart, &QComboBox::activated, this, [this](int index) {
        platform::Application::Guard([&] { ShowPart(index); });
    });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(previous, &QShortcut::activated, this, [go] { go(-1); });
    connect(next, &QShortcut::activated, this, [go] { go(+1); });
}

CatalogueWindow::~CatalogueWindow() = default;

std::uint64_t CatalogueWindow::PartSize() const {
    if (PartBytes > 0) return PartBytes;
    return QAccessible::isActive() ? kPartBytesForScreenReaders : kPartBytes;
}

int CatalogueWindow::PartCount() const { return parts_ ? static_cast<int>(parts_->Parts().size()) : 0; }

void CatalogueWindow::ShowCatalogue(const std::filesystem::path& path) {
    auto parts = std::make_unique<docs::CatalogueParts>(docs::CatalogueParts::Cut(path, PartSize()));
    if (parts->Parts().empty()) {
        dropParts();
        barParts->hide();
        letGoOfPage();
        ShowDocument(path);
        return;
    }
    // The first part is written before anything changes, so that a folder
    // or a file that cannot be written leaves the window as it was.
    removeLeftFolders();
    auto folder = std::make_unique<QTemporaryDir>(
        QDir(temporaryFolder()).filePath(kFolderPrefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!folder->isValid())
        throw docs::CatalogueError(cp1251::ru("Не удалось создать временную папку для частей каталога в ") +
                                   platform::ShownPath(platform::pathFromQString(temporaryFolder())));
    std::swap(parts_, parts);
    std::swap(folder_, folder);
    const std::filesystem::path previousFile = partFile_;
    try {
        writePart(0);
    } catch (...) {
        std::swap(parts_, parts);
        std::swap(folder_, folder);
        partFile_ = previousFile;
        throw;
    }
    current_ = 0;
    {
        QSignalBlocker block(cbPart);
        cbPart->clear();  // filled anew for these parts
    }
    showParts();
    letGoOfPage();
    ShowDocument(partFile_);
}

void CatalogueWindow::ShowPart(int index) {
    if (!parts_ || index < 0 || index >= PartCount() || index == current_) return;
    const int before = current_;
    try {
        writePart(index);
    } catch (...) {
        QSignalBlocker block(cbPart);
        cbPart->setCurrentIndex(before);
        throw;
    }
    current_ = index;
    showParts();
    letGoOfPage();
    CatalogBrowser.Navigate(platform::filePathToUtf16(partFile_));
}

void CatalogueWindow::letGoOfPage() {
    // The page shown is let go before the next is loaded: a view that goes
    // from page to page keeps much of what each page took, so that reading
    // part after part would take as much as the whole catalogue.
    if (!CatalogBrowser.LoadedUrl().isEmpty()) CatalogBrowser.Clear();
}

void CatalogueWindow::writePart(int index) {
    // One part's file at a time: the one shown before is removed once the
    // next is written.
    const QString file = folder_->filePath(QStringLiteral("catalog-%1.htm").arg(index + 1));
    const QString folder = QFileInfo(platform::pathToQString(parts_->Path())).absolutePath();
    const std::string base = QUrl::fromLocalFile(folder + QLatin1Char('/')).toEncoded().toStdString();
    const std::filesystem::path written = platform::pathFromQString(file);
    parts_->WritePart(static_cast<size_t>(index), written, base);
    if (!partFile_.empty() && partFile_ != written) QFile::remove(platform::pathToQString(partFile_));
    partFile_ = written;
}

void CatalogueWindow::showParts() {
    QSignalBlocker block(cbPart);
    if (cbPart->count() == 0)
        for (const docs::CatalogueParts::Part& part : parts_->Parts())
            cbPart->addItem(partTitle(part));
    cbPart->setCurrentIndex(current_);
    btPreviousPart->setEnabled(current_ > 0);
    btNextPart->setEnabled(current_ + 1 < PartCount());
    lblParts->setText(u("Часть %1 из %2. Всего карт: %3").arg(number(current_ + 1), number(PartCount()), number(parts_->Cards())));
    barParts->show();
}

void CatalogueWindow::dropParts() {
    parts_.reset();
    folder_.reset();  // removes the folder with the part's file
    partFile_.clear();
    current_ = -1;
    QSignalBlocker block(cbPart);
    cbPart->clear();
}

void CatalogueWindow::closeEvent(QCloseEvent* event) {
    DocumentWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    CatalogBrowser.Clear();
    dropParts();
    barParts->hide();
}

}  // namespace docs
