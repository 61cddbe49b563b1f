#pragma once
// A document window: an ordinary sizeable top-level window holding one
// HTML view that fills it.  Closing it hides it; it keeps its page until a
// command navigates its view again.

#include <QWidget>
#include <filesystem>

#include "platform/Cp1251.h"

#include "platform/ui/HtmlView.h"

namespace docs {

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(const cp1251::Text& caption);

    platform::HtmlView& View() const { return *view_; }

    // Navigates the view to `path` and shows the window in front, without
    // making it modal.
    void ShowDocument(const std::filesystem::path& path);

private:
    platform::HtmlView* view_;
    bool placed_ = false;
};

}  // namespace docs
