#include "mainwindow/MainWindow.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "data/CardData.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/Program.h"
#include "pages/CardHtml.h"
#include "pages/CardPages.h"
#include "platform/Cp1251.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/VersionInfo.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScreenFit.h"

namespace mainwindow {

using cp1251::ru;
using platform::toQString;

template <class Handler>
auto MainWindow::guarded(Handler handler) {
    return [this, handler] { platform::Application::Guard([this, handler] { (this->*handler)(); }); };
}

MainWindow::MainWindow(Program& program) : program_(program) {
    setObjectName("Form1");
    setWindowTitle(toQString(ru("Энциклопедия Ралдора")));

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->toggleViewAction()->setVisible(false);
    chkFilter = new QCheckBox(toQString(ru("Фильтры")), ToolBar1);
    chkFilter->setObjectName("chkFilter");
    chkSort = new QCheckBox(toQString(ru("Сортировка")), ToolBar1);
    chkSort->setObjectName("chkSort");
    edFind = new QLineEdit(ToolBar1);
    edFind->setObjectName("edFind");
    edFind->setPlaceholderText(toQString(ru("Найти карту")));
    edFind->setClearButtonEnabled(false);
    edFind->setFixedWidth(220);
    ToolBar1->addWidget(chkFilter);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(chkSort);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(edFind);
    auto* spacer = new QWidget(ToolBar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    lblLayout = new QLabel(ToolBar1);
    lblLayout->setObjectName("lblLayout");
    lblLayout->setContentsMargins(6, 0, 8, 0);
    lblLayout->setToolTip(toQString(ru("Раскладка для поиска карты; Alt+Shift переключает")));
    ToolBar1->addWidget(lblLayout);

    auto* client = new QWidget(this);
    auto* layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    DBGrid1 = new platform::DBGrid(client);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setFixedWidth(290);
    HTMLBrowser = new platform::HtmlView(client);
    HTMLBrowser->setObjectName("HTMLBrowser");
    layout->addWidget(DBGrid1);
    layout->addWidget(HTMLBrowser, 1);
    setCentralWidget(client);
    // The grid comes first, so it holds the focus when the window opens.
    DBGrid1->setFocus();

    // Menus and items carry their names, so that tests find them.
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(toQString(ru(caption)));
        m->setObjectName(name);
        return m;
    };
    auto item = [](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(toQString(ru(caption)));
        a->setObjectName(name);
        return a;
    };
    mnuFile = menu("mnuFile", "Файл");
    mnuExit = item(mnuFile, "mnuExit", "Выход");
    mnuCard = menu("mnuCard", "Карты");
    mnuFull = item(mnuCard, "mnuFull", "Полный каталог");
    mnuFAQ = item(mnuCard, "mnuFAQ", "ЧАВО");
    mnuRules = menu("mnuRules", "Правила");
    mnuGameRules = item(mnuRules, "N0506041", "Игровые правила 05.06.04");
    mnuExpandedRules = item(mnuRules, "N1112041", "Игровые правила 11.12.04");
    mnuTournamentRules = item(mnuRules, "N2", "Турнирные правила");
    mnuDatabase = menu("N1", "База");
    mnuGenerate = item(mnuDatabase, "mnuGenerate", "Генерация карт");

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(&MainWindow::Timer1Timer));
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, guarded(&MainWindow::Timer2Timer));
    // A change of a switch made by the program runs its handler as a click
    // does, so that switch and window always end in step.
    connect(chkFilter, &QCheckBox::toggled, this, guarded(&MainWindow::chkFilterClick));
    connect(chkSort, &QCheckBox::toggled, this, guarded(&MainWindow::chkSortClick));
    connect(mnuExit, &QAction::triggered, this, guarded(&MainWindow::mnuExitClick));
    connect(mnuGameRules, &QAction::triggered, this, guarded(&MainWindow::mnuGameRulesClick));
    connect(mnuExpandedRules, &QAction::triggered, this, guarded(&MainWindow::mnuExpandedRulesClick));
    connect(mnuTournamentRules, &QAction::triggered, this, guarded(&MainWindow::mnuTournamentRulesClick));
    connect(mnuFull, &QAction::triggered, this, guarded(&MainWindow::mnuFullClick));
    connect(mnuFAQ, &QAction::triggered, this, guarded(&MainWindow::mnuFAQClick));
    connect(mnuGenerate, &QAction::triggered, this, guarded(&MainWindow::mnuGenerateClick));
    DBGrid1->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { DBGrid1MouseUp(); };
    DBGrid1->OnKeyPress = [this](char& key) { DBGrid1KeyPress(key); };
    DBGrid1->installEventFilter(this);
    edFind->installEventFilter(this);
    // The program types Russian from the start, whatever the system layout.
    Keyboard.SetRussian(true);
    showLayout();

    nameControls();
    orderTabs();
    menuLetters_ = platform::AddMenuLetters(*this);
    // The card view's page takes its place in the Tab order once the
    // engine has made it.
    QTimer::singleShot(0, this, [this] { orderTabs(); });

    resize(1100, 760);
}

