/*
 * Replaces the browser engine and the blocking error box with recorders, points the registry and
 * cache folders elsewhere, and drives menus by mouse. The recorders stay installed once set, while
 * the folders last only as long as their PrivateRegistry.
 */
#include "WindowSupport.h"

#include "platform/Cp1251.h"
#include "platform/Registry.h"

namespace window_support {

ErrorBoxRecord& installRecorders() {
    // Static, because the returned reference and the error box callback outlive this call. Each
    // call empties the same record, so references from earlier calls see it cleared too.
    static ErrorBoxRecord record;
    record = {};
    platform::HtmlView::SetEngineFactory([] { return std::make_unique<RecordingEngine>(); });
    platform::Application::SetErrorBox([](const cp1251::Text& caption, const cp1251::Text& message) {
        record.captions.push_back(cp1251::toUtf8(caption));
        record.messages.push_back(cp1251::toUtf8(message));
    });
    return record;
}

PrivateRegistry::PrivateRegistry(const QString& folder)
    : saved_(qgetenv("XDG_CONFIG_HOME")),
      savedCache_(qgetenv("XDG_CACHE_HOME")),
      hadSaved_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      hadSavedCache_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
    // The old values were already saved by the initializers. With folder "/tmp/u" the variables
    // become "/tmp/u" and "/tmp/u/cache".
    const QString base = folder.isEmpty() ? dir_.path() : folder;
    qputenv("XDG_CONFIG_HOME", base.toUtf8());
    qputenv("XDG_CACHE_HOME", (base + "/cache").toUtf8());
}

PrivateRegistry::~PrivateRegistry() {
    // qgetenv returns an empty array for an unset variable as well as an empty one, so the flag
    // decides between restoring and unsetting.
    if (hadSaved_)
        qputenv("XDG_CONFIG_HOME", saved_);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (hadSavedCache_)
        qputenv("XDG_CACHE_HOME", savedCache_);
    else
        qunsetenv("XDG_CACHE_HOME");
}


std::string PrivateRegistry::inlineImages() const {
    platform::Registry registry;
    registry.OpenKey(platform::kBrowserMainKey, false);
    if (!registry.ValueExists(platform::kDisplayInlineImages)) return "<absent>";
    return cp1251::toUtf8(registry.ReadString(platform::kDisplayInlineImages));
}

void PrivateRegistry::setInlineImages(const char* value) const {
    platform::Registry registry;
    registry.OpenKey(platform::kBrowserMainKey, false);
    if (value)
        registry.WriteString(platform::kDisplayInlineImages, cp1251::Text::FromAscii(value));
    else
        registry.DeleteValue(platform::kDisplayInlineImages);
}

void clickMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The item can take a click only once its menu is up.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

}  // namespace window_support
