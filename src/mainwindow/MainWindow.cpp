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

    toolBar_ = addToolBar(QStringLiteral("ToolBar1"));
    toolBar_->setObjectName("ToolBar1");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    filterSwitch_ = new QCheckBox(toQString(ru("Фильтры")), toolBar_);
    filterSwitch_->setObjectName("chkFilter");
    sortSwitch_ = new QCheckBox(toQString(ru("Сортировка")), toolBar_);
    sortSwitch_->setObjectName("chkSort");
    findBox_ = new QLineEdit(toolBar_);
    findBox_->setObjectName("edFind");
    findBox_->setPlaceholderText(toQString(ru("Найти карту")));
    findBox_->setClearButtonEnabled(false);
    findBox_->setFixedWidth(220);
    toolBar_->addWidget(filterSwitch_);
    toolBar_->addSeparator();
    toolBar_->addWidget(sortSwitch_);
    toolBar_->addSeparator();
    toolBar_->addWidget(findBox_);
    auto* spacer = new QWidget(toolBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spacer);
    layoutNote_ = new QLabel(toolBar_);
    layoutNote_->setObjectName("lblLayout");
    layoutNote_->setContentsMargins(6, 0, 8, 0);
    layoutNote_->setToolTip(toQString(ru("Раскладка для поиска карты; Alt+Shift переключает")));
    toolBar_->addWidget(layoutNote_);

    auto* client = new QWidget(this);
    auto* layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    cardGrid_ = new platform::DBGrid(client);
    cardGrid_->setObjectName("DBGrid1");
    cardGrid_->setFixedWidth(290);
    cardView_ = new platform::HtmlView(client);
    cardView_->setObjectName("HTMLBrowser");
    layout->addWidget(cardGrid_);
    layout->addWidget(cardView_, 1);
    setCentralWidget(client);
    // The grid comes first, so it holds the focus when the window opens.
    cardGrid_->setFocus();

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

    startTimer_ = new QTimer(this);
    startTimer_->setObjectName("Timer1");
    startTimer_->setInterval(1000);
    connect(startTimer_, &QTimer::timeout, this, guarded(&MainWindow::startTimerTick));
    findTimer_ = new QTimer(this);
    findTimer_->setObjectName("Timer2");
    findTimer_->setInterval(1);
    connect(findTimer_, &QTimer::timeout, this, guarded(&MainWindow::findTimerTick));
    // A change of a switch made by the program runs its handler as a click
    // does, so that switch and window always end in step.
    connect(filterSwitch_, &QCheckBox::toggled, this, guarded(&MainWindow::filterSwitchClick));
    connect(sortSwitch_, &QCheckBox::toggled, this, guarded(&MainWindow::sortSwitchClick));
    connect(mnuExit, &QAction::triggered, this, guarded(&MainWindow::mnuExitClick));
    connect(mnuGameRules, &QAction::triggered, this, guarded(&MainWindow::mnuGameRulesClick));
    connect(mnuExpandedRules, &QAction::triggered, this, guarded(&MainWindow::mnuExpandedRulesClick));
    connect(mnuTournamentRules, &QAction::triggered, this, guarded(&MainWindow::mnuTournamentRulesClick));
    connect(mnuFull, &QAction::triggered, this, guarded(&MainWindow::mnuFullClick));
    connect(mnuFAQ, &QAction::triggered, this, guarded(&MainWindow::mnuFAQClick));
    connect(mnuGenerate, &QAction::triggered, this, guarded(&MainWindow::mnuGenerateClick));
    cardGrid_->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { cardGridMouseUp(); };
    cardGrid_->OnKeyPress = [this](char& key) { cardGridKeyPress(key); };
    cardGrid_->installEventFilter(this);
    findBox_->installEventFilter(this);
    // The program types Russian from the start, whatever the system layout.
    keyboard_.SetRussian(true);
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
    cardGrid_->SetDataSource(dataModule.DSGlobal, {{"card_name", toQString(ru("Название карты"))}});
    // The list opened while the data module was created, before appDir_ is
    // known; the view shows its first page after the deferred start-up.
    dataModule.DSGlobal.OnDataChange = [this] { showCurrentCard(); };
    subscription_ = dataModule.ADOGlobal.Subscribe([this](db::DataEvent) { currentCardMoved(); });
    currentCardMoved();
}

