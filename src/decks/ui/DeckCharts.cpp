/*
 * Turns deck statistics into two Qt charts, a grouped bar chart of costs and a pie of elements.
 * Each fill first strips the chart of its old series and axes, then builds new ones, so the same
 * chart can be filled repeatedly. With no data the chart keeps its title and hides its legend. Pie
 * slices and the exported colour list both take their colours from ElementColor by position, which
 * keeps a separate legend in step with the pie.
 */
#include "decks/ui/DeckCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <iterator>

#include "decks/DeckReport.h"

namespace decks::ui {

QString GoldSetName() { return QString::fromUtf8("Золото"); }
QString SilverSetName() { return QString::fromUtf8("Серебро"); }

QColor ElementColor(int index) {
    static const QRgb kDistinct[] = {0x4E79A7, 0xF28E2B, 0xE15759, 0x59A14F, 0xB07AA1,
                                     0x76B7B2, 0xEDC948, 0x9C755F, 0xFF9DA7, 0x7F7F7F};
    constexpr int kCount = static_cast<int>(std::size(kDistinct));
    // Index 9 is the last from the table; index 10 gets hue (1370 + 20) % 360 = 310 and index 11
    // gets 87.
    if (index >= 0 && index < kCount) return QColor(kDistinct[index]);
    // Past them, hues a golden angle apart, so neighbours differ most.
    return QColor::fromHsv((index * 137 + 20) % 360, 150, 200);
}

std::vector<std::string> ElementColours(const DeckStats& stats) {
    std::vector<std::string> colours;
    for (std::size_t i = 0; i < stats.elements.size(); ++i)
        colours.push_back(ElementColor(static_cast<int>(i)).name().toStdString());
    return colours;
}

namespace {

void clear(QChart& chart) {
    chart.removeAllSeries();
    // removeAxis hands ownership back to the caller, so each axis is deleted here or it would leak
    // on every refill. The loop runs over the list axes() returned, not over the chart's live one.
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
    // Both sets and the category labels grow together, one entry per bar, because Qt matches them
    // by position.
    for (const CostBar& bar : stats.curve) {
        *gold << bar.gold;
        *silver << bar.silver;
        costs << QString::fromStdString(FormatNumber(bar.cost, 2));
        highest = std::max({highest, bar.gold, bar.silver});
    }
    auto* series = new QBarSeries;
    series->append(gold);
    series->append(silver);
    // The series and each axis must belong to the chart before attachAxis can link them.
    chart.addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(costs);
    x->setTitleText(QString::fromUtf8("цена"));
    chart.addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole numbers on the count axis: a tick per card up to ten, fewer above.
    const int top = std::max(1, highest);
    // Rounds up so that there are at most ten steps. A highest count of 23 gives step 3, a range
    // of 0 to 24 and 9 ticks, each on a whole number; a highest of 0 still gives the range 0 to 1.
    const int step = top <= 10 ? 1 : (top + 9) / 10;
    y->setRange(0, ((top + step - 1) / step) * step);
    y->setTickCount(((top + step - 1) / step) + 1);
    y->setLabelFormat("%d");
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // Shown explicitly, since an earlier fill with an empty curve may have hidden it.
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
    for (std::size_t i = 0; i < stats.elements.size(); ++i) {
        const ElementCount& e = stats.elements[i];
        // The count alone on the slice: short enough never to be cut; the
        // name is the legend's.
        QPieSlice* slice = series->append(QString::number(e.count), e.count);
        // The same index as in ElementColours, so a slice and its legend entry match.
        slice->setColor(ElementColor(static_cast<int>(i)));
        slice->setBorderColor(Qt::white);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
    series->setPieSize(0.7);
    chart.addSeries(series);
    chart.legend()->hide();
}

}  // namespace decks::ui
