#include "DeckCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>

#include "Cp1251.h"
#include "DeckReport.h"
#include "QtText.h"

namespace decks::ui {

QString GoldSetName() { return QString::fromUtf8("Золото"); }
QString SilverSetName() { return QString::fromUtf8("Серебро"); }

namespace {

void clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

}  // namespace

void FillCostChart(QChart& chart, const DeckStats& stats) {
    clear(chart);
    chart.setTitle(QString::fromUtf8("Кривая цены"));
    chart.setAnimationOptions(QChart::NoAnimation);
    if (stats.curve.empty()) {
        chart.legend()->hide();
        return;
    }
    auto* gold = new QBarSet(GoldSetName());
    gold->setColor(QColor(0xD4, 0xA0, 0x17));
    auto* silver = new QBarSet(SilverSetName());
    silver->setColor(QColor(0x9A, 0xA3, 0xAE));
    QStringList costs;
    int highest = 0;
    for (const CostBar& bar : stats.curve) {
        *gold << bar.gold;
        *silver << bar.silver;
        costs << QString::fromStdString(FormatNumber(bar.cost, 2));
        highest = std::max({highest, bar.gold, bar.silver});
    }
    auto* series = new QBarSeries;
    series->append(gold);
    series->append(silver);
    chart.addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(costs);
    x->setTitleText(QString::fromUtf8("цена"));
    chart.addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole numbers on the count axis: a tick per card up to ten, fewer above.
    const int top = std::max(1, highest);
    const int step = top <= 10 ? 1 : (top + 9) / 10;
    y->setRange(0, ((top + step - 1) / step) * step);
    y->setTickCount(((top + step - 1) / step) + 1);
    y->setLabelFormat("%d");
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart.legend()->show();
    chart.legend()->setAlignment(Qt::AlignBottom);
}

void FillElementChart(QChart& chart, const DeckStats& stats) {
    clear(chart);
    chart.setTitle(QString::fromUtf8("Стихии"));
    chart.setAnimationOptions(QChart::NoAnimation);
    if (stats.elements.empty()) {
        chart.legend()->hide();
        return;
    }
    auto* series = new QPieSeries;
    for (const ElementCount& e : stats.elements) {
        const QString name = e.element.empty() ? QString::fromUtf8("без стихии") : platform::toQString(e.element);
        QPieSlice* slice = series->append(name + QStringLiteral(": ") + QString::number(e.count), e.count);
        slice->setLabelVisible(true);
    }
    series->setPieSize(0.6);
    chart.addSeries(series);
    chart.legend()->hide();
}

}  // namespace decks::ui
