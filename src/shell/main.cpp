// The program's entry: the application named "Raldoria", its forms, its
// event loop.  The first argument names the card database to open; without
// one the desktop part chooses it (src/desktop).  The result is 0.

#include <QCoreApplication>

#include "Application.h"
#include "DesktopStart.h"
#include "Program.h"

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    platform::Application::SetTitle("Raldoria");
    const desktop::ui::Start start = desktop::ui::PrepareStart(QCoreApplication::arguments().mid(1));
    if (start.ended) return 0;
    Program program;
    desktop::ui::Attach(program, start);
    return RunProgram(program, start.database);
}
