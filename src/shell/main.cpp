// The program's entry: the application named "Raldoria", its forms, its
// event loop.  The arguments are not read; the result is 0.

#include "Application.h"
#include "Program.h"

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    platform::Application::SetTitle("Raldoria");
    Program program;
    return RunProgram(program);
}
