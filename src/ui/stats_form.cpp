/*
 * Builds the 成績 dialog from a statistics file that has already been read. The constructor works
 * out the figures once, then stacks a summary line, a problem line that is hidden when there is
 * nothing to report, the players' table, the chart of totals and a close button. FillTable turns
 * each player's figures into a row of read-only cells; BuildChart turns the figures' chart lines
 * into series over two value axes, sized to the points. ShowStatistics reads a folder's statistics
 * and runs the dialog modally.
 */
#include "ui/stats_form.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/game_font.h"

namespace nuboteru {

namespace {

const QColor kBackground(0xC0, 0xFF, 0xFF);
const QColor kTableColour(0xFF, 0xFF, 0xFF);
const QColor kButtonColour(0x80, 0xFF, 0xFF);
const QColor kProblemText(0xA0, 0x00, 0x00);

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 600;
constexpr int kMargin = 8;

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Number(long long value) {
    return QString::number(value);
}

// The column headings, in the order of the table's columns.
const QString kHeadings[] = {
    QStringLiteral("名前"),     QStringLiteral("対戦数"),   QStringLiteral("優勝"),
    QStringLiteral("平均合計"), QStringLiteral("最良合計"), QStringLiteral("最悪合計"),
    QStringLiteral("ｹﾞｰﾑ勝ち"), QStringLiteral("中断"),
};
// FillTable reads this array with the same column index as kHeadings, up to kColumns taken from
// kHeadings, so both must keep one entry per column; the name column has no tip.
const QString kHeadingTips[] = {
    QString(),
    QStringLiteral("最後まで終えた対戦の数"),
    QStringLiteral("合計が一番少なく、対戦に勝った数"),
    QStringLiteral("終えた対戦の合計の平均"),
    QStringLiteral("一番少ない合計"),
    QStringLiteral("一番多い合計"),
    QStringLiteral("その回の得点が一番少なかったｹﾞｰﾑの数"),
    QStringLiteral("途中で中断した対戦の数"),
};
constexpr int kColumns = static_cast<int>(std::size(kHeadings));

QString SummaryText(const StatsFile& file, const StatsFigures& figures) {
    if (file.error) {
        return QStringLiteral("成績を読み込めませんでした。");
    }
    if (figures.finished == 0 && figures.stopped == 0) {
        return QStringLiteral("まだ対戦の成績はありません。");
    }
    return QStringLiteral("終えた対戦 %1 回　中断した対戦 %2 回")
        .arg(figures.finished)
        .arg(figures.stopped);
}

QString ProblemText(const StatsFile& file) {
    const QString name = Q(std::string(kStatsFile));
    // A read error is reported before skipped lines. With neither, the empty string leaves the
    // problem label hidden.
    if (file.error) {
        return QStringLiteral("ﾌｧｲﾙ「%1」を読み込めませんでした。\n%2")
            .arg(Q(file.error->file), Q(file.error->reason));
    }
    if (!file.skippedLines.empty()) {
        return QStringLiteral("ﾌｧｲﾙ「%1」の %2 行目は成績として読めないため、飛ばしました。")
            .arg(name, Q(SkippedLinesText(file.skippedLines)));
    }
    return QString();
}

}  // namespace

StatsForm::StatsForm(QWidget* parent, const StatsFile& file)
    : FormDialog(parent, QStringLiteral("成績"), kBackground, CloseBox::kShown),
      figures_(WorkOutFigures(file.matches)) {
    setObjectName(QStringLiteral("frmSTATS"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);

    QLabel* summary = new QLabel(SummaryText(file, figures_), this);
    summary->setObjectName(QStringLiteral("lblSUMMARY"));
    layout->addWidget(summary);

    QLabel* problem = new QLabel(ProblemText(file), this);
    problem->setObjectName(QStringLiteral("lblPROBLEM"));
    problem->setWordWrap(true);
    form::Paint(problem, kBackground, kProblemText);
    // An empty problem label is hidden, so the layout gives it no room.
    problem->setVisible(!problem->text().isEmpty());
    layout->addWidget(problem);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tblPLAYERS"));
    form::Paint(table_, kTableColour);
    // Stretch 2 here and 3 for the chart share the spare height between table and chart in that
    // ratio.
    layout->addWidget(table_, 2);
    FillTable();

    // Made with its chart: a view made without one makes a chart of its own,
    // which setChart() would leave to us to delete.
    chart_ = new QChartView(BuildChart(), this);
    chart_->setObjectName(QStringLiteral("chtTOTALS"));
    chart_->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close = form::MakeButton(this, QStringLiteral("閉じる"), kButtonColour,
                                          QRect(0, 0, 90, 28), QStringLiteral("cmdCLOSE"));
    // The fixed size keeps the layout from stretching the button.
    close->setFixedSize(90, 28);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    SetKeyButtons(close, close);  // Enter and Esc both press 閉じる
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The client size is set last, once every widget is in the layout.
    SetClientSize(kClientWidth, kClientHeight);
}

void StatsForm::FillTable() {
    table_->setColumnCount(kColumns);
    // One row per player, in the order the figures list them.
    table_->setRowCount(static_cast<int>(figures_.players.size()));
    for (int column = 0; column < kColumns; ++column) {
        auto* heading = new QTableWidgetItem(kHeadings[column]);
        heading->setToolTip(kHeadingTips[column]);
        table_->setHorizontalHeaderItem(column, heading);
    }
    const Qt::Alignment numberAlign = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const PlayerFigures& player = figures_.players[static_cast<std::size_t>(row)];
        // A player with no finished match shows "-" for mean, best and worst instead of a number.
        const bool played = player.matches > 0;
        const QString cells[] = {
            Q(player.name),
            Number(player.matches),
            Number(player.won),
            played ? QString::number(player.MeanTotal(), 'f', 1) : QStringLiteral("-"),
            played ? Number(player.best) : QStringLiteral("-"),
            played ? Number(player.worst) : QStringLiteral("-"),
            Number(player.gamesWon),
            Number(player.stopped),
        };
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Enabled and selectable but not editable; together with NoEditTriggers below, the
            // table is read only.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Numbers sit on the right; the name column keeps its default alignment.
            if (column > 0) {
                item->setTextAlignment(numberAlign);
            }
            table_->setItem(row, column, item);
        }
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(20);
    // The name column takes whatever width is left; every number column is fixed at 64 pixels.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < kColumns; ++column) {
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        table_->setColumnWidth(column, 64);
    }
}

