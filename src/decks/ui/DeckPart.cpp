/*
 * Ties the open deck to the main window, the deck window, the menu, files and printing. Commands
 * from the menu, the list and the deck window change the deck and then go through changed, which
 * redraws the window, the title and the add hint and emits DeckChanged. Operations that replace
 * the deck ask MaybeSave first. The catalogue starts empty and is read from the database on first
 * need, at which point the deck is rebuilt against it. The deck refers to its catalogue, so the
 * two are always replaced in an order that keeps that reference valid.
 */
#include "decks/ui/DeckPart.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QPushButton>
#include <QTreeWidget>

#include "data/CardData.h"
#include "decks/DeckFile.h"
#include "decks/RecentDecks.h"
#include "decks/ui/DeckPrinter.h"
#include "decks/ui/DeckWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Cp1251.h"
#include "search/ui/SearchBar.h"
#include "platform/Registry.h"
#include "platform/SystemErrorText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace decks::ui {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kDeckFilter = QString::fromUtf8("Колоды (*.txt *.dek);;Все файлы (*)");

// The recent decks live beside the registry store, as UTF-8 paths.
QSettings recentStore() {
    // The folder comes from the registry file's own location, so moving that store moves this list
    // with it.
    const std::filesystem::path file = platform::Registry::DefaultFile().parent_path() / "decks.ini";
    return QSettings(QString::fromStdString(file.string()), QSettings::IniFormat);
}

// Goes through UTF-16, so Cyrillic names do not depend on a narrow encoding.
std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

