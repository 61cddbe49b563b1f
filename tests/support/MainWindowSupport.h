#pragma once
// The main window in the window tests: its controls, found by their object
// names, and the start-up state the tests set or read, through the access
// the window grants the tests (MainWindowTestAccess).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <stdexcept>
#include <string>

#include "mainwindow/MainWindow.h"
#include "pages/TextBuffer.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/HtmlView.h"

// The main window's state that the tests set or read.
class MainWindowTestAccess {
public:
    // The program's folder as the deferred start-up set it.
    static std::filesystem::path& appDir(mainwindow::MainWindow& window) { return window.appDir_; }
    // The buffer the page commands write through.
    static pages::TextBuffer& pageBuffer(mainwindow::MainWindow& window) { return window.pageBuffer_; }
    // Shows the card list's current card, as on a move of the list.
    static void showCurrentCard(mainwindow::MainWindow& window) { window.showCurrentCard(); }
    // The runner of the page commands (empty: they run as they are).
    static mainwindow::MainWindow::PageWorkRunner& pageWorkRunner(mainwindow::MainWindow& window) {
        return window.pageWorkRunner_;
    }
};

namespace window_support {

// The main window's controls, each found by its object name.
struct MainWindowControls {
    QToolBar* ToolBar1;
    QCheckBox* chkFilter;
    QCheckBox* chkSort;
    QLineEdit* edFind;
    QLabel* lblLayout;
    platform::DBGrid* DBGrid1;
    platform::HtmlView* HTMLBrowser;
    QMenu* mnuFile;
    QAction* mnuExit;
    QMenu* mnuCard;
    QAction* mnuFull;
    QAction* mnuFAQ;
    QMenu* mnuRules;
    QAction* mnuGameRules;
    QAction* mnuExpandedRules;
    QAction* mnuTournamentRules;
    QMenu* mnuDatabase;
    QAction* mnuGenerate;
    QTimer* Timer1;
    QTimer* Timer2;
};

namespace detail {
template <class T>
T* named(const QObject* within, const char* name, Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    T* found = within ? within->findChild<T*>(QString::fromLatin1(name), options) : nullptr;
    if (!found) throw std::logic_error(std::string("the main window has no control named ") + name);
    return found;
}
}  // namespace detail

// Looks each control up where it stands (the toolbar, the central widget,
// the menu bar), so that a tool window's control of the same name, which
// is the main window's child too, is never taken for it.
inline MainWindowControls ui(const mainwindow::MainWindow& window) {
    using detail::named;
    const auto* bar = named<QToolBar>(&window, "ToolBar1", Qt::FindDirectChildrenOnly);
    const QWidget* client = window.centralWidget();
    const QMenuBar* menus = window.menuBar();
    return {
        const_cast<QToolBar*>(bar),
        named<QCheckBox>(bar, "chkFilter"),
        named<QCheckBox>(bar, "chkSort"),
        named<QLineEdit>(bar, "edFind"),
        named<QLabel>(bar, "lblLayout"),
        named<platform::DBGrid>(client, "DBGrid1"),
        named<platform::HtmlView>(client, "HTMLBrowser"),
        named<QMenu>(menus, "mnuFile"),
        named<QAction>(menus, "mnuExit"),
        named<QMenu>(menus, "mnuCard"),
        named<QAction>(menus, "mnuFull"),
        named<QAction>(menus, "mnuFAQ"),
        named<QMenu>(menus, "mnuRules"),
        named<QAction>(menus, "N0506041"),
        named<QAction>(menus, "N1112041"),
        named<QAction>(menus, "N2"),
        named<QMenu>(menus, "N1"),
        named<QAction>(menus, "mnuGenerate"),
        named<QTimer>(&window, "Timer1", Qt::FindDirectChildrenOnly),
        named<QTimer>(&window, "Timer2", Qt::FindDirectChildrenOnly),
    };
}
inline MainWindowControls ui(const mainwindow::MainWindow* window) { return ui(*window); }
inline MainWindowControls ui(const std::unique_ptr<mainwindow::MainWindow>& window) { return ui(*window); }

}  // namespace window_support
