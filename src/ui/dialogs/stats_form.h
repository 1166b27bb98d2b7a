// 成績: what the statistics file says of every player name, and a chart of
// the totals of the last 30 finished matches.
#pragma once

#include <filesystem>

#include "match/stats_dialog.h"
#include "store/stats.h"
#include "ui/dialogs/form_style.h"
#include "ui/media/game_module.h"

#include <thread>

class QLabel;
class QProgressBar;
class QTableWidget;
class QVBoxLayout;

namespace nuboteru {

// Opens 成績 over `parent` on the statistics file of `folder` (the data
// folder, where "Option.txt" lies) and returns when it is closed (閉じる,
// Esc or the close box). The dialog opens at once and says that it reads
// while the file is read on a thread of its own; 閉じる answers meanwhile.
// A file that cannot be read, and lines that had to be skipped, are named
// inside the dialog. The window holds its play while it is open:
//
//     const PlayHold hold(player);
//     ShowStatistics(window, dataDir);
//
// The chart comes from the module nuboteru-stats (StatsModule()), opened the
// first time. Without it the dialog does not open: a message box says that
// 成績 could not be opened and names the module's file, and the game plays on.
void ShowStatistics(QWidget* parent, const std::filesystem::path& folder);
// The same with the chart from `charts`.
void ShowStatistics(QWidget* parent, const std::filesystem::path& folder, GameModule& charts);

// The dialog itself, for tests and timings: built on a file already read
// (ReadFigures), its chart made by `makeChart` (NewTotalsChart, or the
// module's), not yet shown.
//
// Controls: lblSUMMARY (how many matches; while the file is read, that it
// reads), prgREADING (busy while the file is read), tblPLAYERS (a row per
// name: 名前, 対戦数, 優勝, 平均合計, 最良合計, 最悪合計, ｹﾞｰﾑ勝ち, 中断),
// chtTOTALS (the chart, a line per name), lblPROBLEM (a file that could
// not be read, the lines skipped, or names left out of the table; hidden
// when there is nothing to say) and cmdCLOSE (閉じる). Names are shown as
// ShownName() makes them.
class StatsForm : public form::FormDialog {
    Q_OBJECT

  public:
    StatsForm(QWidget* parent, const StatsReport& report, NewTotalsChartFunction makeChart);
    // Reads the statistics file of `folder` on a thread of its own and
    // shows the figures once they are in (Filled). Closed before, the
    // reading is stopped at its next block of the file and dropped.
    StatsForm(QWidget* parent, std::filesystem::path folder, NewTotalsChartFunction makeChart);
    ~StatsForm() override;

    const StatsFigures& figures() const { return figures_; }
    bool filled() const { return filled_; }

  signals:
    void Filled();

  private:
    StatsForm(QWidget* parent, NewTotalsChartFunction makeChart);
    void Fill(const StatsReport& report);
    void FillTable();

    NewTotalsChartFunction makeChart_;
    StatsFigures figures_;
    qreal scale_;  // the table's, which the dialog opens at
    QVBoxLayout* layout_ = nullptr;
    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* problem_ = nullptr;
    QTableWidget* table_ = nullptr;
    QWidget* chart_ = nullptr;
    bool filled_ = false;
    std::jthread reader_;  // last: stopped and joined before the widgets go
};

}  // namespace nuboteru
