#include "ui/dialogs/stats_chart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "match/stats_dialog.h"
#include "ui/dialogs/form_style.h"
#include "ui/table/game_font.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

// A colour and a marker of its own for each of the chart's lines (it draws
// at most kChartNames of them): colours that stay apart for readers who
// confuse red and green, and shapes that tell the lines apart without them.
constexpr QRgb kLineColours[] = {0x0072B2, 0xD55E00, 0x009E73, 0xE69F00,
                                 0xCC79A7, 0x56B4E9, 0x000000, 0x8C8C8C};
enum class Marker { kCircle, kSquare, kTriangleUp, kDiamond, kTriangleDown, kCross, kPlus, kStar };
constexpr int kMarkers = 8;
static_assert(std::size(kLineColours) == kMarkers);
static_assert(kChartNames <= kMarkers, "every line of the chart needs a look of its own");

// The marker `shape` in `colour`, `pixels` across, on a clear ground.
QImage MarkerImage(Marker shape, const QColor& colour, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = pixels;
    const qreal line = std::max(1.0, side / 6);
    const QRectF box(line / 2, line / 2, side - line, side - line);
    const QPointF middle = box.center();
    painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(colour);
    switch (shape) {
        case Marker::kCircle:
            painter.drawEllipse(box);
            break;
        case Marker::kSquare:
            painter.drawRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2));
            break;
        case Marker::kTriangleUp:
            painter.drawPolygon(
                QPolygonF{{middle.x(), box.top()}, box.bottomRight(), box.bottomLeft()});
            break;
        case Marker::kDiamond:
            painter.drawPolygon(QPolygonF{{middle.x(), box.top()},
                                          {box.right(), middle.y()},
                                          {middle.x(), box.bottom()},
                                          {box.left(), middle.y()}});
            break;
        case Marker::kTriangleDown:
            painter.drawPolygon(
                QPolygonF{box.topLeft(), box.topRight(), {middle.x(), box.bottom()}});
            break;
        case Marker::kCross:
            painter.setPen(QPen(colour, line * 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
            break;
        case Marker::kPlus:
            painter.setPen(QPen(colour, line * 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(middle.x(), box.top()), QPointF(middle.x(), box.bottom()));
            painter.drawLine(QPointF(box.left(), middle.y()), QPointF(box.right(), middle.y()));
            break;
        case Marker::kStar: {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                const qreal radius = (i % 2 == 0 ? 0.5 : 0.22) * box.width();
                const qreal angle = -M_PI / 2 + i * M_PI / 5;
                star << middle + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            }
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(star);
            break;
        }
    }
    return image;
}

// A range that holds [low, high] with room on both sides, so that no point
// of the chart lies on the plot area's edge, where half of it is cut off.
std::pair<double, double> Padded(double low, double high, double room) {
    return {low - room, high + room};
}

// Chart units (pixels at the table's own size) at the chart's scale.
class Scaled {
  public:
    explicit Scaled(double scale) : scale_(scale) {}
    int operator()(int units) const { return std::max(1, static_cast<int>(units * scale_ + 0.5)); }

  private:
    double scale_;
};

QString ChartTitle(const StatsFigures& figures) {
    const int shown = figures.chartMatches;
    if (shown == 0) {
        return QCoreApplication::translate("StatsChart", "終えた対戦はまだありません");
    }
    if (figures.chartNamesLeftOut > 0) {
        //: %n: the matches drawn; %1: the names drawn, those of the most matches.
        return QCoreApplication::translate("StatsChart", "直近 %n 対戦の合計（対戦の多い %1 人）",
                                           nullptr, shown)
            .arg(figures.chart.size());
    }
    return QCoreApplication::translate("StatsChart", "直近 %n 対戦の合計", nullptr, shown);
}

QChart* NewChart(const StatsFigures& figures, Scaled px) {
    auto* chart = new QChart;  // for the view, which owns it
    chart->setTitleFont(GameFont(px(14), true));
    chart->legend()->setFont(GameFont(px(form::kTextPixels)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(px(4), px(4), px(4), px(4)));
    chart->setTitle(ChartTitle(figures));
    return chart;
}

// The matches along the bottom, the totals up the left.
std::pair<QValueAxis*, QValueAxis*> AddAxes(QChart& chart, Scaled px) {
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(GameFont(px(form::kTextPixels)));
        axis->setTitleFont(GameFont(px(form::kTextPixels)));
        // Whole numbers of 64 bits: "%d" would show a total beyond 32 bits
        // by its low bits only.
        axis->setLabelFormat(QStringLiteral("%lld"));
    }
    x->setTitleText(QCoreApplication::translate("StatsChart", "対戦（右ほど新しい）"));
    y->setTitleText(QCoreApplication::translate(
        "StatsChart", "合計"));  // fewer is better, as 最良合計 (the lowest) says
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    return {x, y};
}

// The lowest and the highest total drawn; both 0 when none is.
struct TotalsDrawn {
    long long low = 0;
    long long high = 0;
};

// A line for each name of the chart, each in a look of its own.
TotalsDrawn AddLines(QChart& chart, const StatsFigures& figures, QValueAxis* x, QValueAxis* y,
                     Scaled px) {
    TotalsDrawn drawnTotals;
    bool any = false;
    int drawn = 0;
    for (const ChartLine& line : figures.chart) {
        auto* series = new QLineSeries;
        series->setName(FromUtf8(line.shown));
        const QColor colour(kLineColours[drawn % kMarkers]);
        series->setPen(QPen(colour, px(2)));
        series->setMarkerSize(px(9));
        series->setLightMarker(MarkerImage(static_cast<Marker>(drawn % kMarkers), colour, px(9)));
        series->setPointsVisible(true);
        ++drawn;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(line.points.size()));
        for (const auto& [match, total] : line.points) {
            points.append(QPointF(match, static_cast<double>(total)));
            drawnTotals.low = any ? std::min(drawnTotals.low, total) : total;
            drawnTotals.high = any ? std::max(drawnTotals.high, total) : total;
            any = true;
        }
        series->replace(points);
        chart.addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return drawnTotals;
}

void SetRanges(QValueAxis& x, QValueAxis& y, int shown, TotalsDrawn totals) {
    // Whole matches along the bottom, one tick every match while they are
    // few, every fifth after.
    // Half a match of room at either end keeps the first and the last
    // points whole.
    const auto [left, right] = Padded(shown <= 1 ? 0 : 1, std::max(shown, 2), 0.5);
    x.setRange(left, right);
    x.setTickType(QValueAxis::TicksDynamic);
    x.setTickAnchor(0);
    x.setTickInterval(shown <= 10 ? 1 : 5);
    const double bottom = static_cast<double>(std::min(totals.low, 0LL));
    const double top = static_cast<double>(std::max(totals.high, 10LL));
    // A twentieth of the range's room above and below, then rounded out to
    // nice numbers, which only widens it.
    const auto [floor, ceiling] = Padded(bottom, top, (top - bottom) / 20);
    y.setRange(floor, ceiling);
    y.applyNiceNumbers();
}

}  // namespace

QWidget* NewTotalsChart(const StatsFigures& figures, double scale) {
    const Scaled px(scale);
    QChart* chart = NewChart(figures, px);
    const auto [x, y] = AddAxes(*chart, px);
    const TotalsDrawn totals = AddLines(*chart, figures, x, y, px);
    SetRanges(*x, *y, figures.chartMatches, totals);
    // Made with its chart: a view made without one makes a chart of its own,
    // which setChart() would leave to us to delete.
    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("chtTOTALS"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

}  // namespace nuboteru
