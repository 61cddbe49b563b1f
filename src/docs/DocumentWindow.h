#pragma once
// A document window: an ordinary sizeable top-level window holding one
// HTML view that fills it.  Closing it hides it; it keeps its page until a
// command navigates its view again.

#include <QWidget>
#include <string>

#include "platform/ui/HtmlView.h"

namespace docs {

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    // `caption` is Windows-1251 text.
    explicit DocumentWindow(const std::string& caption);

    platform::HtmlView& View() const { return *view_; }

    // Navigates the view to `path` (a core path, cp1251::fromFileName) and
    // shows the window in front, without making it modal.
    void ShowDocument(const std::string& path);

private:
    platform::HtmlView* view_;
    bool placed_ = false;
};

}  // namespace docs
