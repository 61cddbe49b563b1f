// The commands of the main window that write files, and the card view:
// "Генерация карт", "Полный каталог" and "ЧАВО" through the menus, their
// windows, where they leave the card list, what they do when the HTML
// folder is missing; the card view following every move of the list.

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <map>

#include "../data/CardFixtures.h"
#include "JetWriter.h"
#include "Program.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit9.h"
#include "WindowSupport.h"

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

struct Started {
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    Program program;
    TForm1* form = nullptr;
    TDataModule2* dm = nullptr;
    std::string appDir;

    // Starts the program on `sql` with appDir set to a folder of its own,
    // with or without its HTML folder.
    Started(const std::string& sql, bool withHtml) {
        testing_support::writeDatabase(dir->file("MyRald.mdb"), testing_support::cardSchema() + sql);
        program.CreateForms(dir->file("MyRald.mdb"));
        form = program.Form1.get();
        dm = program.DataModule2.get();
        form->show();
        form->Timer1Timer();
        appDir = (dir->path() / "program").string() + "/";
        fs::create_directories(appDir);
        if (withHtml) fs::create_directories(appDir + "HTML");
        form->appDir = appDir;
    }
    QUrl page(const std::string& key) const { return QUrl::fromLocalFile(QString::fromStdString(appDir + "HTML/" + key + ".htm")); }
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
        QSignalSpy navigations(s.form->HTMLBrowser, &platform::HtmlView::navigateRequested);
        s.form->DBGrid1->setFocus();
        for (size_t i = 1; i < kKeys.size(); ++i) QTest::keyClick(s.form->DBGrid1, Qt::Key_Down);
        QCOMPARE(navigations.count(), int(kKeys.size() - 1));
        for (size_t i = 1; i < kKeys.size(); ++i)
            QCOMPARE(navigations[int(i - 1)][0].toUrl(), s.page(kKeys[i]));
        QTRY_COMPARE(s.form->HTMLBrowser->LoadedUrl(), s.page("1234"));
        // A move onto the row that is already current still reloads it.
        s.dm->ADOGlobal.Locate("card_name", cp1251::ru("Яр"), true);
        QCOMPARE(navigations.count(), int(kKeys.size()));
    }

    void anEmptyListShowsTheEmptyKeysPage() {
        Started s(std::string(fixtures::kWorkedExample) + "DELETE FROM Addit;", true);
        QCOMPARE(s.dm->ADOGlobal.RecordCount(), 0);
        QSignalSpy navigations(s.form->HTMLBrowser, &platform::HtmlView::navigateRequested);
        s.form->Cards().ComposeCardQuery();
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(navigations[0][0].toUrl(), s.page(""));
    }

    void generationWritesEveryPageAndLeavesTheLastCard() {
        Started s(kCards, true);
        clickMenuItem(s.form->menuBar(), s.form->N1, s.form->mnuGenerate);
        QVERIFY(errors_->messages.empty());
        for (const auto& key : kKeys) QVERIFY(fs::is_regular_file(s.appDir + "HTML/" + key + ".htm"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), int(kKeys.size()));
        QCOMPARE(s.form->HTMLBrowser->RequestedUrl(), s.page("1234"));
        QTRY_COMPARE(s.form->DBGrid1->currentIndex().row(), int(kKeys.size()) - 1);
        const std::string page = testing_support::readFile(s.appDir + "HTML/1234.htm");
        QVERIFY(page.find(cp1251::ru("Яр")) != std::string::npos);
        QVERIFY(page.size() > 7 && page.substr(page.size() - 7) == "</html>");
    }

    void theCatalogueIsWrittenAndShown() {
        Started s(kCards, true);
        s.dm->ADOGlobal.SetRecNo(2);
        clickMenuItem(s.form->menuBar(), s.form->mnuCard, s.form->mnuFull);
        QVERIFY(errors_->messages.empty());
        TForm9& window = *s.program.Form9;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), q("Каталог"));
        const QUrl catalog = QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/catalog.htm"));
        QCOMPARE(window.CatalogBrowser.RequestedUrl(), catalog);
        QVERIFY(fs::is_regular_file(s.appDir + "HTML/catalog.htm"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), int(kKeys.size()));
        QCOMPARE(s.form->HTMLBrowser->RequestedUrl(), s.page("1234"));
    }

    void theFaqBookPutsTheListBack() {
        Started s(kCards, true);
        s.dm->ADOGlobal.SetRecNo(3);
        // The book's window navigates before the card view goes back.
        QStringList order;
        connect(&s.program.Form3->FAQBrowser, &platform::HtmlView::navigateRequested, this, [&] { order << "book"; });
        connect(s.form->HTMLBrowser, &platform::HtmlView::navigateRequested, this, [&] { order << "card"; });
        clickMenuItem(s.form->menuBar(), s.form->mnuCard, s.form->mnuFAQ);
        QCOMPARE(order.mid(order.size() - 2), (QStringList{"book", "card"}));
        QVERIFY(errors_->messages.empty());
        TForm3& window = *s.program.Form3;
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), q("ЧАВО"));
        QCOMPARE(window.FAQBrowser.RequestedUrl(), QUrl::fromLocalFile(QString::fromStdString(s.appDir + "HTML/faq_all.htm")));
        const std::string book = testing_support::readFile(s.appDir + "HTML/faq_all.htm");
        QVERIFY(book.find(cp1251::ru("Вопрос?")) != std::string::npos);
        QCOMPARE(s.dm->ADOGlobal.RecNo(), 3);
        QCOMPARE(s.form->HTMLBrowser->RequestedUrl(), s.page(kKeys[2]));
        QTRY_COMPARE(s.form->HTMLBrowser->LoadedUrl(), s.page(kKeys[2]));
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
            Program program;
            program.CreateForms(database);
            TForm1& form = *program.Form1;
            form.show();
            form.Timer1Timer();
            QVERIFY(errors_->messages.empty());
            titles[database] = form.windowTitle();
            const std::string appDir = (dir.path() / (database == jet ? "jet" : "sqlite")).string() + "/";
            fs::create_directories(appDir + "HTML");
            form.appDir = appDir;
            clickMenuItem(form.menuBar(), form.N1, form.mnuGenerate);
            clickMenuItem(form.menuBar(), form.mnuCard, form.mnuFull);
            clickMenuItem(form.menuBar(), form.mnuCard, form.mnuFAQ);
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
        clickMenuItem(s.form->menuBar(), s.form->N1, s.form->mnuGenerate);
        QCOMPARE(errors_->messages, std::vector<std::string>{"Cannot create file " + s.appDir + "HTML/2.htm"});
        QCOMPARE(errors_->captions[0], std::string("Raldoria"));
        QCOMPARE(s.dm->ADOGlobal.RecNo(), 1);

        QSignalSpy catalogNavigations(&s.program.Form9->CatalogBrowser, &platform::HtmlView::navigateRequested);
        clickMenuItem(s.form->menuBar(), s.form->mnuCard, s.form->mnuFull);
        QCOMPARE(errors_->messages.size(), size_t(2));
        QCOMPARE(errors_->messages[1], "Cannot create file " + s.appDir + "HTML/catalog.htm");
        QCOMPARE(catalogNavigations.count(), 0);
        QVERIFY(!s.program.Form9->isVisible());

        clickMenuItem(s.form->menuBar(), s.form->mnuCard, s.form->mnuFAQ);
        QCOMPARE(errors_->messages.size(), size_t(3));
        QVERIFY(!s.program.Form3->isVisible());
        QVERIFY(!fs::exists(s.appDir + "HTML"));
        // The program goes on: the grid still moves the list.
        s.dm->ADOGlobal.SetRecNo(2);
        QTRY_COMPARE(s.form->DBGrid1->currentIndex().row(), 1);
    }
};

QTEST_MAIN(CommandsTest)
#include "Commands_test.moc"