DeckPart::DeckPart(mainwindow::MainWindow& window) : form1_(window) {
    // The catalogue is read when decks are first used, so a program that
    // builds no deck pays nothing for it at start-up.
    catalog_ = std::make_unique<CardCatalog>();
    // The deck keeps referring to this catalogue object, which therefore has to outlive it.
    deck_ = std::make_unique<Deck>(*catalog_);

    // The switch, after the sort switch.
    chkDeck = new QCheckBox(u("Колода"), &form1_);
    chkDeck->setObjectName("chkDeck");
    chkDeck->setToolTip(u("Окно колоды; Insert в списке карт добавляет карту в колоду"));
    platform::SetAccessibleName(chkDeck, chkDeck->text(), u("Показывает и скрывает окно колоды"));
    form1_.AddToolBarSwitch(chkDeck);

    window_ = new DeckWindow(&form1_, *chkDeck);
    // A second, guarded pointer to the window: the main window is its parent and may destroy it
    // first, and the destructor needs to know.
    windowAlive_ = window_;
    connect(chkDeck, &QCheckBox::toggled, this, [this](bool on) {
        platform::Application::Guard([this, on] {
            // The cards are read before the window appears. Showing through reveal also ends up
            // here, since it only sets the switch.
            if (on) ensureCatalog();
            window_->setVisible(on);
        });
    });
    window_->OnAdd = [this] { AddCurrentCard(); };
    window_->OnPlus = [this](int key) { Plus(key); };
    window_->OnMinus = [this](int key) { Minus(key); };
    window_->OnRowClicked = [this](int key) { ShowCard(key); };
    window_->OnFormatChosen = [this](const QString& name) {
        // A name that matches no known format is ignored and leaves the deck as it was.
        if (const Format* format = FormatNamed(name.toStdString())) ChooseFormat(*format);
    };
    window_->OnTitleEdited = [this](const QString& title) {
        // One line of text: control characters (a pasted line break) go.
        QString clean;
        // Each control character becomes one space, so a pasted "A", line break, "B" turns into "A
        // B".
        for (QChar c : title) clean += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(' ') : c;
        deck_->title = clean.toStdString();
        changed();
    };

    // The menu, after "Карты".
    mnuDeck = new QMenu(u("Колода"), &form1_);
    mnuDeck->setObjectName("mnuDeck");
    // Creates one menu command. The handler is copied into the connection and run inside Guard,
    // like the other slots here. An empty key sequence leaves the command without a shortcut.
    auto item = [this](const char* name, const char* caption, QKeySequence shortcut, auto handler) {
        QAction* a = mnuDeck->addAction(u(caption));
        a->setObjectName(name);
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, [handler] { platform::Application::Guard(handler); });
        return a;
    };
    mnuDeckNew = item("mnuDeckNew", "Новая", {}, [this] { New(); });
    mnuDeckOpen = item("mnuDeckOpen", "Открыть…", {}, [this] { Open(); });
    mnuDeckSave = item("mnuDeckSave", "Сохранить", QKeySequence::Save, [this] { Save(); });
    mnuDeckSaveAs = item("mnuDeckSaveAs", "Сохранить как…", {}, [this] { SaveAs(); });
    mnuDeck->addSeparator();
    mnuDeckPrint = item("mnuDeckPrint", "Печать…", QKeySequence::Print, [this] { Print(); });
    mnuDeckPdf = item("mnuDeckPdf", "Сохранить как PDF…", {}, [this] { SavePdf(); });
    mnuDeckFormPrint = item("mnuDeckFormPrint", "Печать заявки на турнир…", {}, [this] { PrintForm(); });
    mnuDeckFormPdf = item("mnuDeckFormPdf", "Заявка на турнир в PDF…", {}, [this] { SaveFormPdf(); });
    recentSeparator_ = mnuDeck->addSeparator();
    // Needs the separator made just above, because it shows or hides it with the list.
    rebuildRecentMenu();
    form1_.AddMenu(mnuDeck);

    // The dialogs are held as callables, and the commands below call them through prompts, not
    // directly. Each one takes the deck window as its parent when that is visible, otherwise the
    // main window.
    prompts.askSave = [this] {
        QMessageBox box(QMessageBox::Question, u("Колода"),
                        u("Колода «%1» изменена. Сохранить изменения?")
                            .arg(deck_->title.empty() ? u("без названия") : QString::fromStdString(deck_->title)),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_->isVisible() ? static_cast<QWidget*>(window_) : &form1_);
        box.button(QMessageBox::Save)->setText(u("Сохранить"));
        box.button(QMessageBox::Discard)->setText(u("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(u("Отмена"));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save: return SaveAnswer::Save;
        case QMessageBox::Discard: return SaveAnswer::Discard;
        default: return SaveAnswer::Cancel;
        }
    };
    prompts.askDeckFile = [this](bool forSaving) {
        QWidget* parent = window_->isVisible() ? static_cast<QWidget*>(window_) : &form1_;
        if (!forSaving) return QFileDialog::getOpenFileName(parent, u("Открыть колоду"), {}, kDeckFilter);
        // Suggests the current file when there is one, otherwise the deck's title, or "Колода",
        // with ".txt".
        QString suggested = path_;
        if (suggested.isEmpty())
            suggested = (deck_->title.empty() ? u("Колода") : QString::fromStdString(deck_->title)) + ".txt";
        return QFileDialog::getSaveFileName(parent, u("Сохранить колоду"), suggested, kDeckFilter);
    };
    prompts.askPdfFile = [this] {
        // The PDF is offered beside the deck file, with only the last extension replaced:
        // "a.b.txt" suggests "a.b.pdf".
        QString suggested = path_.isEmpty() ? u("Колода.pdf") : QFileInfo(path_).path() + "/" + QFileInfo(path_).completeBaseName() + ".pdf";
        return QFileDialog::getSaveFileName(window_->isVisible() ? static_cast<QWidget*>(window_) : &form1_,
                                            u("Сохранить колоду как PDF"), suggested, u("PDF (*.pdf)"));
    };
    prompts.printDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, window_->isVisible() ? static_cast<QWidget*>(window_) : &form1_);
        dialog.setWindowTitle(u("Печать колоды"));
        return dialog.exec() == QDialog::Accepted;
    };

    form1_.AddCardListKey(Qt::Key_Insert, [this] { AddCurrentCard(); });
    // The add button's hint follows the list's current card.
    connect(&form1_, &mainwindow::MainWindow::CurrentCardChanged, this,
            [this] { platform::Application::Guard([this] { updateAddHint(); }); });
    // Unsaved changes are asked about before the main window closes.
    form1_.AddCloseGuard([alive = QPointer<DeckPart>(this)] { return !alive || alive->MaybeSave(); });

    // Shown directly and not through changed, so construction neither emits DeckChanged nor
    // touches the modified mark.
    window_->ShowDeck(*deck_);
    updateTitle();
}