MainWindow::~MainWindow() {
    if (subscription_ >= 0) Database().ADOGlobal.Unsubscribe(subscription_);
}

void MainWindow::AttachDataModule(data::CardData& dataModule) {
    cards_ = std::make_unique<data::CardList>(dataModule);
    DBGrid1->SetDataSource(dataModule.DSGlobal, {{"card_name", toQString(ru("Название карты"))}});
    // The list opened while the data module was created, before appDir is
    // known; the view shows its first page after the deferred start-up.
    dataModule.DSGlobal.OnDataChange = [this] { DSGlobalDataChange(); };
    subscription_ = dataModule.ADOGlobal.Subscribe([this](db::DataEvent) { currentCardMoved(); });
    currentCardMoved();
}

data::CardData& MainWindow::Database() const { return *program_.cardData; }

void MainWindow::StartUpNow() { Timer1Timer(); }

std::string MainWindow::BuildCardHtml() { return pages::BuildCardHtml(*program_.cardData); }

void MainWindow::DSGlobalDataChange() {
    HTMLBrowser->Navigate(platform::filePathToUtf16(pages::CardPagePath(PagesFolder(), program_.cardData->ADOGlobal)));
}

void MainWindow::Timer1Timer() {
    Timer1->stop();
    try {
        StartUp();
    } catch (...) {
        // The card list opened with the data module; a start-up that stops
        // on its way still shows that list's current card, then its error.
        ShowCardAfterFailedStart();
        throw;
    }
}

void MainWindow::ShowCardAfterFailedStart() {
    db::Query& list = program_.cardData->ADOGlobal;
    if (!list.Active()) return;
    // The database's own pages folder where it has one, else the program
    // folder's HTML/, found here since appDir may not be set yet.
    const std::string folder =
        !pagesFolder_.empty() ? pagesFolder_
                        : pages::HtmlFolder(appDir.empty() ? cp1251::fromFileName(platform::programFolder()) : appDir);
    HTMLBrowser->Navigate(platform::filePathToUtf16(pages::CardPagePath(folder, list)));
}

void MainWindow::StartUp() {
    platform::FixedFileInfo version = platform::ProductVersion();

    const std::string label = Database().EditionLabel();
    setWindowTitle(toQString(ru("Энциклопедия Ралдора ") + std::to_string(version.dwProductVersionMS >> 16) + "." +
                             std::to_string(version.dwProductVersionMS & 0xFFFF) + "." +
                             std::to_string(version.dwProductVersionLS >> 16) + ru(". База: ") + label));
    edFind->clear();

    appDir = cp1251::fromFileName(platform::programFolder());

    // The store only keeps the browser's setting: one that cannot be read
    // or written (a read-only file, a full disk) is said once, and the
    // start-up goes on to compose the list.  The setting is then not
    // forced, so the close leaves the store alone.
    // Copies of the program that run at once share the forcing: the store
    // keeps the value as it was before the first of them forced it.
    platform::Application::Guard([this] {
        platform::Registry registry;
        registry.OpenKey(platform::kBrowserMainKey, false);
        const std::optional<std::string> original = registry.ForceString(platform::kDisplayInlineImages, "yes");
        savedInlineImages = original.value_or("");
        inlineImagesExisted_ = original.has_value();
        inlineImagesForced_ = true;
        registry.CloseKey();
    });

    Cards().ComposeInitialList();
}

