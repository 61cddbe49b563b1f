/*
 * Brings the program up from its forms to an exposed or active window, and drops the added parts
 * before the windows.
 */
#include "ProgramFixture.h"

namespace window_support {

RunningProgram::RunningProgram(const std::string& databaseFile, const RunOptions& options)
    : registry(options.userFolder) {
    program.CreateForms(databaseFile);
    // The parts are built on the main window, so the forms come first.
    if (options.parts) parts = std::make_unique<ProgramParts>(window());
    if (options.showBeforeStartUp) window().show();
    window().StartUpNow();
    window().show();
    if (options.waitActive)
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    else
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

RunningProgram::~RunningProgram() { parts.reset(); }

}  // namespace window_support
