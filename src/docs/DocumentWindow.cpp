#include "DocumentWindow.h"

#include <QVBoxLayout>

#include "Cp1251.h"
#include "QtText.h"

DocumentWindow::DocumentWindow(const std::string& caption) : view_(new platform::HtmlView(this)) {
    setWindowTitle(platform::toQString(caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(920, 720);
}

void DocumentWindow::ShowDocument(const std::string& path) {
    view_->Navigate(cp1251::toUtf16(path));
    show();
    raise();
    activateWindow();
}