DeckPart::~DeckPart() {
    // The guarded pointer is null if the main window has already destroyed the deck window, and
    // deleting null does nothing.
    delete windowAlive_.data();
}

// Every replacement or edit of the deck ends here. Loading, saving and starting anew pass false to
// clear the modified mark. The signal goes last, so that listeners find the window and the mark
// already up to date.
void DeckPart::changed(bool modified) {
    modified_ = modified;
    window_->ShowDeck(*deck_);
    updateTitle();
    updateAddHint();
    emit DeckChanged();
}

void DeckPart::updateAddHint() {
    // Only once the cards are read: the hint never reads them itself.
    const std::optional<int> key = catalogLoaded_ ? form1_.CurrentCardKey() : std::nullopt;
    // Without a current card an empty list is passed, which stands for nothing to warn about.
    window_->ShowAddHint(key ? WouldBreak(*deck_, CurrentFormat(), *key) : std::vector<std::string>());
}

void DeckPart::ChooseFormat(const Format& format) {
    // Formats are compared by address. Choosing the format already in effect still goes on when
    // the deck names none, so that the name is written into the deck and counts as a change.
    if (&format == &CurrentFormat() && !deck_->format.empty()) return;
    deck_->format = std::string(format.name);
    changed();
}

// The first call may read the catalogue, and so replace the deck and emit DeckChanged before it
// returns.
std::vector<int> DeckPart::FittingKeys() {
    ensureCatalog();
    return FittingCards(*deck_, CurrentFormat());
}

// Lets the search bar ask for the keys of cards that fit the deck, and tells it to ask again after
// each change. The callback holds a guarded pointer, since the bar may outlive this object; then,
// and for any other field or value, it answers with no set.
void DeckPart::OfferToSearch(search::SearchBar& bar) {
    QPointer<DeckPart> alive(this);
    bar.SetKeySets([alive](const search::QueryField& field,
                           std::string_view value) -> std::optional<std::vector<std::int64_t>> {
        // The one set the deck gives: the field's own name for it.
        if (!alive || field.kind != search::FieldKind::KeySet || !field.values || value != field.values)
            return std::nullopt;
        const std::vector<int> keys = alive->FittingKeys();
        return std::vector<std::int64_t>(keys.begin(), keys.end());
    });
    connect(this, &DeckPart::DeckChanged, &bar, &search::SearchBar::KeySetsChanged);
}

