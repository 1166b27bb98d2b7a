#include "ui/dialogs/stats_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>

#include "ui/dialogs/dialog_messages.h"
#include "ui/table/controls.h"
#include "ui/table/game_font.h"
#include "ui/table/utf8.h"

namespace nuboteru {

namespace {

constexpr QRgb kBackground = qRgb(0xC0, 0xFF, 0xFF);
constexpr QRgb kTableColour = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kButtonColour = qRgb(0x80, 0xFF, 0xFF);
constexpr QRgb kProblemText = qRgb(0xA0, 0x00, 0x00);

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 600;
constexpr int kMargin = 8;

QString Number(long long value) {
    return QString::number(value);
}

// The column headings, in the order of the table's columns. The columns
// of figures are 64 pixels wide, and so are their headings.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "名前"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "対戦数"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "優勝"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "平均合計"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "最良合計"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "最悪合計"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "ｹﾞｰﾑ勝ち"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "中断"),
};
// Their tooltips; the names' column has none.
const char* const kHeadingTips[] = {
    nullptr,
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "最後まで終えた対戦の数"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "合計が一番少なく、対戦に勝った数"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "終えた対戦の合計の平均"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "一番少ない合計"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "一番多い合計"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "その回の得点が一番少なかったｹﾞｰﾑの数"),
    QT_TRANSLATE_NOOP("nuboteru::StatsForm", "途中で中断した対戦の数"),
};
constexpr int kColumns = static_cast<int>(std::size(kHeadings));

QString SummaryText(const StatsReport& report) {
    const StatsFigures& figures = report.figures;
    if (report.reading.error) {
        return StatsForm::tr("成績を読み込めませんでした。");
    }
    if (figures.finished == 0 && figures.stopped == 0) {
        return StatsForm::tr("まだ対戦の成績はありません。");
    }
    //: %n: the matches played to the end; %1: those stopped on the way.
    QString text = StatsForm::tr("終えた対戦 %n 回　中断した対戦 %1 回", nullptr,
                                 static_cast<int>(figures.finished))
                       .arg(figures.stopped);
    // Said once a match was played against 強い computers: which matches
    // were, and which were played partly at each strength.
    if (figures.finishedStrong > 0 || figures.finishedMixed > 0) {
        //: The finished matches by the computers' strength: standard, strong, and
        //: some games at each.
        text +=
            QLatin1Char('\n') + StatsForm::tr("ｺﾝﾋﾟｭｰﾀの強さ　標準 %1 回　強い %2 回　混在 %3 回")
                                    .arg(figures.finishedStandard)
                                    .arg(figures.finishedStrong)
                                    .arg(figures.finishedMixed);
    }
    return text;
}

QString ProblemText(const StatsReport& report) {
    const StatsReading& reading = report.reading;
    const QString name = FromUtf8(std::string(kStatsFile));
    if (reading.error) {
        return QStringLiteral("ﾌｧｲﾙ「%1」を読み込めませんでした。\n%2")
            .arg(FromUtf8(reading.error->file), FileErrorWords(*reading.error));
    }
    QStringList lines;
    if (!reading.skippedLines.empty()) {
        //: %1: the statistics file; %2: the numbers of the lines skipped.
        lines << StatsForm::tr("ﾌｧｲﾙ「%1」の %2 行目は成績として読めないため、飛ばしました。")
                     .arg(name, FromUtf8(SkippedLinesText(reading.skippedLines)));
    }
    if (report.figures.namesLeftOut) {
        lines << StatsForm::tr("名前が多いため、表には先に現れた %n 人だけを載せています。",
                               nullptr, static_cast<int>(kNamesKept));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

StatsForm::StatsForm(QWidget* parent, const StatsReport& report, NewTotalsChartFunction makeChart)
    : StatsForm(parent, makeChart) {
    Fill(report);
}

StatsForm::StatsForm(QWidget* parent, std::filesystem::path folder,
                     NewTotalsChartFunction makeChart)
    : StatsForm(parent, makeChart) {
    // The figures are worked out on a thread of their own: a file of a
    // million lines takes seconds, and 閉じる must answer meanwhile.
    reader_ = std::jthread([this, folder = std::move(folder)](const std::stop_token& stop) {
        StatsReport report = ReadFigures(folder, kStatsFile, stop);
        if (stop.stop_requested()) {
            return;
        }
        // Posted to the dialog's thread; a dialog closed meanwhile waits
        // for this thread before it goes, and drops what was posted.
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)] { Fill(report); }, Qt::QueuedConnection);
    });
}

