// What the 成績 dialog shows, worked out from the statistics file: a line
// of figures per player name and the totals of the last matches for its
// chart.
//
// The file may hold millions of lines, written by the game or by anyone,
// so the dialog's cost is bounded whatever it holds: the file is read a line
// at a time, each name keeps only its sums, the chart only its last
// matches, and the number of names and the length of each name kept are
// bounded; what was left out is said in the dialog.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/stats.h"

namespace nuboteru {

// How many of the last finished matches the chart shows.
inline constexpr std::size_t kChartMatches = 30;
// How many names the chart draws a line for, at most: those with the most
// matches among the chart's. More lines than this no one tells apart, and
// each costs its legend entry.
inline constexpr std::size_t kChartNames = 8;
// How many names the table keeps, at most: the first that appear in the
// file. A player who renames now and then, with the computers' names,
// comes nowhere near it, and a table of this many rows still opens at once;
// a file with more names than this was not written by a game, and its
// later names are left out with a word in the dialog.
inline constexpr std::size_t kNamesKept = 2000;
// A name is told apart from every other by all its bytes, but a longer
// name than this keeps only its first bytes to show and, to count it
// apart, a 64-bit digest of the whole and its length: so every name costs
// little to keep, however long. (Two long names alike in their first bytes,
// their length and their digest would count as one: no one's names do.)
inline constexpr std::size_t kNameKeptBytes = 256;
// How many characters of a name the table and the chart show; a longer
// name is cut there and ends in "…".
inline constexpr std::size_t kShownNameCharacters = 32;

// The sum of totals. A total counts at most kLargestWholeScoreCell in size
// (below 2^50), so 128 bits hold the sum of any number of them.
__extension__ typedef __int128 WideSum;

// One name's figures. A name counts once for every seat it held: a match in
// which two seats bore the same name counts twice for it. Totals are the
// match's points, so the lowest is the best; a score or total of 10^15 or
// more either way counts 0, as a score cell of a record does.
struct PlayerFigures {
    // The name as kept: whole, or its first bytes and "…" when longer than
    // kNameKeptBytes. ShownName() makes of it the text shown.
    std::string name;
    long matches = 0;  // finished matches played
    long won = 0;      // finished matches won (the file's winner)
    WideSum totalSum = 0;
    long long best = 0;   // lowest total; 0 while matches is 0
    long long worst = 0;  // highest total
    // Games won: a game is won by the lowest score of its row (the player
    // who emptied the hand scores 0, or less with the winner's rule);
    // equal lowest scores each count.
    long gamesWon = 0;
    long stopped = 0;  // matches stopped with 中断

    double MeanTotal() const {
        return matches == 0 ? 0.0
                            : static_cast<double>(static_cast<long double>(totalSum) /
                                                  static_cast<long double>(matches));
    }
};

// One name's line on the chart: (x, total) for every seat the name held
// among the chart's matches, x from 1 (the oldest shown) to their count.
struct ChartLine {
    std::string name;   // as kept, as PlayerFigures::name
    std::string shown;  // ShownName(name), for the chart's module, which links no store code
    std::vector<std::pair<int, long long>> points;
};

struct StatsFigures {
    // Every name, in the order it first appears in the file, up to
    // kNamesKept of them.
    std::vector<PlayerFigures> players;
    // More names were in the file than kNamesKept: those that first appear
    // after the table was full have no row.
    bool namesLeftOut = false;
    long finished = 0;
    long stopped = 0;
    // The finished matches by the computers' strength they were played at:
    // standard in every seat, strong in every seat, or a mix of the two (a
    // strength that changed during the match, or seats that differed).
    long finishedStandard = 0;
    long finishedStrong = 0;
    long finishedMixed = 0;
    // The last kChartMatches finished matches: their count, and a line per
    // name among them, in the order the names first appear in them, up to
    // kChartNames lines; how many names of those matches have none.
    int chartMatches = 0;
    std::vector<ChartLine> chart;
    std::size_t chartNamesLeftOut = 0;
};

// Works the figures out one match at a time, in the file's order, keeping
// only the sums of each name and the last matches of the chart.
class FiguresTally {
  public:
    explicit FiguresTally(std::size_t chartMatches = kChartMatches);

    void Add(const MatchStats& match);
    StatsFigures Figures() const;

  private:
    // A finished match of the chart: the keys its names are counted under
    // and its totals.
    struct ChartMatch {
        std::array<std::string, kPlayers> keys;
        std::array<long long, kPlayers> totals{};
    };

    PlayerFigures* PlayerFor(const std::string& name);

    std::size_t chartMatches_;
    StatsFigures figures_;
    std::unordered_map<std::string, std::size_t> playerIndex_;
    // The last chartMatches_ finished matches, in a ring: once it is full,
    // the oldest is at next_, and each match takes the place of the oldest.
    std::vector<ChartMatch> recent_;
    std::size_t next_ = 0;
};

StatsFigures WorkOutFigures(const std::vector<MatchStats>& matches,
                            std::size_t chartMatches = kChartMatches);

// What 成績 shows of dir's statistics file: how its reading went and its
// figures (none when it could not be read), read a line at a time.
struct StatsReport {
    StatsReading reading;
    StatsFigures figures;
};
StatsReport ReadFigures(const std::filesystem::path& dir, std::string_view name = kStatsFile,
                        const std::stop_token& stop = {});

// A name as the table and the chart's legend show it: its first
// `characters` characters, and "…" when there were more (cut between
// characters, never inside one), set apart in direction from the text
// around it. Between U+2068 FIRST STRONG ISOLATE and U+2069 POP
// DIRECTIONAL ISOLATE a name runs in its own direction and turns nothing
// after it around. The name's own direction controls (U+202A to U+202E,
// U+2066 to U+2069) are left out: an isolate keeps an override from
// leaking out, but not from reversing the name itself, and a name holding
// U+202E RIGHT-TO-LEFT OVERRIDE would still show "evil" as "live"; a stray
// U+2069 of its own would end the isolate early.
std::string ShownName(std::string_view name, std::size_t characters = kShownNameCharacters);

// "3, 7, 12": the numbers of the lines skipped, the first `shown` of them,
// then "…" when there are more.
std::string SkippedLinesText(const std::vector<long>& lines, std::size_t shown = 10);

}  // namespace nuboteru