void DeckPart::reveal() {
    if (window_->isVisible()) return;
    // Shown beside the main window without taking the keyboard from it, so
    // that the next Insert in the list still adds a card.
    window_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Setting the switch fires its toggled handler, which shows the window. The attribute is put
    // back afterwards, so that a later click on the switch shows the window in the usual way.
    chkDeck->setChecked(true);
    window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void DeckPart::updateTitle() {
    QString name = deck_->title.empty() ? QString() : QString::fromStdString(deck_->title);
    // The deck's own title wins over the file name. An untitled, modified deck from "elves.txt"
    // gives "Колода — elves.txt*".
    if (name.isEmpty() && !path_.isEmpty()) name = QFileInfo(path_).fileName();
    window_->setWindowTitle(u("Колода") + (name.isEmpty() ? QString() : u(" — ") + name) + (modified_ ? "*" : ""));
}

// ShowError takes CP1251 text, while the messages here are built in UTF-8.
void DeckPart::showError(const std::string& utf8Message) { platform::Application::ShowError(cp1251::fromUtf8(utf8Message)); }

// Returns true when the caller may discard the current deck. A save that fails, or whose file
// dialog is cancelled, counts as a refusal, so the changes stay in memory.
bool DeckPart::MaybeSave() {
    if (!modified_) return true;
    switch (prompts.askSave()) {
    case SaveAnswer::Save: return Save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

bool DeckPart::New() {
    if (!MaybeSave()) return false;
    deck_ = std::make_unique<Deck>(*catalog_);
    // The line-ending style belongs to the file that was open, so a new deck must not inherit it.
    crlf_ = false;
    path_.clear();
    changed(false);
    reveal();
    return true;
}

bool DeckPart::Open() {
    // Asked before the file dialog, so a refusal costs the user no pointless choice of file.
    if (!MaybeSave()) return false;
    const QString path = prompts.askDeckFile(false);
    return !path.isEmpty() && openFile(path);
}

bool DeckPart::OpenFile(const QString& path) { return MaybeSave() && openFile(path); }

// Replaces the deck without asking, so callers go through MaybeSave first. The catalogue has to be
// loaded before the read, because the file's cards are looked up in it. When reading throws
// DeckFileError, the old deck, path and modified mark are all kept.
bool DeckPart::openFile(const QString& path) {
    ensureCatalog();
    try {
        DeckText text = ReadDeckFile(fsPath(path), *catalog_);
        deck_ = std::make_unique<Deck>(std::move(text.deck));
        crlf_ = text.crlf;
    } catch (const DeckFileError& e) {
        showError(e.what());
        return false;
    }
    adoptFile(path);
    reveal();
    return true;
}

// The common end of loading and saving: the file becomes the current one, heads the recent list,
// and the deck counts as unmodified.
void DeckPart::adoptFile(const QString& path) {
    path_ = path;
    rememberRecent(path);
    changed(false);
}

void DeckPart::rememberRecent(const QString& path) {
    std::vector<std::string> recent;
    // Starts from the stored list, not from the menu, and writes the result back whole.
    for (const QString& p : RecentDecks()) recent.push_back(p.toStdString());
    recent = PushRecent(recent, path.toStdString());
    QStringList list;
    for (const std::string& p : recent) list << QString::fromStdString(p);
    setRecent(list);
}

bool DeckPart::Save() {
    if (path_.isEmpty()) return SaveAs();
    return SaveTo(path_);
}

bool DeckPart::SaveAs() {
    const QString path = prompts.askDeckFile(true);
    if (path.isEmpty()) return false;
    return SaveTo(path);
}

bool DeckPart::SaveTo(const QString& path) {
    try {
        // Passes on the line-ending flag taken from the file when it was opened. If writing fails,
        // the path and the modified mark stay as they were, so a failed "save as" does not
        // redirect later saves.
        SaveFileAtomically(fsPath(path), WriteDeck(*deck_, crlf_));
    } catch (const DeckFileError& e) {
        showError(e.what());
        return false;
    }
    adoptFile(path);
    return true;
}

// Works on a copy, so a title borrowed from the file name reaches the paper but never the deck
// itself or its modified mark.
Deck DeckPart::printable() const {
    Deck deck = *deck_;
    if (deck.title.empty() && !path_.isEmpty()) deck.title = QFileInfo(path_).completeBaseName().toStdString();
    return deck;
}

// The document name for the print queue uses the title alone; the file name stands in only inside
// the printed deck.
bool DeckPart::Print() {
    return printOn(deck_->title.empty() ? u("Колода") : QString::fromStdString(deck_->title), PrintDeck);
}

bool DeckPart::SavePdf() {
    const QString path = prompts.askPdfFile();
    return !path.isEmpty() && SavePdfTo(path);
}

bool DeckPart::SavePdfTo(const QString& path) { return writePdf(path, WriteDeckPdf); }

bool DeckPart::PrintForm() { return printOn(u("Заявка отряда"), PrintRegistrationForm); }

bool DeckPart::SaveFormPdf() {
    const QString path = prompts.askPdfFile();
    return !path.isEmpty() && SaveFormPdfTo(path);
}

bool DeckPart::SaveFormPdfTo(const QString& path) { return writePdf(path, WriteRegistrationFormPdf); }

// Shared by the deck list and the form, which differ in the function passed in. Returns false only
// when the dialog is cancelled.
bool DeckPart::printOn(const QString& documentName, void (*print)(const Deck&, QPrinter&)) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!prompts.printDialog(printer)) return false;
    print(printable(), printer);
    return true;
}

bool DeckPart::writePdf(const QString& path, std::error_code (*write)(const Deck&, const QString&)) {
    // A non-zero error code means failure; it is shown to the user and reported as false.
    if (const std::error_code error = write(printable(), path)) {
        showError("Не удалось записать PDF «" + path.toStdString() + "»: " + platform::SystemErrorText(error) + ".");
        return false;
    }
    return true;
}

void DeckPart::AddCurrentCard() {
    // Has to come first, as loading replaces both the deck and the catalogue used below.
    ensureCatalog();
    const std::optional<int> key = form1_.CurrentCardKey();
    if (!key) return;
    const int value = *key;
    // A key the catalogue does not hold is dropped, for instance one whose row was skipped on
    // loading.
    if (!catalog_->ByKey(value)) return;
    deck_->Add(value);
    changed();
    reveal();
    // The row is looked up only after changed has redrawn the list, since a newly added card had
    // no row before.
    if (QTreeWidgetItem* row = window_->RowOf(value)) window_->tvDeck->setCurrentItem(row);
}

void DeckPart::Plus(int key) {
    // Redraws and marks the deck as modified only when Add returns a positive number.
    if (deck_->Add(key) > 0) changed();
}

void DeckPart::Minus(int key) {
    // Without this test, a click for a card not in the deck would mark it as modified.
    if (deck_->Count(key) == 0) return;
    deck_->Remove(key);
    changed();
}

void DeckPart::ShowCard(int key) {
    const CardInfo* card = catalog_->ByKey(key);
    // A key missing from the catalogue is still passed on, with an empty name.
    form1_.ShowCardByKey(key, card ? platform::toQString(card->name) : QString());
}

const CardCatalog& DeckPart::Catalog() {
    ensureCatalog();
    return *catalog_;
}

void DeckPart::ensureCatalog() {
    if (catalogLoaded_) return;
    ReloadCatalog();
}

// Carries the deck over to a freshly read catalogue by writing it as text and reading it back, so
// its cards are matched anew. The reading comes before any member is changed: if it throws, the
// old deck and catalogue remain.
void DeckPart::ReloadCatalog() {
    const std::string text = WriteDeck(*deck_, crlf_);
    auto catalog = std::make_unique<CardCatalog>(LoadCardCatalog(form1_.Database().ADOConnection1));
    DeckText reread = ReadDeck(text, *catalog);
    // The old deck goes before the catalogue it refers to. The new one refers to the object that
    // catalog owns, whose address does not change when the pointer is moved on the next line.
    deck_ = std::make_unique<Deck>(std::move(reread.deck));
    catalog_ = std::move(catalog);
    // Set before changed, whose listeners may call FittingKeys and so ensureCatalog; with the flag
    // still false, that would start another reload.
    catalogLoaded_ = true;
    // Keeps the mark as it was, since rereading the cards is not an edit by the user.
    changed(modified_);
}

QStringList DeckPart::RecentDecks() const {
    QSettings store = recentStore();
    // A missing entry gives an empty list, and a stored list longer than the limit is cut on
    // reading.
    QStringList list = store.value("recent").toStringList();
    while (list.size() > static_cast<int>(kMaxRecentDecks)) list.removeLast();
    return list;
}

void DeckPart::setRecent(const QStringList& recent) {
    QSettings store = recentStore();
    store.setValue("recent", recent);
    store.sync();
    // The menu reads the list back from the store, so this has to follow the write.
    rebuildRecentMenu();
}

void DeckPart::rebuildRecentMenu() {
    for (QAction* a : recentActions_) {
        mnuDeck->removeAction(a);
        // Deleted later, not at once: choosing a recent deck leads here while that very action's
        // handler is still running and still needs its captured path.
        a->deleteLater();
    }
    recentActions_.clear();
    const QStringList recent = RecentDecks();
    recentSeparator_->setVisible(!recent.isEmpty());
    int n = 0;
    for (const QString& path : recent) {
        // The ampersand makes the number a keyboard mnemonic: the first entry reads "&1
        // elves.txt". The full path is kept in the tooltip, as two files may share a name.
        QAction* a = mnuDeck->addAction(QStringLiteral("&%1 %2").arg(++n).arg(QFileInfo(path).fileName()));
        a->setObjectName(QStringLiteral("mnuDeckRecent%1").arg(n));
        a->setToolTip(path);
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            platform::Application::Guard([this, path] {
                // A deck that is gone leaves the list once it has been missed.
                if (!OpenFile(path) && !QFileInfo::exists(path)) {
                    // The opening also fails when the user cancels the save question or the file
                    // cannot be read; an entry whose file still exists stays in the list.
                    QStringList recent = RecentDecks();
                    recent.removeAll(path);
                    setRecent(recent);
                }
            });
        });
        recentActions_ << a;
    }
}

}  // namespace decks::ui
