#include "platform/ui/Application.h"

#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QPointer>
#include <QWidget>

#include "platform/ui/QtText.h"

// The icon's resource lives in this static library: registered here, since
// nothing else would keep its object file in the program.  (Outside any
// namespace, as Q_INIT_RESOURCE requires.)
static void initProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace platform {

namespace {
struct State {
    cp1251::Text title;
    Application::ErrorBox errorBox;
    QPointer<QWidget> mainForm;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Application::SetTitle(const cp1251::Text& title) {
    state().title = title;
    // The application's name (task bar, window class); not its display
    // name, which the window system would add to every window's caption.
    if (qApp) QCoreApplication::setApplicationName(toQString(title));
    // Windows without an icon of their own take the application's.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setWindowIcon(ProgramIcon());
}

const cp1251::Text& Application::Title() { return state().title; }

void Application::SetErrorBox(ErrorBox box) { state().errorBox = std::move(box); }

void Application::ShowError(const cp1251::Text& message) {
    if (state().errorBox) {
        state().errorBox(state().title, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, toQString(state().title), toQString(message), QMessageBox::Ok,
                    state().mainForm);
    box.setWindowTitle(toQString(state().title));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

cp1251::Text Application::CurrentExceptionMessage() {
    try {
        throw;
    } catch (const cp1251::Error& e) {
        return e.Message();
    } catch (const std::exception& e) {
        // Outside the card database's world messages are UTF-8 (the
        // library's own are ASCII).
        return cp1251::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

void Application::SetMainForm(QWidget* form) { state().mainForm = form; }

QWidget* Application::MainForm() { return state().mainForm; }

namespace {
// Ends the event loop when the main window has closed: a close that was
// accepted hides the window, and nothing else hides it.
class QuitOnClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

int Application::Run() {
    QWidget* main = state().mainForm;
    if (!main) return 0;
    // Other windows may still be open; closing the main window ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QuitOnClose quitOnClose;
    main->installEventFilter(&quitOnClose);
    main->show();
    QApplication::exec();
    if (main == state().mainForm) main->removeEventFilter(&quitOnClose);
    return 0;
}

QIcon ProgramIcon() {
    // Rendered by the build from the program's drawing: a folder a size,
    // each holding raldoria.png.
    initProgramIconResource();
    QIcon icon;
    const QDir sizes(QStringLiteral(":/raldoria/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        icon.addFile(sizes.filePath(size + QStringLiteral("/raldoria.png")));
    return icon;
}

void LoadQtTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        delete translator;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    LoadQtTranslations(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Application::ShowError(Application::CurrentExceptionMessage());
        return false;
    }
}

}  // namespace platform