StatsForm::StatsForm(QWidget* parent, NewTotalsChartFunction makeChart)
    : FormDialog(parent, tr("成績"), kBackground, CloseBox::kShown),
      makeChart_(makeChart),
      scale_(ScaleFor(parent, QSize(kClientWidth, kClientHeight))) {
    setObjectName(QStringLiteral("frmSTATS"));
    SetHelpPage(HelpPage::kButtons);
    layout_ = new QVBoxLayout(this);
    const int margin = layout::ToPixels(kMargin, scale_);
    layout_->setContentsMargins(margin, margin, margin, margin);
    layout_->setSpacing(margin);

    summary_ = new QLabel(tr("成績を読み込んでいます…"), this);
    summary_->setObjectName(QStringLiteral("lblSUMMARY"));
    layout_->addWidget(summary_);

    // Busy until the figures are in: how far a reading has come is not
    // known before the file's end.
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgREADING"));
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(summary_->text());
    layout_->addWidget(progress_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblPROBLEM"));
    problem_->setWordWrap(true);
    form::Paint(problem_, kBackground, kProblemText);
    problem_->hide();
    layout_->addWidget(problem_);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tblPLAYERS"));
    table_->setAccessibleName(tr("名前ごとの成績"));
    form::Paint(table_, kTableColour);
    layout_->addWidget(table_, 2);
    FillTable();  // its headings while the file is read

    chart_ = new QWidget(this);  // the chart's place until the figures are in
    layout_->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close = MakeButton(this, {.name = QStringLiteral("cmdCLOSE"),
                                           .place = QRect(0, 0, 90, 28),
                                           .caption = tr("閉じる"),
                                           .back = kButtonColour});
    close->setFixedSize(90, 28);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    SetKeyButtons(close, close);  // Enter and Esc both press 閉じる
    buttons->addWidget(close);
    layout_->addLayout(buttons);

    SetClientSize(kClientWidth, kClientHeight);
}

StatsForm::~StatsForm() {
    // A reading under way stops at its next block of the file.
    reader_.request_stop();
    if (reader_.joinable()) {
        reader_.join();
    }
}

void StatsForm::Fill(const StatsReport& report) {
    figures_ = report.figures;
    summary_->setText(SummaryText(report));
    problem_->setText(ProblemText(report));
    problem_->setVisible(!problem_->text().isEmpty());
    progress_->hide();
    FillTable();
    QWidget* chart = makeChart_(figures_, scale_);
    chart->setParent(this);
    chart->setAccessibleName(
        tr("最近%n回の合計点のグラフ", nullptr, static_cast<int>(kChartMatches)));
    delete layout_->replaceWidget(chart_, chart);
    delete chart_;
    chart_ = chart;
    filled_ = true;
    emit Filled();
}

void StatsForm::FillTable() {
    table_->setColumnCount(kColumns);
    table_->setRowCount(static_cast<int>(figures_.players.size()));
    for (int column = 0; column < kColumns; ++column) {
        auto* heading = new QTableWidgetItem(tr(kHeadings[column]));
        if (kHeadingTips[column] != nullptr) {
            heading->setToolTip(tr(kHeadingTips[column]));
        }
        table_->setHorizontalHeaderItem(column, heading);
    }
    const Qt::Alignment numberAlign = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const PlayerFigures& player = figures_.players[static_cast<std::size_t>(row)];
        const bool played = player.matches > 0;
        const QString cells[] = {
            FromUtf8(ShownName(player.name)),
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
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
    table_->verticalHeader()->setDefaultSectionSize(layout::ToPixels(20, scale_));
    // The headings in the dialog's face and size, as its other text.
    table_->horizontalHeader()->setFont(GameFont(form::kTextPixels));
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < kColumns; ++column) {
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        table_->setColumnWidth(column, layout::ToPixels(64, scale_));
    }
}

void ShowStatistics(QWidget* parent, const std::filesystem::path& folder, GameModule& charts) {
    const auto makeChart =
        reinterpret_cast<NewTotalsChartFunction>(charts.Resolve(kNewTotalsChart));
    if (makeChart == nullptr) {
        std::fprintf(stderr, "nuboteru: no statistics: %s: %s\n", qPrintable(charts.filePath()),
                     qPrintable(charts.error()));
        AskBox(parent, QMessageBox::Critical, GameTitle(),
               StatsForm::tr("成績の画面を開けませんでした。\n"
                             "ﾌｧｲﾙ「%1」を読み込めませんでした。")
                   .arg(charts.filePath()),
               QMessageBox::Ok);
        return;
    }
    StatsForm form(parent, folder, makeChart);
    form.exec();
}

void ShowStatistics(QWidget* parent, const std::filesystem::path& folder) {
    ShowStatistics(parent, folder, StatsModule());
}

}  // namespace nuboteru
