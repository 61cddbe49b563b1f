#pragma once
// Helpers for the window tests: an HTML engine that records what it is
// asked to load instead of starting a browser, an error box that records
// instead of blocking, a private registry store, and real clicks on menus.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/HtmlView.h"

namespace window_support {

// Records the pages a view hands to its engine.
class RecordingEngine : public platform::HtmlEngine {
public:
    RecordingEngine() : label_(std::make_unique<QLabel>()) {}
    QWidget* widget() override { return label_.get(); }
    void load(const QUrl& url, bool showImages) override {
        loads.push_back(url);
        imagesShown.push_back(showImages);
        label_->setText(url.toString());
    }
    std::vector<QUrl> loads;
    std::vector<bool> imagesShown;

private:
    std::unique_ptr<QLabel> label_;
};

inline RecordingEngine& recorder(platform::HtmlView& view) { return dynamic_cast<RecordingEngine&>(view.Engine()); }

// Messages shown in the error box, as UTF-8.
struct ErrorBoxRecord {
    std::vector<std::string> captions;
    std::vector<std::string> messages;
};

// Puts the recorders in place for every view and error box from now on.
ErrorBoxRecord& installRecorders();

// A private registry store for one test: XDG_CONFIG_HOME points into a
// folder of its own while the object lives, and XDG_CACHE_HOME beside it
// (the search's cache of indexes).  Given a folder, both point into it
// instead, so that a second run of the program finds what the first left.
class PrivateRegistry {
public:
    explicit PrivateRegistry(const QString& folder = {});
    ~PrivateRegistry();
    // The value of "Display Inline Images" of the view's key, or "<absent>".
    std::string inlineImages() const;
    // Sets it (nullptr removes it).
    void setInlineImages(const char* value) const;

private:
    QTemporaryDir dir_;
    QByteArray saved_, savedCache_;
    bool hadSaved_, hadSavedCache_;
};

// Opens `menu` from the menu bar by a click on its title and clicks `item`.
void clickMenuItem(QMenuBar* bar, QMenu* menu, QAction* item);

// UTF-8 -> QString, for expected texts.
inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace window_support
