#include "ui/stats_chart.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "store/stats_dialog.h"
#include "ui/form_style.h"
#include "ui/game_font.h"
#include "ui/utf8.h"

namespace nuboteru {

QWidget* NewTotalsChart(const StatsFigures& figures) {
    auto* chart = new QChart;  // for the view, which owns it
    chart->setTitleFont(GameFont(14, true));
    chart->legend()->setFont(GameFont(form::kTextPixels));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    const int shown = figures.chartMatches;
    QString title = shown == 0 ? QStringLiteral("終えた対戦はまだありません")
                               : QStringLiteral("直近 %1 対戦の合計").arg(shown);
    if (figures.chartNamesLeftOut > 0) {
        title += QStringLiteral("（対戦の多い %1 人）").arg(figures.chart.size());
    }
    chart->setTitle(title);

    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(GameFont(form::kTextPixels));
        axis->setTitleFont(GameFont(form::kTextPixels));
        // Whole numbers of 64 bits: "%d" would show a total beyond 32 bits
        // by its low bits only.
        axis->setLabelFormat(QStringLiteral("%lld"));
    }
    x->setTitleText(QStringLiteral("対戦（右ほど新しい）"));
    y->setTitleText(QStringLiteral("合計"));  // fewer is better, as 最良合計 (the lowest) says
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    long long low = 0;
    long long high = 0;
    bool any = false;
    for (const ChartLine& line : figures.chart) {
        auto* series = new QLineSeries;
        series->setName(FromUtf8(line.shown));
        series->setPointsVisible(true);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(line.points.size()));
        for (const auto& [match, total] : line.points) {
            points.append(QPointF(match, static_cast<double>(total)));
            low = any ? std::min(low, total) : total;
            high = any ? std::max(high, total) : total;
            any = true;
        }
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Whole matches along the bottom, one tick every match while they are
    // few, every fifth after.
    x->setRange(shown <= 1 ? 0 : 1, std::max(shown, 2));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(shown <= 10 ? 1 : 5);
    y->setRange(static_cast<double>(std::min(low, 0LL)), static_cast<double>(std::max(high, 10LL)));
    y->applyNiceNumbers();
    // Made with its chart: a view made without one makes a chart of its own,
    // which setChart() would leave to us to delete.
    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("chtTOTALS"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

}  // namespace nuboteru