data::CardData& MainWindow::Database() const { return *program_.cardData; }

void MainWindow::StartUpNow() { startTimerTick(); }

cp1251::Text MainWindow::BuildCardHtml() { return pages::BuildCardHtml(*program_.cardData); }

void MainWindow::showCurrentCard() {
    cardView_->Navigate(platform::filePathToUtf16(pages::CardPagePath(PagesFolder(), program_.cardData->ADOGlobal)));
}

void MainWindow::startTimerTick() {
    startTimer_->stop();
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
    // folder's HTML/, found here since appDir_ may not be set yet.
    const std::filesystem::path folder =
        !pagesFolder_.empty()
            ? pagesFolder_
            : pages::HtmlFolder(appDir_.empty() ? std::filesystem::path(platform::programFolder()) : appDir_);
    cardView_->Navigate(platform::filePathToUtf16(pages::CardPagePath(folder, list)));
}

void MainWindow::StartUp() {
    platform::FixedFileInfo version = platform::ProductVersion();

    const cp1251::Text label = Database().EditionLabel();
    using Number = cp1251::Text;
    setWindowTitle(toQString(ru("Энциклопедия Ралдора ") + Number::Number(version.dwProductVersionMS >> 16) + "." +
                             Number::Number(version.dwProductVersionMS & 0xFFFF) + "." +
                             Number::Number(version.dwProductVersionLS >> 16) + ru(". База: ") + label));
    findBox_->clear();

    appDir_ = platform::programFolder();

    // The store only keeps the browser's setting: one that cannot be read
    // or written (a read-only file, a full disk) is said once, and the
    // start-up goes on to compose the list.  The setting is then not
    // forced, so the close leaves the store alone.
    // Copies of the program that run at once share the forcing: the store
    // keeps the value as it was before the first of them forced it.
    platform::Application::Guard([this] {
        platform::Registry registry;
        registry.OpenKey(platform::kBrowserMainKey, false);
        const std::optional<cp1251::Text> original = registry.ForceString(platform::kDisplayInlineImages, "yes");
        savedInlineImages_ = original.value_or(cp1251::Text());
        inlineImagesExisted_ = original.has_value();
        inlineImagesForced_ = true;
        registry.CloseKey();
    });

    Cards().ComposeInitialList();
}

void MainWindow::formClose() {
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
    platform::Application::Guard([this] { formClose(); });
    // The window closes whatever the close handler met.
    event->accept();
}

// The filter and sort windows change the card list, which the deferred
// start-up composes first; shown before its tick, they wait for it.
void MainWindow::filterSwitchClick() {
    EnsureStarted();
    program_.filterWindow->setVisible(filterSwitch_->isChecked());
}

void MainWindow::sortSwitchClick() {
    EnsureStarted();
    program_.sortWindow->setVisible(sortSwitch_->isChecked());
}

void MainWindow::mnuExitClick() { close(); }

void MainWindow::cardGridMouseUp() {
    if (cardGrid_->hasFocus()) return;
    filterSwitch_->setFocus();
    cardGrid_->setFocus();
}

void MainWindow::EnsureStarted() {
    if (startTimer_->isActive()) platform::Application::Guard([this] { startTimerTick(); });
}

void MainWindow::mnuGameRulesClick() {
    EnsureStarted();
    program_.rulesWindow->ShowDocument(appDir_ / "HTML/Rules/0_rulesHTML-NEW.htm");
}