void MainWindow::FormClose() {
    // A setting the start-up never forced is left as it is.  The last
    // running copy of the program to close puts back the value as it was
    // before the first forced it (one that was absent is removed again), so
    // the store ends as it began; an earlier one only leaves the forcing.
    if (!inlineImagesForced_) return;
    platform::Registry registry;
    registry.OpenKey(platform::kBrowserMainKey, false);
    registry.ReleaseString(platform::kDisplayInlineImages);
    inlineImagesForced_ = false;
    registry.CloseKey();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Its usual size is larger than a small screen (or one at 150 %) has
    // room for; a show by the window system itself is left to it.
    if (!event->spontaneous() && !isMaximized() && !isFullScreen()) platform::FitToScreen(*this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    for (const auto& mayClose : closeGuards_) {
        bool close = true;
        platform::Application::Guard([&] { close = mayClose(); });
        if (!close) {
            event->ignore();
            return;
        }
    }
    platform::Application::Guard([this] { FormClose(); });
    // The window closes whatever the close handler met.
    event->accept();
}

// The filter and sort windows change the card list, which the deferred
// start-up composes first; shown before its tick, they wait for it.
void MainWindow::chkFilterClick() {
    EnsureStarted();
    program_.filterWindow->setVisible(chkFilter->isChecked());
}

void MainWindow::chkSortClick() {
    EnsureStarted();
    program_.sortWindow->setVisible(chkSort->isChecked());
}

void MainWindow::mnuExitClick() { close(); }

void MainWindow::DBGrid1MouseUp() {
    if (DBGrid1->hasFocus()) return;
    chkFilter->setFocus();
    DBGrid1->setFocus();
}

void MainWindow::EnsureStarted() {
    if (Timer1->isActive()) platform::Application::Guard([this] { Timer1Timer(); });
}

void MainWindow::mnuGameRulesClick() {
    EnsureStarted();
    program_.rulesWindow->ShowDocument(appDir + "HTML/Rules/0_rulesHTML-NEW.htm");
}

void MainWindow::mnuExpandedRulesClick() {
    EnsureStarted();
    program_.expandedRulesWindow->ShowDocument(appDir + "HTML/Rules/0_expanded_rules.htm");
}

void MainWindow::mnuTournamentRulesClick() {
    EnsureStarted();
    program_.tournamentRulesWindow->ShowDocument(appDir + "HTML/Rules/0_Tournament_RulesHTML.htm");
}

std::string MainWindow::PagesFolder() const {
    return !pagesFolder_.empty() ? pagesFolder_ : pages::HtmlFolder(appDir);
}

void MainWindow::SetPagesFolder(std::string folder) { pagesFolder_ = std::move(folder); }

std::string MainWindow::CardPagePath(int key) const { return pages::CardPagePath(PagesFolder(), std::to_string(key)); }

void MainWindow::SetPageWorkRunner(PageWorkRunner runner) { pageWorkRunner_ = std::move(runner); }

void MainWindow::RunPageWork(const char* command, bool filePerRow, const PageWork& work) {
    if (pageWorkRunner_)
        pageWorkRunner_(ru(command), filePerRow, work);
    else
        work({});
}

void MainWindow::mnuFullClick() {
    EnsureStarted();
    RunPageWork("Полный каталог", false, [this](const pages::Progress& progress) {
        const std::string path = pages::WriteCatalog(*program_.cardData, PagesFolder(), Memo1, progress);
        // The catalogue's text is in its file now; the buffer lets it go.
        Memo1.Release();
        program_.catalogueWindow->ShowCatalogue(path);
    });
}

void MainWindow::mnuFAQClick() {
    EnsureStarted();
    // The book is shown before the list goes back to the card it was on.
    RunPageWork("ЧАВО", false, [this](const pages::Progress& progress) {
        pages::WriteFaqBook(*program_.cardData, PagesFolder(), Memo1, progress,
                            [this](const std::string& path) { program_.faqWindow->ShowDocument(path); });
    });
}

void MainWindow::mnuGenerateClick() {
    EnsureStarted();
    RunPageWork("Генерация карт", true, [this](const pages::Progress& progress) {
        pages::GenerateCardPages(*program_.cardData, PagesFolder(), Memo1, progress);
    });
}

void MainWindow::FindCard() {
    std::string text = platform::fromQString(edFind->text());
    // A found row comes near the middle of the grid, even one in sight.
    if (program_.cardData->ADOGlobal.Locate("card_name", text, true)) DBGrid1->CenterCurrentRow();
}

void MainWindow::Timer2Timer() {
    // Off before the search, so that a failed search is not repeated.
    Timer2->stop();
    FindCard();
}

bool MainWindow::edFindKeyPress(char key) {
    if (key == 27) {
        edFind->clear();
        return true;
    }
    if (!Timer2->isActive()) Timer2->start();
    return false;
}

void MainWindow::DBGrid1KeyPress(char& key) {
    const unsigned char c = static_cast<unsigned char>(key);
    if (c == 8) {
        QString text = edFind->text();
        text.chop(1);
        edFind->setText(text);
    }
    if (c == 27) edFind->clear();
    if (c >= 0xC0 || c == 0xA8 || c == 0xB8) edFind->setText(edFind->text() + toQString(std::string(1, key)));
    FindCard();
}

void MainWindow::showLayout() { lblLayout->setText(Keyboard.Russian() ? toQString(ru("РУС")) : toQString(ru("ЛАТ"))); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != edFind && watched != DBGrid1))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    // The parts' keys in the card list, plain or on the keypad.
    if (watched == DBGrid1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        for (const auto& [cardListKey, handler] : cardListKeys_)
            if (key->key() == cardListKey) {
                platform::Application::Guard(handler);
                return true;
            }

    // Alt+Shift switches the program's layout.
    if ((key->key() == Qt::Key_Shift && key->modifiers().testFlag(Qt::AltModifier)) ||
        (key->key() == Qt::Key_Alt && key->modifiers().testFlag(Qt::ShiftModifier))) {
        Keyboard.Switch();
        showLayout();
        return true;
    }

    const QString text = key->text();
    if (!resending_ && text.size() == 1 && !key->modifiers().testFlag(Qt::ControlModifier) &&
        !key->modifiers().testFlag(Qt::AltModifier)) {
        // The key's position, where the window system reports xkb key codes.
        static const bool xkbCodes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                     QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        const unsigned keyCode = xkbCodes ? key->nativeScanCode() : 0;
        if (auto russian = Keyboard.Translate(text[0].unicode(), keyCode, key->modifiers().testFlag(Qt::ShiftModifier))) {
            // The same key again, carrying the Russian character.
            QKeyEvent translated(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(char16_t(*russian))),
                                 key->isAutoRepeat(), static_cast<quint16>(key->count()));
            resending_ = true;
            QCoreApplication::sendEvent(watched, &translated);
            resending_ = false;
            return true;
        }
    }

    // The find box's key handler hears the keys that type a character or
    // change the text (Backspace, Delete, cut, paste, undo), and Esc.  Tab,
    // Backtab, Enter and the other keys that do neither carry a control
    // character too ("\t", "\r"), but they move the focus or press a
    // button: a find after them would move the list for nothing.
    const auto typesOrEdits = [&] {
        const QChar c = text[0];
        return c.isPrint() || c == QLatin1Char('\b') || c == QChar(0x7f) || c == QChar(0x1b) ||
               key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
               key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
    };
    if (watched == edFind && !text.isEmpty() && typesOrEdits()) {
        bool consumed = false;
        std::string typed = platform::fromQString(text);
        if (typed.size() == 1) platform::Application::Guard([&] { consumed = edFindKeyPress(typed[0]); });
        if (consumed) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowCardByKey(int key, const QString& cardName) {
    EnsureStarted();
    const std::string text = std::to_string(key);
    db::Query& list = program_.cardData->ADOGlobal;
    if (list.Active() && list.Locate("cards.card_index", text, false)) return;
    HTMLBrowser->Navigate(platform::filePathToUtf16(CardPagePath(key)));
    nameCardView(cardName);
    emit CardPageShown(cardName);
}

std::optional<int> MainWindow::CurrentCardKey() const {
    db::Query& list = Database().ADOGlobal;
    if (!list.Active() || list.Eof() || list.RecordCount() == 0) return std::nullopt;
    try {
        return std::stoi(list.FieldByName("cards.card_index").AsString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void MainWindow::insertToolBarControl(QWidget* control, QAction* before) {
    if (before) {
        ToolBar1->insertSeparator(before);
        ToolBar1->insertWidget(before, control);
    } else {
        ToolBar1->addSeparator();
        ToolBar1->addWidget(control);
    }
    orderTabs();
}

void MainWindow::AddToolBarSwitch(QWidget* control) {
    QAction* findBox = nullptr;
    for (QAction* action : ToolBar1->actions())
        if (ToolBar1->widgetForAction(action) == edFind) findBox = action;
    // Before the find box, its separator after the switch.
    ToolBar1->insertWidget(findBox, control);
    ToolBar1->insertSeparator(findBox);
    orderTabs();
}

void MainWindow::AddToolBarField(QWidget* control) {
    // After the find box and before whatever follows it.
    QAction* before = nullptr;
    const QList<QAction*> actions = ToolBar1->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (ToolBar1->widgetForAction(actions[i]) == edFind) before = actions[i + 1];
    insertToolBarControl(control, before);
}

void MainWindow::AddMenu(QMenu* menu) {
    menuBar()->insertMenu(mnuRules->menuAction(), menu);
    // The letters are made afresh for the new set of menus; the old keys
    // go once the new ones stand.
    QObject* previous = menuLetters_;
    menuLetters_ = platform::AddMenuLetters(*this);
    delete previous;
}

void MainWindow::AddFileMenuItem(QAction* item) { mnuFile->insertAction(mnuExit, item); }

void MainWindow::RemoveFileMenuItem(QAction* item) { mnuFile->removeAction(item); }

void MainWindow::AddStatusControl(QWidget* control) { statusBar()->addWidget(control); }

void MainWindow::AddCardListKey(Qt::Key key, std::function<void()> handler) {
    cardListKeys_.emplace_back(key, std::move(handler));
}

void MainWindow::AddCloseGuard(std::function<bool()> mayClose) { closeGuards_.push_back(std::move(mayClose)); }

void MainWindow::nameControls() {
    using platform::SetAccessibleName;
    SetAccessibleName(DBGrid1, toQString(ru("Список карт")),
                      toQString(ru("Текущая строка — карта, показанная справа; буквы ищут карту по началу названия")));
    SetAccessibleName(edFind, toQString(ru("Найти карту")), toQString(ru("Быстрый поиск карты по началу названия")));
    SetAccessibleName(chkFilter, chkFilter->text(), toQString(ru("Показывает и скрывает окно фильтров")));
    SetAccessibleName(chkSort, chkSort->text(), toQString(ru("Показывает и скрывает окно сортировки")));
    // The layout note reads its own text ("РУС"); what it means comes after.
    lblLayout->setAccessibleDescription(lblLayout->toolTip());
    platform::NameToolBar(*ToolBar1, toQString(ru("Панель инструментов")));
}

void MainWindow::orderTabs() {
    // As the eye reads the window: the list, the toolbar from left to
    // right (the switches, the find box, a part's field), the card view.
    QList<QWidget*> chain{DBGrid1};
    for (QAction* action : ToolBar1->actions())
        if (QWidget* control = ToolBar1->widgetForAction(action); control && (control->focusPolicy() & Qt::TabFocus))
            chain << control;
    if (QWidget* page = HTMLBrowser->Engine().widget(); page && (page->focusPolicy() & Qt::TabFocus)) chain << page;
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QString CardViewName(const QString& cardName) {
    return cardName.isEmpty() ? QString::fromUtf8("Страница карты") : QString::fromUtf8("Карта: ") + cardName;
}

void MainWindow::nameCardView(const QString& cardName) {
    const QString viewName = CardViewName(cardName);
    if (HTMLBrowser->accessibleName() == viewName) return;
    platform::SetAccessibleName(HTMLBrowser, viewName, QString::fromUtf8("Страница текущей карты"));
    platform::SetAccessibleName(HTMLBrowser->Engine().widget(), viewName);
}

void MainWindow::currentCardMoved() {
    db::Query& list = Database().ADOGlobal;
    QString card;
    if (list.Active() && list.RecNo() > 0)
        if (db::Field* field = list.FindField("card_name")) card = toQString(field->AsString());
    nameCardView(card);
    emit CurrentCardChanged();
}

}  // namespace mainwindow
