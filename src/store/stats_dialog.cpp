/*
 * Turns the matches read from the statistics file into the 成績 dialog's figures, and formats the
 * numbers of skipped lines. WorkOutFigures makes one pass over all matches for the per-name
 * figures. It then walks back from the end to gather the last finished matches for the chart. Both
 * use EntryFor with their own index map, so each list keeps names in the order they first appear.
 */
#include "store/stats_dialog.h"

#include <algorithm>
#include <unordered_map>

namespace nuboteru {

namespace {

// Finds a name's entry, making it at the end when the name is new.
template <typename Entry>
Entry& EntryFor(std::vector<Entry>& entries, std::unordered_map<std::string, std::size_t>& index,
                const std::string& name) {
    if (const auto it = index.find(name); it != index.end()) {
        return entries[it->second];
    }
    // The new entry's index is its position, recorded before the push_back makes it.
    index.emplace(name, entries.size());
    entries.push_back(Entry{});
    entries.back().name = name;
    return entries.back();
}

}  // namespace

StatsFigures WorkOutFigures(const std::vector<MatchStats>& matches, std::size_t chartMatches) {
    StatsFigures figures;
    std::unordered_map<std::string, std::size_t> playerIndex;
    for (const MatchStats& match : matches) {
        if (match.end == MatchEnd::kStopped) {
            ++figures.stopped;
            for (const std::string& name : match.names) {
                ++EntryFor(figures.players, playerIndex, name).stopped;
            }
            continue;
        }
        ++figures.finished;
        for (std::size_t seat = 0; seat < kPlayers; ++seat) {
            PlayerFigures& player = EntryFor(figures.players, playerIndex, match.names[seat]);
            const long long total = match.totals[seat];
            // The first finished match seeds best and worst with its own total, so the zero
            // defaults never win: totals 95 then 161 give best 95, worst 161.
            player.best = player.matches == 0 ? total : std::min(player.best, total);
            player.worst = player.matches == 0 ? total : std::max(player.worst, total);
            ++player.matches;
            player.totalSum += total;
            if (match.winner == static_cast<Player>(seat + 1)) {
                ++player.won;
            }
            for (const auto& row : match.rows) {
                // Every seat equal to the row's lowest score wins that game: row 0,12,0,54 adds
                // one to seats 1 and 3.
                if (row[seat] == *std::min_element(row.begin(), row.end())) {
                    ++player.gamesWon;
                }
            }
        }
    }

    // The chart: the last finished matches, oldest first.
    std::vector<const MatchStats*> recent;
    // Stopped matches are passed over and do not count toward the chart's limit.
    for (auto it = matches.rbegin(); it != matches.rend() && recent.size() < chartMatches; ++it) {
        if (it->end == MatchEnd::kFinished) {
            recent.push_back(&*it);
        }
    }
    // Reversed so that x 1 is the oldest match shown.
    std::reverse(recent.begin(), recent.end());
    figures.chartMatches = static_cast<int>(recent.size());
    std::unordered_map<std::string, std::size_t> lineIndex;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        for (std::size_t seat = 0; seat < kPlayers; ++seat) {
            EntryFor(figures.chart, lineIndex, recent[i]->names[seat])
                .points.emplace_back(static_cast<int>(i + 1), recent[i]->totals[seat]);
        }
    }
    return figures;
}

std::string SkippedLinesText(const std::vector<long>& lines, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(lines[i]);
    }
    if (lines.size() > shown) {
        text += ", …";
    }
    return text;
}

}  // namespace nuboteru