// Each call makes a new chart, which the view it is handed to takes over.
QChart* StatsForm::BuildChart() const {
    auto* chart = new QChart;  // for the view, which owns it
    chart->setTitleFont(GameFont(14, true));
    chart->legend()->setFont(GameFont(form::kTextPixels));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    const int shown = figures_.chartMatches;
    chart->setTitle(shown == 0 ? QStringLiteral("終えた対戦はまだありません")
                               : QStringLiteral("直近 %1 対戦の合計").arg(shown));

    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(GameFont(form::kTextPixels));
        axis->setTitleFont(GameFont(form::kTextPixels));
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    x->setTitleText(QStringLiteral("対戦（右ほど新しい）"));
    y->setTitleText(QStringLiteral("合計"));  // fewer is better, as 最良合計 (the lowest) says
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    long long low = 0;
    long long high = 0;
    // The first point sets both ends instead of being compared with the starting zeros. Totals 15
    // and 40 give low 15 and high 40.
    bool any = false;
    for (const ChartLine& line : figures_.chart) {
        auto* series = new QLineSeries;
        series->setName(Q(line.name));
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
    // With ticks anchored at 0, they fall on multiples of the interval: 3 matches give a range of
    // 1 to 3 with a tick at each match; 20 give ticks at 5, 10, 15 and 20. With 0 or 1 match the
    // range is 0 to 2.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(shown <= 10 ? 1 : 5);
    // The range always takes in 0 and reaches at least 10: with no points it is 0 to 10, and
    // totals 15 to 40 give 0 to 40. applyNiceNumbers then rounds the ends to tidy values.
    y->setRange(static_cast<double>(std::min(low, 0LL)), static_cast<double>(std::max(high, 10LL)));
    y->applyNiceNumbers();
    return chart;
}

// The form lives on the stack and goes when exec returns.
void ShowStatistics(QWidget* parent, const std::filesystem::path& folder) {
    StatsForm form(parent, ReadStats(folder));
    form.exec();
}

}  // namespace nuboteru
