// 成績: the figures of every name and the chart on a file of three matches,
// what it says of a file it could not read or lines it skipped, and Esc.
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <fstream>

#include "dialog_test_support.h"
#include "dialog_tests.h"
#include "store/stats.h"
#include "ui/dialogs/stats_chart.h"
#include "ui/dialogs/stats_form.h"

namespace nuboteru::test {
namespace {

MatchStats Match(const PlayerNames& names, const std::array<std::array<long long, 4>, 5>& rows,
                 Player winner) {
    MatchStats match;
    match.when = {2026, 12, 13, 20, 0, 0};
    match.names = names;
    match.rows = rows;
    for (std::size_t p = 0; p < 4; ++p) {
        for (const auto& row : rows) {
            match.totals[p] += row[p];
        }
    }
    match.winner = winner;
    return match;
}

// Three finished matches, a stopped one between them and a line cut short
// (line 3). "花子" joins for the last match, in seat 4.
void WriteThreeMatches(const TempDir& dir) {
    const PlayerNames names = {"You", "Com1", "Com2", "Com3"};
    const std::string first = MatchLine(
        Match(names, {{{0, 10, 20, 30}, {5, 0, 5, 9}, {1, 2, 0, 4}, {0, 3, 3, 3}, {6, 6, 0, 8}}},
              1));  // totals 12 21 28 54
    const std::string second = MatchLine(
        Match(names, {{{-60, 20, 20, 20}, {9, 0, 9, 9}, {3, 3, 3, 0}, {0, 1, 1, 1}, {2, 0, 5, 5}}},
              1));  // totals -46 24 38 35
    const std::string third =
        MatchLine(Match({"You", "Com1", "Com2", "花子"},
                        {{{40, 0, 50, 60}, {1, 2, 3, 0}, {5, 0, 5, 5}, {0, 9, 9, 9}, {2, 2, 2, 2}}},
                        2));  // totals 48 13 69 76
    const std::string stopped = MatchLine(StoppedMatch({2026, 12, 13, 21, 0, 0}, names));
    dir.Write(kStatsFile, first + "\n" + second + "\n" + third.substr(0, 40) + "\n" + stopped +
                              "\n" + third + "\n");
}

// A name as the dialog shows it: set apart in direction from what is
// around it.
QString Isolated(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

QStringList Row(QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
    }
    return cells;
}

class StatsFormTest : public QObject {
    Q_OBJECT

  private slots:
    void showsEachNamesFiguresOnThreeMatches() {
        TempDir dir;
        WriteThreeMatches(dir);
        StatsForm form(nullptr, ReadFigures(dir.path()), NewTotalsChart);
        QCOMPARE(form.windowTitle(), QStringLiteral("成績"));
        QCOMPARE(Find<QLabel>(&form, "lblSUMMARY")->text(),
                 QStringLiteral("終えた対戦 3 回　中断した対戦 1 回"));

        auto* table = Find<QTableWidget>(&form, "tblPLAYERS");
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column) {
            headings << table->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headings, (QStringList{"名前", "対戦数", "優勝", "平均合計", "最良合計",
                                        "最悪合計", "ｹﾞｰﾑ勝ち", "中断"}));
        QCOMPARE(table->rowCount(), 5);
        // name, matches, won, mean, best, worst, games won, stopped
        QCOMPARE(Row(table, 0),
                 (QStringList{Isolated("You"), "3", "2", "4.7", "-46", "48", "6", "1"}));
        QCOMPARE(Row(table, 1),
                 (QStringList{Isolated("Com1"), "3", "1", "19.3", "13", "24", "6", "1"}));
        QCOMPARE(Row(table, 2),
                 (QStringList{Isolated("Com2"), "3", "0", "45.0", "28", "69", "3", "1"}));
        QCOMPARE(Row(table, 3),
                 (QStringList{Isolated("Com3"), "2", "0", "44.5", "35", "54", "1", "1"}));
        QCOMPARE(Row(table, 4),
                 (QStringList{Isolated("花子"), "1", "0", "76.0", "76", "76", "2", "0"}));

