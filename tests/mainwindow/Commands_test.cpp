// The commands of the main window that write files, and the card view:
// "Генерация карт", "Полный каталог" and "ЧАВО" through the menus, their
// windows, where they leave the card list, what they do when the HTML
// folder is missing; the card view following every move of the list.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "../data/CardFixtures.h"
#include "JetWriter.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"

using namespace window_support;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// The worked example's five cards, one more with key 1234, and two FAQ
// entries of card 2.
const std::string kCards = std::string(fixtures::kWorkedExample) + R"(
INSERT INTO Cards VALUES (1234, 'Яр', 1, 1, 1, 1, '6/5', 'img/006.gif');
INSERT INTO Addit VALUES (1234, 1, 1, 1, 1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (1234, 1, 1, '1');
INSERT INTO FAQ VALUES (2, 'Вопрос?', 'Ответ.'), (2, 'Ещё?', 'Да.');
)";

// The keys of the list in its order (Валун, Голем, Искра, Прилив, Ручей, Яр).
const std::vector<std::string> kKeys = {"2", "4", "3", "5", "1", "1234"};

// A database of the test's own, written before the program starts on it.
struct OwnDatabase {
    OwnDatabase(const std::string& sql) {
        testing_support::writeDatabase(dir->file("MyRald.mdb"), testing_support::cardSchema() + sql);
    }
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
};

struct Started : OwnDatabase, RunningProgram {
    mainwindow::MainWindow* form = nullptr;
    data::CardData* dm = nullptr;
    std::string appDir;

    // Starts the program on `sql` with appDir set to a folder of its own,
    // with or without its HTML folder.
    Started(const std::string& sql, bool withHtml)
        : OwnDatabase(sql), RunningProgram(dir->file("MyRald.mdb"), {.showBeforeStartUp = true}) {
        form = program.mainWindow.get();
        dm = program.cardData.get();
        appDir = (dir->path() / "program").string() + "/";
        fs::create_directories(appDir);
        if (withHtml) fs::create_directories(appDir + "HTML");
        MainWindowTestAccess::appDir(*form) = appDir;
    }
    QUrl page(const std::string& key) const { return QUrl::fromLocalFile(QString::fromStdString(appDir + "HTML/" + key + ".htm")); }
};

// The temporary folder of the program (TMPDIR) set to `folder` while the
// object lives.
class TemporaryFolderSetTo {
public:
    explicit TemporaryFolderSetTo(const std::string& folder)
        : had_(qEnvironmentVariableIsSet("TMPDIR")), saved_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QByteArray::fromStdString(folder));
    }
    ~TemporaryFolderSetTo() {
        if (had_)
            qputenv("TMPDIR", saved_);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool had_;
    QByteArray saved_;
};

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private:
    ErrorBoxRecord* errors_ = nullptr;
    std::unique_ptr<PrivateRegistry> registry_;

