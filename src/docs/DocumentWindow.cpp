#include "docs/DocumentWindow.h"

#include <QVBoxLayout>

#include "platform/Cp1251.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScreenFit.h"

namespace docs {

DocumentWindow::DocumentWindow(const cp1251::Text& caption) : view_(new platform::HtmlView(this)) {
    setWindowTitle(platform::toQString(caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(920, 720);
    const QString title = windowTitle().simplified();
    platform::SetAccessibleName(view_, title, QString::fromUtf8("Документ; Esc закрывает окно"));
    platform::SetAccessibleName(view_->Engine().widget(), title);
    platform::AddEscapeKey(*this, false);
}

void DocumentWindow::ShowDocument(const std::filesystem::path& path) {
    view_->Navigate(platform::filePathToUtf16(path));
    if (!placed_) {
        // The first time, a little below and right of the main window, so
        // that its menu stays in reach; the window system may place it anew.
        placed_ = true;
        if (QWidget* main = platform::Application::MainForm()) move(main->pos() + QPoint(140, 90));
    }
    // Within the screen it opens on, however large its usual size is there.
    if (!isVisible()) platform::FitToScreen(*this);
    show();
    raise();
    activateWindow();
}

}  // namespace docs