        // The torn line is named; the rest was read.
        auto* problem = Find<QLabel>(&form, "lblPROBLEM");
        QVERIFY(!problem->isHidden());
        QCOMPARE(
            problem->text(),
            QStringLiteral("ﾌｧｲﾙ「Stats.txt」の 3 行目は成績として読めないため、飛ばしました。"));
    }

    void chartsTheTotalsOfEachName() {
        TempDir dir;
        WriteThreeMatches(dir);
        StatsForm form(nullptr, ReadFigures(dir.path()), NewTotalsChart);
        QChart* chart = Find<QChartView>(&form, "chtTOTALS")->chart();
        QCOMPARE(chart->title(), QStringLiteral("直近 3 対戦の合計"));
        const QList<QAbstractSeries*> series = chart->series();
        QCOMPARE(series.size(), 5);
        const QList<QList<QPointF>> expected = {
            {{1, 12}, {2, -46}, {3, 48}},  // You
            {{1, 21}, {2, 24}, {3, 13}},   // Com1
            {{1, 28}, {2, 38}, {3, 69}},   // Com2
            {{1, 54}, {2, 35}},            // Com3
            {{3, 76}},                     // 花子
        };
        const QStringList names = {"You", "Com1", "Com2", "Com3", "花子"};
        for (int i = 0; i < series.size(); ++i) {
            auto* line = qobject_cast<QLineSeries*>(series[i]);
            QVERIFY(line != nullptr);
            QCOMPARE(line->name(), Isolated(names[i]));
            QCOMPARE(line->points(), expected[i]);
        }
        // Every total lies inside the axes.
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(y->min() <= -46 && y->max() >= 76);
        QVERIFY(chart->legend()->isVisible());
    }

