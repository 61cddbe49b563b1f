// Shows the program searching, for a look as a user: starts it on a card
// database inside a program folder, types QUERY into the search field,
// presses Enter, waits for the page with its marked words and saves a
// screenshot of the whole screen (ImageMagick's import, so the browser's
// pixels are in it).  Run under xvfb-run from the program folder.
//
//   search_shot --db FILE --query TEXT --out PNG

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>

#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/Application.h"
#include "search/ui/SearchBar.h"

int main(int argc, char** argv) {
    std::string db, query, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--db")) db = argv[i + 1];
        else if (!std::strcmp(argv[i], "--query")) query = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    }
    if (db.empty() || query.empty() || out.empty()) {
        std::fprintf(stderr, "usage: search_shot --db FILE --query TEXT --out PNG\n");
        return 2;
    }
    platform::GuardedApplication app(argc, argv);
    platform::Application::SetTitle("Raldoria");
    mainwindow::Program program;
    program.CreateForms(db);
    auto* bar = new search::SearchBar(*program.mainWindow);  // the window owns it
    program.mainWindow->show();
    program.mainWindow->StartUpNow();
    if (!QTest::qWaitFor([&] { return bar->IndexReady(); }, 30000)) return 1;
    QTest::qWait(1500);
    bar->edSearch->setFocus();
    for (QChar c : QString::fromUtf8(query.c_str()))
        QTest::sendKeyEvent(QTest::Click, bar->edSearch, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(bar->edSearch, Qt::Key_Return);
    QTest::qWait(4000);
    int rc = QProcess::execute("import", {"-window", "root", QString::fromStdString(out)});
    std::printf("%s\n", bar->lblSearchCount->text().toUtf8().constData());
    return rc;
}
