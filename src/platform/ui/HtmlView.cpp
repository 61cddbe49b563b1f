#include "platform/ui/HtmlView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Registry.h"

namespace platform {

namespace {
HtmlView::EngineFactory& engineFactory() {
    static HtmlView::EngineFactory factory;
    return factory;
}
}  // namespace

void HtmlView::SetEngineFactory(EngineFactory factory) { engineFactory() = std::move(factory); }

HtmlView::HtmlView(QWidget* parent)
    : QWidget(parent), engine_(engineFactory() ? engineFactory()() : MakeWebEngine()), loadTimer_(new QTimer(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(engine_->widget());
    loadTimer_->setSingleShot(true);
    loadTimer_->setInterval(0);
    connect(loadTimer_, &QTimer::timeout, this, &HtmlView::loadRequested);
}

HtmlView::~HtmlView() {
    // The engine's widget is a child of this view; take it back so that it
    // is destroyed once, with its engine.
    if (QWidget* w = engine_->widget()) w->setParent(nullptr);
}

void HtmlView::Navigate(std::u16string_view path) {
    // Only the path is kept here; a walk over thousands of cards calls this
    // once per card, and only the last call's page is ever loaded.
    requestedPath_.assign(path);
    requestedValid_ = false;
    static const QMetaMethod requestedSignal = QMetaMethod::fromSignal(&HtmlView::navigateRequested);
    if (isSignalConnected(requestedSignal)) emit navigateRequested(RequestedUrl());
    // The load waits for the event loop, so that a later call replaces it.
    if (!loadTimer_->isActive()) loadTimer_->start();
}

void HtmlView::Clear() {
    loadTimer_->stop();
    requestedPath_.clear();
    requestedValid_ = false;
    loaded_ = QUrl();
    QWidget* before = engine_->widget();
    QWidget* focus = QApplication::focusWidget();
    const bool focused = before && focus && (focus == before || before->isAncestorOf(focus));
    engine_->clear();
    // A new widget: the old one is gone from the layout with its deletion.
    if (QWidget* now = engine_->widget(); now && now != before) {
        layout()->addWidget(now);
        if (focused) now->setFocus();
    }
}

const QUrl& HtmlView::RequestedUrl() const {
    if (!requestedValid_) {
        QString file = QString::fromUtf16(requestedPath_.data(), static_cast<qsizetype>(requestedPath_.size()));
        requested_ = requestedPath_.empty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        requestedValid_ = true;
    }
    return requested_;
}

void HtmlView::loadRequested() {
    loaded_ = RequestedUrl();
    engine_->load(loaded_, InlineImagesShown());
    emit loadStarted(loaded_);
}

void HtmlView::Highlight(const QStringList& words, const QStringList& prefixes) {
    if (words == highlightWords_ && prefixes == highlightPrefixes_) return;
    highlightWords_ = words;
    highlightPrefixes_ = prefixes;
    engine_->highlight(words, prefixes);
}

bool HtmlView::InlineImagesShown() {
    try {
        Registry registry;
        if (!registry.OpenKey(kBrowserMainKey, false)) return true;
        const cp1251::Text value = registry.ReadString(kDisplayInlineImages);
        return !(value.size() == 2 && (value[0] | 0x20) == 'n' && (value[1] | 0x20) == 'o');
    } catch (const std::exception&) {
        // An unreadable store leaves the view's default: pictures shown.
        return true;
    }
}

}  // namespace platform