private slots:
    void initTestCase() {
        errors_ = &installRecorders();
        platform::Application::SetTitle("Raldoria");
    }
    void init() {
        *errors_ = {};
        registry_ = std::make_unique<PrivateRegistry>();
    }
    void cleanup() { registry_.reset(); }

    void theCardViewFollowsEveryMoveOfTheList() {
        Started s(kCards, true);
        QVERIFY(QTest::qWaitForWindowActive(s.form));
        QSignalSpy navigations(ui(s.form).HTMLBrowser, &platform::HtmlView::navigateRequested);
        ui(s.form).DBGrid1->setFocus();
        for (size_t i = 1; i < kKeys.size(); ++i) QTest::keyClick(ui(s.form).DBGrid1, Qt::Key_Down);
        QCOMPARE(navigations.count(), int(kKeys.size() - 1));
        for (size_t i = 1; i < kKeys.size(); ++i)
            QCOMPARE(navigations[int(i - 1)][0].toUrl(), s.page(kKeys[i]));
        QTRY_COMPARE(ui(s.form).HTMLBrowser->LoadedUrl(), s.page("1234"));
        // A move onto the row that is already current still reloads it.
        s.dm->ADOGlobal.Locate("card_name", cp1251::ru("Яр"), true);
        QCOMPARE(navigations.count(), int(kKeys.size()));
    }

    void anEmptyListShowsTheEmptyKeysPage() {
        Started s(std::string(fixtures::kWorkedExample) + "DELETE FROM Addit;", true);
        QCOMPARE(s.dm->ADOGlobal.RecordCount(), 0);
        QSignalSpy navigations(ui(s.form).HTMLBrowser, &platform::HtmlView::navigateRequested);
        s.form->Cards().ComposeCardQuery();
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(navigations[0][0].toUrl(), s.page(""));
    }

    void generationWritesEveryPageAndLeavesTheLastCard() {
        Started s(kCards, true);
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuDatabase, ui(s.form).mnuGenerate);
        QVERIFY(errors_->messages.empty());
        for (const auto& key : kKeys) QVERIFY(fs::is_regular_file(s.appDir + "HTML/" + key + ".htm"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), int(kKeys.size()));
        QCOMPARE(ui(s.form).HTMLBrowser->RequestedUrl(), s.page("1234"));
        QTRY_COMPARE(ui(s.form).DBGrid1->currentIndex().row(), int(kKeys.size()) - 1);
        const std::string page = testing_support::readFile(s.appDir + "HTML/1234.htm");
        QVERIFY(page.find(cp1251::ru("Яр").Bytes()) != std::string::npos);
        QVERIFY(page.size() > 7 && page.substr(page.size() - 7) == "</html>");
    }

    void theCatalogueIsWrittenAndShown() {
        Started s(kCards, true);
        s.dm->ADOGlobal.SetRecNo(2);
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(errors_->messages.empty());
        docs::CatalogueWindow& window = *s.program.catalogueWindow;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), q("Каталог"));
        const QUrl catalog = QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/catalog.htm"));
        QCOMPARE(window.CatalogBrowser.RequestedUrl(), catalog);
        QVERIFY(fs::is_regular_file(s.appDir + "HTML/catalog.htm"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), int(kKeys.size()));
        QCOMPARE(ui(s.form).HTMLBrowser->RequestedUrl(), s.page("1234"));
    }

    void theFaqBookPutsTheListBack() {
        Started s(kCards, true);
        s.dm->ADOGlobal.SetRecNo(3);
        // The book's window navigates before the card view goes back.
        QStringList order;
        connect(&s.program.faqWindow->View(), &platform::HtmlView::navigateRequested, this, [&] { order << "book"; });
        connect(ui(s.form).HTMLBrowser, &platform::HtmlView::navigateRequested, this, [&] { order << "card"; });
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFAQ);
        QCOMPARE(order.mid(order.size() - 2), (QStringList{"book", "card"}));
        QVERIFY(errors_->messages.empty());
        docs::DocumentWindow& window = *s.program.faqWindow;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), q("ЧАВО"));
        QCOMPARE(window.View().RequestedUrl(), QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/faq_all.htm")));
        const std::string book = testing_support::readFile(s.appDir + "HTML/faq_all.htm");
        QVERIFY(book.find(cp1251::ru("Вопрос?").Bytes()) != std::string::npos);
        QCOMPARE(s.dm->ADOGlobal.RecNo(), 3);
        QCOMPARE(ui(s.form).HTMLBrowser->RequestedUrl(), s.page(kKeys[2]));
        QTRY_COMPARE(ui(s.form).HTMLBrowser->LoadedUrl(), s.page(kKeys[2]));
    }

    // The program on a player's Jet "MyRald.mdb" (the sample database
    // written as Jet) and on the SQLite sample: the same list, the same
    // title, and "Генерация карт", "Полный каталог" and "ЧАВО" write the
    // same bytes; the Jet file is never written.
    void aJetDatabaseWorksAsItsSqliteOriginal() {
        TempDir dir;
        const std::string jet = dir.file("MyRald.mdb");
        jetwriter::convertSqliteToJet4(RALDORIA_SAMPLE_DB, jet);
        const std::string jetBytes = testing_support::readFile(jet);

        std::map<std::string, std::map<std::string, std::string>> written;  // database -> file -> bytes
        std::map<std::string, QString> titles;
        for (const std::string& database : {std::string(RALDORIA_SAMPLE_DB), jet}) {
            RunningProgram run(database, {.showBeforeStartUp = true});
            mainwindow::MainWindow& form = run.window();
            QVERIFY(errors_->messages.empty());
            titles[database] = form.windowTitle();
            const std::string appDir = (dir.path() / (database == jet ? "jet" : "sqlite")).string() + "/";
            fs::create_directories(appDir + "HTML");
            MainWindowTestAccess::appDir(form) = appDir;
            clickMenuItem(form.menuBar(), ui(form).mnuDatabase, ui(form).mnuGenerate);
            clickMenuItem(form.menuBar(), ui(form).mnuCard, ui(form).mnuFull);
            clickMenuItem(form.menuBar(), ui(form).mnuCard, ui(form).mnuFAQ);
            QVERIFY(errors_->messages.empty());
            for (const auto& e : fs::directory_iterator(appDir + "HTML"))
                written[database][e.path().filename().string()] = testing_support::readFile(e.path().string());
        }
        const auto& fromSqlite = written[RALDORIA_SAMPLE_DB];
        QCOMPARE(fromSqlite.size(), size_t(162));  // 160 cards, catalogue, FAQ book
        QVERIFY(written[jet] == fromSqlite);
        QCOMPARE(titles[jet], titles[RALDORIA_SAMPLE_DB]);
        QVERIFY(testing_support::readFile(jet) == jetBytes);
    }

    void withoutAnHtmlFolderTheCommandsStopWithTheError() {
        Started s(kCards, false);
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuDatabase, ui(s.form).mnuGenerate);
        QCOMPARE(errors_->messages, std::vector<std::string>{"Cannot create file " + s.appDir + "HTML/2.htm"});
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), 1);

        QSignalSpy catalogNavigations(&s.program.catalogueWindow->CatalogBrowser, &platform::HtmlView::navigateRequested);
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QCOMPARE(errors_->messages.size(), size_t(2));
        QCOMPARE(errors_->messages[1], "Cannot create file " + s.appDir + "HTML/catalog.htm");
        QCOMPARE(catalogNavigations.count(), 0);
        QVERIFY(!s.program.catalogueWindow->isVisible());

        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFAQ);
        QCOMPARE(errors_->messages.size(), size_t(3));
        QVERIFY(!s.program.faqWindow->isVisible());
        QVERIFY(!fs::exists(s.appDir + "HTML"));
        // The program goes on: the grid still moves the list.
        s.dm->ADOGlobal.SetRecNo(2);
        QTRY_COMPARE(ui(s.form).DBGrid1->currentIndex().row(), 1);
    }

    // A catalogue larger than a part is shown a part at a time, and the
    // bar above the page goes from part to part: by its buttons, by
    // Ctrl+PgDown, by its list.  Each part's page holds its cards as the
    // catalogue holds them; read from first to last, the parts hold every
    // card once, in order.  "catalog.htm" itself is written as always.
    void aLargeCatalogueIsShownInParts() {
        Started s(kCards, true);
        docs::CatalogueWindow& window = *s.program.catalogueWindow;
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        const std::string catalogue = testing_support::readFile(s.appDir + "HTML/catalog.htm");
        QCOMPARE(window.PartCount(), 0);
        QVERIFY(window.barParts->isHidden());
        // Its usual width, as far as the screen has room for it.
        const int usualWidth = window.width();

        // Parts of about two cards.
        window.PartBytes = catalogue.size() / 3;
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(errors_->messages.empty());
        QVERIFY(testing_support::readFile(s.appDir + "HTML/catalog.htm") == catalogue);
        QVERIFY(window.isVisible());
        QVERIFY(window.barParts->isVisible());
        const int parts = window.PartCount();
        QVERIFY(parts >= 3);
        QCOMPARE(window.cbPart->count(), parts);
        QCOMPARE(window.CurrentPart(), 0);
        QVERIFY(!window.btPreviousPart->isEnabled());
        QVERIFY(window.btNextPart->isEnabled());
        QCOMPARE(window.lblParts->text(), q("Часть 1 из %1. Всего карт: 6").arg(parts));
        // Each part by its cards' numbers and the names of its first and last.
        QVERIFY(window.cbPart->itemText(0).startsWith(q("Карты 1–")));
        QVERIFY2(window.cbPart->itemText(0).contains(q(": Валун")), qPrintable(window.cbPart->itemText(0)));
        QVERIFY(window.cbPart->itemText(parts - 1).contains(q("–6: ")));
        QVERIFY2(window.cbPart->itemText(parts - 1).endsWith(q("Яр")), qPrintable(window.cbPart->itemText(parts - 1)));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The bar is as high as its buttons, the page has the rest, and the
        // bar does not make the window wider.
        QCOMPARE(window.width(), usualWidth);
        QTRY_COMPARE(window.barParts->height(), window.barParts->sizeHint().height());
        QCOMPARE(window.barParts->height() + window.CatalogBrowser.height(), window.height());

        const std::string base =
            "\t\t<base href=\"" + QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/")).toEncoded().toStdString() + "\">\r\n";
        const size_t cardsBegin = catalogue.find("\t<body>\r\n") + 9;
        const size_t tail = std::string("\t</body>\r\n</html>").size();
        std::string cardsRead;
        std::string before;
        for (int i = 0; i < parts; ++i) {
            if (i == 1)
                QTest::mouseClick(window.btNextPart, Qt::LeftButton);
            else if (i == 2)
                QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
            else if (i > 2)
                QTest::keyClick(window.cbPart, Qt::Key_Down);
            QCOMPARE(window.CurrentPart(), i);
            QCOMPARE(window.cbPart->currentIndex(), i);
            const QUrl url = QUrl::fromLocalFile(QString::fromStdString(window.PartFile()));
            QCOMPARE(window.CatalogBrowser.RequestedUrl(), url);
            QTRY_COMPARE(recorder(window.CatalogBrowser).loads.back(), url);
            // Only the part shown has a file.
            if (!before.empty()) QVERIFY(!fs::exists(before));
            before = window.PartFile();
            const std::string page = testing_support::readFile(window.PartFile());
            QVERIFY(page.starts_with("<html>\r\n\t<head>\r\n" + base));
            QVERIFY(page.ends_with("\t</body>\r\n</html>"));
            const size_t begin = page.find("\t<body>\r\n") + 9;
            cardsRead += page.substr(begin, page.size() - tail - begin);
        }
        QVERIFY(cardsRead == catalogue.substr(cardsBegin, catalogue.size() - tail - cardsBegin));
        QVERIFY(!window.btNextPart->isEnabled());
        QVERIFY(window.btPreviousPart->isEnabled());
        QCOMPARE(window.lblParts->text(), q("Часть %1 из %1. Всего карт: 6").arg(parts));
        QTest::keyClick(window.cbPart, Qt::Key_Home);
        QCOMPARE(window.CurrentPart(), 0);
        QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier);  // nothing before the first
        QCOMPARE(window.CurrentPart(), 0);

        // The command again with the window open: the page shown is let go,
        // then the first part is shown afresh.
        QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
        QTRY_COMPARE(window.CatalogBrowser.LoadedUrl(), QUrl::fromLocalFile(QString::fromStdString(window.PartFile())));
        const size_t loads = recorder(window.CatalogBrowser).loads.size();
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QCOMPARE(window.CurrentPart(), 0);
        QTRY_COMPARE(recorder(window.CatalogBrowser).loads.size(), loads + 2);
        QCOMPARE(recorder(window.CatalogBrowser).loads[loads], QUrl("about:blank"));
        QCOMPARE(recorder(window.CatalogBrowser).loads.back(), QUrl::fromLocalFile(QString::fromStdString(window.PartFile())));
        QVERIFY(errors_->messages.empty());
    }

    // Once the catalogue's file is written, the text buffer lets its text
    // go: the catalogue of a large database is tens of megabytes.
    void theCatalogueTextIsNotKeptOnceWritten() {
        Started s(kCards, true);
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(errors_->messages.empty());
        QVERIFY(fs::file_size(s.appDir + "HTML/catalog.htm") > 1000);
        QVERIFY(MainWindowTestAccess::pageBuffer(*s.form).Text().empty());
        QVERIFY(MainWindowTestAccess::pageBuffer(*s.form).Text().Bytes().capacity() < 100);
    }

    // Closing the catalogue window empties its view, so that the browser
    // engine gives its page's memory back, and removes the part's file; the
    // command shows the catalogue afresh.
    void closingTheCatalogueEmptiesItsView_data() {
        QTest::addColumn<bool>("inParts");
        QTest::newRow("whole") << false;
        QTest::newRow("in parts") << true;
    }
    void closingTheCatalogueEmptiesItsView() {
        QFETCH(bool, inParts);
        Started s(kCards, true);
        docs::CatalogueWindow& window = *s.program.catalogueWindow;
        if (inParts) window.PartBytes = 1;  // a card a part
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QUrl shown = inParts ? QUrl::fromLocalFile(QString::fromStdString(window.PartFile()))
                                   : QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/catalog.htm"));
        QTRY_COMPARE(window.CatalogBrowser.LoadedUrl(), shown);
        QCOMPARE(window.PartCount(), inParts ? int(kKeys.size()) : 0);
        const fs::path folder = fs::path(window.PartFile()).parent_path();

        window.windowHandle()->close();
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(window.CatalogBrowser.RequestedUrl().isEmpty());
        QVERIFY(window.CatalogBrowser.LoadedUrl().isEmpty());
        QCOMPARE(recorder(window.CatalogBrowser).loads.back(), QUrl("about:blank"));
        QCOMPARE(window.PartCount(), 0);
        QVERIFY(window.PartFile().empty());
        if (inParts) QVERIFY(!fs::exists(folder));
        // A load asked for just before the close is not made after it.
        const size_t loads = recorder(window.CatalogBrowser).loads.size();
        QTest::qWait(50);
        QCOMPARE(recorder(window.CatalogBrowser).loads.size(), loads);

        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(window.isVisible());
        QCOMPARE(window.CurrentPart(), inParts ? 0 : -1);
        const QUrl again = inParts ? QUrl::fromLocalFile(QString::fromStdString(window.PartFile())) : shown;
        QTRY_COMPARE(recorder(window.CatalogBrowser).loads.back(), again);
        QVERIFY(errors_->messages.empty());
    }

    // A part that cannot be written is told in Russian, naming the place,
    // and the window stays as it was: not shown by the command, on its part
    // when going to another.
    void aPartThatCannotBeWrittenIsToldAndChangesNothing() {
        Started s(kCards, true);
        docs::CatalogueWindow& window = *s.program.catalogueWindow;
        window.PartBytes = 1;
        QSignalSpy navigations(&window.CatalogBrowser, &platform::HtmlView::navigateRequested);
        {
            TemporaryFolderSetTo missing(s.dir->file("missing"));
            clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        }
        QCOMPARE(errors_->messages.size(), size_t(1));
        QCOMPARE(errors_->messages[0], "Не удалось создать временную папку для частей каталога в " + s.dir->file("missing"));
        QVERIFY(!window.isVisible());
        QCOMPARE(navigations.count(), 0);

        TemporaryFolderSetTo own(s.dir->path().string());
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(window.isVisible());
        QCOMPARE(navigations.count(), 1);
        const fs::path folder = fs::path(window.PartFile()).parent_path();
        QCOMPARE(folder.parent_path(), s.dir->path());
        fs::remove_all(folder);
        QTest::mouseClick(window.btNextPart, Qt::LeftButton);
        QCOMPARE(errors_->messages.size(), size_t(2));
        QCOMPARE(errors_->messages[1], "Не удалось записать часть каталога в файл " + (folder / "catalog-2.htm").string());
        QCOMPARE(window.CurrentPart(), 0);
        QCOMPARE(window.cbPart->currentIndex(), 0);
        QCOMPARE(navigations.count(), 1);
    }

    // The part folders of programs that ended without removing theirs
    // (killed) are removed when a catalogue is next shown in parts; those of
    // running programs stay.
    void partFoldersOfEndedProgramsAreRemoved() {
        Started s(kCards, true);
        TemporaryFolderSetTo own(s.dir->path().string());
        const pid_t ended = fork();
        if (ended == 0) _exit(0);
        QVERIFY(ended > 0);
        QCOMPARE(waitpid(ended, nullptr, 0), ended);
        const fs::path left = s.dir->path() / ("raldoria-catalogue-" + std::to_string(ended) + "-Ab12Cd");
        const fs::path running = s.dir->path() / ("raldoria-catalogue-" + std::to_string(getppid()) + "-Ab12Cd");
        const fs::path other = s.dir->path() / "raldoria-catalogue-notes";
        for (const fs::path& folder : {left, running, other}) {
            fs::create_directories(folder);
            testing_support::writeFile((folder / "catalog-1.htm").string(), "<html></html>");
        }
        s.program.catalogueWindow->PartBytes = 1;
        clickMenuItem(s.form->menuBar(), ui(s.form).mnuCard, ui(s.form).mnuFull);
        QVERIFY(errors_->messages.empty());
        QVERIFY(!fs::exists(left));
        QVERIFY(fs::exists(running / "catalog-1.htm"));
        QVERIFY(fs::exists(other / "catalog-1.htm"));
        QVERIFY(fs::exists(s.program.catalogueWindow->PartFile()));
    }
};

QTEST_MAIN(CommandsTest)
#include "Commands_test.moc"
