#pragma once
// The application object: the program's title, the forms it creates (the
// first one created is the main window), the event loop, and the error box
// for an error that reaches the top.
//
// No exception may cross Qt's event loop: every event handler of the
// windows runs inside Application::Guard, which hands the message of what
// it throws to the error box.  Messages are Windows-1251 text.  Tests put
// a recorder in place of the modal box.

#include <QApplication>
#include <QIcon>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/Cp1251.h"

class QWidget;

namespace platform {

class Application {
public:
    // The caption of every error box and the name on the task bar.  It
    // also gives every window of the application the program's icon.
    static void SetTitle(const cp1251::Text& title);
    static const cp1251::Text& Title();

    // Shows `message` in the error box, captioned with the title.
    static void ShowError(const cp1251::Text& message);
    // What the error box does; an empty function restores the modal box.
    using ErrorBox = std::function<void(const cp1251::Text& caption, const cp1251::Text& message)>;
    static void SetErrorBox(ErrorBox box);

    // The message of the exception being handled (empty for a thrown object
    // that is not a std::exception); call only inside a catch block.
    static cp1251::Text CurrentExceptionMessage();

    // Runs an event handler; whatever it throws is shown in the error box
    // and the program goes on.
    template <class Handler>
    static void Guard(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ShowError(CurrentExceptionMessage());
        }
    }

    // The main window: the first form the program created.  Running shows
    // it and dispatches events until it has closed; the result is the
    // program's exit status, 0.
    static void SetMainForm(QWidget* form);
    static QWidget* MainForm();
    static int Run();
};

// The program's icon, in the sizes of the desktop's icon theme.
QIcon ProgramIcon();

// Qt's own texts (context menus, standard buttons, Qt's dialogs) in
// Russian, when the system has Qt's translations.
void LoadQtTranslations(QApplication& application);

// The Qt application of the program.  It also guards the events that Qt
// delivers to widgets directly, as a last line behind the handlers' own
// guards.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