void MainWindow::mnuExpandedRulesClick() {
    EnsureStarted();
    program_.expandedRulesWindow->ShowDocument(appDir_ / "HTML/Rules/0_expanded_rules.htm");
}

void MainWindow::mnuTournamentRulesClick() {
    EnsureStarted();
    program_.tournamentRulesWindow->ShowDocument(appDir_ / "HTML/Rules/0_Tournament_RulesHTML.htm");
}

std::filesystem::path MainWindow::PagesFolder() const {
    return !pagesFolder_.empty() ? pagesFolder_ : pages::HtmlFolder(appDir_);
}

void MainWindow::SetPagesFolder(std::filesystem::path folder) { pagesFolder_ = std::move(folder); }

std::filesystem::path MainWindow::CardPagePath(int key) const {
    return pages::CardPagePath(PagesFolder(), cp1251::Text::Number(key));
}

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
        const std::string path = pages::WriteCatalog(*program_.cardData, PagesFolder(), pageBuffer_, progress);
        // The catalogue's text is in its file now; the buffer lets it go.
        pageBuffer_.Release();
        program_.catalogueWindow->ShowCatalogue(path);
    });
}

void MainWindow::mnuFAQClick() {
    EnsureStarted();
    // The book is shown before the list goes back to the card it was on.
    RunPageWork("ЧАВО", false, [this](const pages::Progress& progress) {
        pages::WriteFaqBook(*program_.cardData, PagesFolder(), pageBuffer_, progress,
                            [this](const std::string& path) { program_.faqWindow->ShowDocument(path); });
    });
}

void MainWindow::mnuGenerateClick() {
    EnsureStarted();
    RunPageWork("Генерация карт", true, [this](const pages::Progress& progress) {
        pages::GenerateCardPages(*program_.cardData, PagesFolder(), pageBuffer_, progress);
    });
}

void MainWindow::FindCard() {
    const cp1251::Text text = platform::fromQString(findBox_->text());
    // A found row comes near the middle of the grid, even one in sight.
    if (program_.cardData->ADOGlobal.Locate("card_name", text, true)) cardGrid_->CenterCurrentRow();
}

void MainWindow::findTimerTick() {
    // Off before the search, so that a failed search is not repeated.
    findTimer_->stop();
    FindCard();
}

bool MainWindow::findBoxKeyPress(char key) {
    if (key == 27) {
        findBox_->clear();
        return true;
    }
    if (!findTimer_->isActive()) findTimer_->start();
    return false;
}

void MainWindow::cardGridKeyPress(char& key) {
    const unsigned char c = static_cast<unsigned char>(key);
    if (c == 8) {
        QString text = findBox_->text();
        text.chop(1);
        findBox_->setText(text);
    }
    if (c == 27) findBox_->clear();
    if (c >= 0xC0 || c == 0xA8 || c == 0xB8) findBox_->setText(findBox_->text() + toQString(cp1251::Text() + key));
    FindCard();
}