    // Eight names, as many as the chart draws: each line has a colour and a
    // marker of its own, and every point, the first and last matches' and
    // the highest and lowest totals, lies inside the plot, not on its edge.
    void everyLineLooksItsOwnAndEveryPointShowsWhole() {
        TempDir dir;
        const std::array<std::array<long long, 4>, 5> rows = {
            {{0, 10, 20, 30}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
        const std::string first = MatchLine(Match({"A", "B", "C", "D"}, rows, 1));
        const std::string second = MatchLine(Match({"E", "F", "G", "H"}, rows, 1));
        dir.Write(kStatsFile, first + "\n" + second + "\n");
        StatsForm form(nullptr, ReadFigures(dir.path()), NewTotalsChart);
        QChart* chart = Find<QChartView>(&form, "chtTOTALS")->chart();
        const QList<QAbstractSeries*> series = chart->series();
        QCOMPARE(series.size(), 8);
        QSet<QRgb> colours;
        QSet<QByteArray> markers;
        for (QAbstractSeries* each : series) {
            auto* line = qobject_cast<QLineSeries*>(each);
            colours.insert(line->pen().color().rgb());
            const QImage marker = line->lightMarker();
            QVERIFY(!marker.isNull());
            // The shape alone, whatever its colour.
            QByteArray shape;
            for (int y = 0; y < marker.height(); ++y) {
                for (int x = 0; x < marker.width(); ++x) {
                    shape.append(qAlpha(marker.pixel(x, y)) > 127 ? '#' : '.');
                }
            }
            markers.insert(shape);
        }
        QCOMPARE(colours.size(), 8);
        QCOMPARE(markers.size(), 8);
        auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY2(x->min() < 1 && x->max() > 2,
                 qPrintable(QStringLiteral("%1 %2").arg(x->min()).arg(x->max())));
        QVERIFY2(y->min() < 0 && y->max() > 30,
                 qPrintable(QStringLiteral("%1 %2").arg(y->min()).arg(y->max())));
    }

    // A match played partly against 強い computers counts as neither
    // standard nor strong.
    void saysWhatStrengthTheMatchesWerePlayedAt() {
        TempDir dir;
        const std::array<std::array<long long, 4>, 5> rows{};
        std::string lines;
        for (const char* strength : {"standard", "strong", "mixed", "strong"}) {
            MatchStats match = Match({"You", "Com1", "Com2", "Com3"}, rows, 1);
            match.strength.fill(strength);
            lines += MatchLine(match) + "\n";
        }
        dir.Write(kStatsFile, lines);
        StatsForm form(nullptr, ReadFigures(dir.path()), NewTotalsChart);
        QVERIFY2(Find<QLabel>(&form, "lblSUMMARY")
                     ->text()
                     .contains(QStringLiteral("標準 1 回　強い 2 回　混在 1 回")),
                 qPrintable(Find<QLabel>(&form, "lblSUMMARY")->text()));
    }

    // A file written to wear 成績 out: a name holding U+202E, a name of
    // 100,000 bytes, more names than the table keeps, more than the chart
    // draws, and totals up to the largest that counts.
    void showsHostileNamesShortSetApartAndBounded() {
        TempDir dir;
        const std::string evil =
            "\u202E"
            "evil";
        const std::string long_(100'000, 'x');
        const auto rows = std::array<std::array<long long, 4>, 5>{};
        std::string bytes;
        auto add = [&](const PlayerNames& names, long long total) {
            MatchStats match = Match(names, rows, 1);
            match.totals = {total, -total, 0, 1};
            bytes += MatchLine(match) + "\n";
        };
        add({evil, long_, "You", "Com1"}, 1);
        for (int i = 4; i < 2000; i += 4) {  // the table is full after these
            const std::string n = std::to_string(i);
            add({"P" + n, "Q" + n, "R" + n, "S" + n}, 2);
        }
        add({"Late1", "Late2", "Late3", "Late4"}, 3);
        add({evil, long_, "You", "Com1"}, 999'999'999'999'999);
        add({evil, long_, "You", "Com1"}, 5'000'000'000'000'000);  // counts 0
        dir.Write(kStatsFile, bytes);
        StatsForm form(nullptr, ReadFigures(dir.path()), NewTotalsChart);

        auto* table = Find<QTableWidget>(&form, "tblPLAYERS");
        QCOMPARE(table->rowCount(), 2000);
        QCOMPARE(table->item(0, 0)->text(), Isolated(QStringLiteral("evil")));
        const QString shortened = table->item(1, 0)->text();
        QCOMPARE(shortened, Isolated(QString(32, QLatin1Char('x')) + QStringLiteral("…")));
        // 1, the largest total that counts, and one beyond it that counts 0.
        QCOMPARE(Row(table, 0).mid(1, 5),
                 (QStringList{"3", "3", "333333333333333.3", "0", "999999999999999"}));
        QCOMPARE(Find<QLabel>(&form, "lblPROBLEM")->text(),
                 QStringLiteral("名前が多いため、表には先に現れた 2000 人だけを載せています。"));

        QChart* chart = Find<QChartView>(&form, "chtTOTALS")->chart();
        QCOMPARE(chart->title(), QStringLiteral("直近 30 対戦の合計（対戦の多い 8 人）"));
        QStringList legend;
        for (QAbstractSeries* series : chart->series()) {
            legend << series->name();
        }
        QCOMPARE(legend.size(), 8);
        QVERIFY2(legend.contains(Isolated(QStringLiteral("evil"))), qPrintable(legend.join(',')));
        QVERIFY(legend.contains(shortened));
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(y->min() <= -999'999'999'999'999.0 && y->max() >= 999'999'999'999'999.0);
        // The axis's labels, as drawn.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList labels;
        for (QGraphicsItem* item : chart->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
                labels << text->toPlainText();
            }
        }
        // In full, not cut to 32 bits.
        QVERIFY2(labels.contains(QStringLiteral("1000000000000000")) &&
                     labels.contains(QStringLiteral("-1000000000000000")),
                 qPrintable(labels.join(',')));
    }

    void saysWhenThereIsNothingOrTheFileCannotBeRead() {
        TempDir empty;
        StatsForm none(nullptr, ReadFigures(empty.path()), NewTotalsChart);
        QCOMPARE(Find<QLabel>(&none, "lblSUMMARY")->text(),
                 QStringLiteral("まだ対戦の成績はありません。"));
        QVERIFY(Find<QLabel>(&none, "lblPROBLEM")->isHidden());
        QCOMPARE(Find<QTableWidget>(&none, "tblPLAYERS")->rowCount(), 0);
        QVERIFY(Find<QChartView>(&none, "chtTOTALS")->chart()->series().isEmpty());

        TempDir dir;
        std::filesystem::create_directory(dir.path() / kStatsFile);  // there, but no file
        StatsForm unreadable(nullptr, ReadFigures(dir.path()), NewTotalsChart);
        const QString problem = Find<QLabel>(&unreadable, "lblPROBLEM")->text();
        QVERIFY2(problem.startsWith(QStringLiteral("ﾌｧｲﾙ「Stats.txt」を読み込めませんでした。")),
                 qPrintable(problem));
        QVERIFY(!Find<QLabel>(&unreadable, "lblPROBLEM")->isHidden());
        QCOMPARE(Find<QTableWidget>(&unreadable, "tblPLAYERS")->rowCount(), 0);
    }

    // Read on a thread of its own, the file gives the same figures as read
    // before the dialog; a dialog closed while it reads a large file goes
    // at once and drops the reading.
    void readsTheFileBesideTheWindow() {
        TempDir dir;
        WriteThreeMatches(dir);
        const StatsReport before = ReadFigures(dir.path());
        {
            StatsForm form(nullptr, dir.path(), NewTotalsChart);
            QTRY_VERIFY(form.filled());
            QCOMPARE(Find<QLabel>(&form, "lblSUMMARY")->text(),
                     QStringLiteral("終えた対戦 3 回　中断した対戦 1 回"));
            QCOMPARE(form.figures().players.size(), before.figures.players.size());
            QVERIFY(Find<QWidget>(&form, "prgREADING")->isHidden());
            QVERIFY(Find<QChartView>(&form, "chtTOTALS") != nullptr);
        }
        TempDir large;
        const std::string line = MatchLine(Match({"You", "Com1", "Com2", "Com3"}, {}, 1)) + "\n";
        std::string lines;
        for (int i = 0; i < 20'000; ++i) {
            lines += line;
        }
        for (int copy = 0; copy < 10; ++copy) {
            std::ofstream(large.path() / kStatsFile, std::ios::app) << lines;
        }
        StatsForm reading(nullptr, large.path(), NewTotalsChart);
        QCOMPARE(Find<QLabel>(&reading, "lblSUMMARY")->text(),
                 QStringLiteral("成績を読み込んでいます…"));
        QVERIFY(!Find<QWidget>(&reading, "prgREADING")->isHidden());
        QTest::keyClick(Find<QWidget>(&reading, "cmdCLOSE"), Qt::Key_Space);
        QCOMPARE(reading.result(), int{QDialog::Accepted});
    }

    void escapeCloses() {
        TempDir dir;
        WriteThreeMatches(dir);
        QString title;
        WhenModalOpens([&title](QWidget* modal) {
            title = modal->windowTitle();
            // From the table, which has the focus as the dialog opens.
            QTest::keyClick(Find<QTableWidget>(modal, "tblPLAYERS"), Qt::Key_Escape);
        });
        // The chart from the module built beside the game.
        GameModule charts({QStringLiteral(NUBOTERU_BUILD_MODULES)},
                          QStringLiteral("nuboteru-stats"));
        ShowStatistics(nullptr, dir.path(), charts);  // returns once closed
        QCOMPARE(title, QStringLiteral("成績"));
    }
};

const RegisterGroup<StatsFormTest> stats("StatsFormTest");

}  // namespace
}  // namespace nuboteru::test

#include "stats_form_test.moc"
