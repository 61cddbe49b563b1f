#pragma once
// A one-line label that gives way when its place is narrower than its
// text: the text is drawn cut with "…" at the end, while text(), the
// tooltip and what a screen reader reads keep the whole of it.  Meant for
// a status bar, where a plain label's end is cut off without a sign.

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace platform {

class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), option.palette, isEnabled(), shown,
                              foregroundRole());
    }
};

}  // namespace platform
