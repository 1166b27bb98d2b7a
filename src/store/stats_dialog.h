// What the 成績 dialog shows, worked out from the statistics file: a line
// of figures per player name and the totals of the last matches for its
// chart.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/stats.h"

namespace nuboteru {

// How many of the last finished matches the chart shows.
inline constexpr std::size_t kChartMatches = 30;

// One name's figures. A name counts once for every seat it held: a match in
// which two seats bore the same name counts twice for it. Totals are the
// match's points, so the lowest is the best.
struct PlayerFigures {
    std::string name;
    long matches = 0;  // finished matches played
    long won = 0;      // finished matches won (the file's winner)
    long long totalSum = 0;
    long long best = 0;   // lowest total; 0 while matches is 0
    long long worst = 0;  // highest total
    // Games won: a game is won by the lowest score of its row (the player
    // who emptied the hand scores 0, or less with the winner's rule);
    // equal lowest scores each count.
    long gamesWon = 0;
    long stopped = 0;  // matches stopped with 中断

    double MeanTotal() const {
        return matches == 0 ? 0.0 : static_cast<double>(totalSum) / static_cast<double>(matches);
    }
};

// One name's line on the chart: (x, total) for every seat the name held
// among the chart's matches, x from 1 (the oldest shown) to their count.
struct ChartLine {
    std::string name;
    std::vector<std::pair<int, long long>> points;
};

struct StatsFigures {
    // Every name, in the order it first appears in the file.
    std::vector<PlayerFigures> players;
    long finished = 0;
    long stopped = 0;
    // The last kChartMatches finished matches: their count, and a line per
    // name among them, in the order the names first appear in them.
    int chartMatches = 0;
    std::vector<ChartLine> chart;
};

StatsFigures WorkOutFigures(const std::vector<MatchStats>& matches,
                            std::size_t chartMatches = kChartMatches);

// "3, 7, 12": the numbers of the lines skipped, the first `shown` of them,
// then "…" when there are more.
std::string SkippedLinesText(const std::vector<long>& lines, std::size_t shown = 10);

}  // namespace nuboteru