void MainWindow::showLayout() { layoutNote_->setText(keyboard_.Russian() ? toQString(ru("РУС")) : toQString(ru("ЛАТ"))); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != findBox_ && watched != cardGrid_))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    // The parts' keys in the card list, plain or on the keypad.
    if (watched == cardGrid_ && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        for (const auto& [cardListKey, handler] : cardListKeys_)
            if (key->key() == cardListKey) {
                platform::Application::Guard(handler);
                return true;
            }

    // Alt+Shift switches the program's layout.
    if ((key->key() == Qt::Key_Shift && key->modifiers().testFlag(Qt::AltModifier)) ||
        (key->key() == Qt::Key_Alt && key->modifiers().testFlag(Qt::ShiftModifier))) {
        keyboard_.Switch();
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
        if (auto russian = keyboard_.Translate(text[0].unicode(), keyCode, key->modifiers().testFlag(Qt::ShiftModifier))) {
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
    if (watched == findBox_ && !text.isEmpty() && typesOrEdits()) {
        bool consumed = false;
        const cp1251::Text typed = platform::fromQString(text);
        if (typed.size() == 1) platform::Application::Guard([&] { consumed = findBoxKeyPress(typed[0]); });
        if (consumed) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowCardByKey(int key, const QString& cardName) {
    EnsureStarted();
    const cp1251::Text text = cp1251::Text::Number(key);
    db::Query& list = program_.cardData->ADOGlobal;
    if (list.Active() && list.Locate("cards.card_index", text, false)) return;
    cardView_->Navigate(platform::filePathToUtf16(CardPagePath(key)));
    nameCardView(cardName);
    emit CardPageShown(cardName);
}

std::optional<int> MainWindow::CurrentCardKey() const {
    db::Query& list = Database().ADOGlobal;
    if (!list.Active() || list.Eof() || list.RecordCount() == 0) return std::nullopt;
    try {
        return std::stoi(list.FieldByName("cards.card_index").AsString().Bytes());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void MainWindow::insertToolBarControl(QWidget* control, QAction* before) {
    if (before) {
        toolBar_->insertSeparator(before);
        toolBar_->insertWidget(before, control);
    } else {
        toolBar_->addSeparator();
        toolBar_->addWidget(control);
    }
    orderTabs();
}

void MainWindow::AddToolBarSwitch(QWidget* control) {
    QAction* findBox = nullptr;
    for (QAction* action : toolBar_->actions())
        if (toolBar_->widgetForAction(action) == findBox_) findBox = action;
    // Before the find box, its separator after the switch.
    toolBar_->insertWidget(findBox, control);
    toolBar_->insertSeparator(findBox);
    orderTabs();
}

void MainWindow::AddToolBarField(QWidget* control) {
    // After the find box and before whatever follows it.
    QAction* before = nullptr;
    const QList<QAction*> actions = toolBar_->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (toolBar_->widgetForAction(actions[i]) == findBox_) before = actions[i + 1];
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
    SetAccessibleName(cardGrid_, toQString(ru("Список карт")),
                      toQString(ru("Текущая строка — карта, показанная справа; буквы ищут карту по началу названия")));
    SetAccessibleName(findBox_, toQString(ru("Найти карту")), toQString(ru("Быстрый поиск карты по началу названия")));
    SetAccessibleName(filterSwitch_, filterSwitch_->text(), toQString(ru("Показывает и скрывает окно фильтров")));
    SetAccessibleName(sortSwitch_, sortSwitch_->text(), toQString(ru("Показывает и скрывает окно сортировки")));
    // The layout note reads its own text ("РУС"); what it means comes after.
    layoutNote_->setAccessibleDescription(layoutNote_->toolTip());
    platform::NameToolBar(*toolBar_, toQString(ru("Панель инструментов")));
}

void MainWindow::orderTabs() {
    // As the eye reads the window: the list, the toolbar from left to
    // right (the switches, the find box, a part's field), the card view.
    QList<QWidget*> chain{cardGrid_};
    for (QAction* action : toolBar_->actions())
        if (QWidget* control = toolBar_->widgetForAction(action); control && (control->focusPolicy() & Qt::TabFocus))
            chain << control;
    if (QWidget* page = cardView_->Engine().widget(); page && (page->focusPolicy() & Qt::TabFocus)) chain << page;
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QString CardViewName(const QString& cardName) {
    return cardName.isEmpty() ? QString::fromUtf8("Страница карты") : QString::fromUtf8("Карта: ") + cardName;
}

void MainWindow::nameCardView(const QString& cardName) {
    const QString viewName = CardViewName(cardName);
    if (cardView_->accessibleName() == viewName) return;
    platform::SetAccessibleName(cardView_, viewName, QString::fromUtf8("Страница текущей карты"));
    platform::SetAccessibleName(cardView_->Engine().widget(), viewName);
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
