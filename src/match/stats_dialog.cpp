#include "match/stats_dialog.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "game/numbers.h"

namespace nuboteru {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the character at the start of text: a byte and the
// continuation bytes after it, at most four bytes in all. A byte that
// starts nothing valid counts as a character of its own, so text is never
// cut inside a UTF-8 sequence, and never held whole for a stray run of
// continuation bytes.
std::size_t CharacterLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && length < 4 && IsContinuation(text[length])) {
        ++length;
    }
    return length;
}

// The first bytes of text, at most `bytes` of them, ending between
// characters.
std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    std::size_t end = bytes;
    while (end > 0 && IsContinuation(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// U+202A to U+202E (embeddings, overrides and their end) and U+2066 to
// U+2069 (isolates and their end).
bool IsDirectionControl(std::string_view character) {
    if (character.size() != 3 || character[0] != '\xE2') {
        return false;
    }
    const auto second = static_cast<unsigned char>(character[1]);
    const auto third = static_cast<unsigned char>(character[2]);
    return (second == 0x80 && third >= 0xAA && third <= 0xAE) ||
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// The key a name is counted under: the name itself, or for a long name its
// first bytes and then what no name of kNameKeptBytes or fewer can have
// after them, since the key is longer: a NUL, a digest of the whole name
// and its length.
void SetKey(std::string& key, const std::string& name) {
    if (name.size() <= kNameKeptBytes) {
        key.assign(name);  // in the room the key already has
        return;
    }
    key.assign(FirstBytes(name, kNameKeptBytes));
    key += '\0';
    key += std::to_string(std::hash<std::string_view>{}(name));
    key += '/';
    key += std::to_string(name.size());
}

// What is kept to show of the name of a key: the name, or a long name's
// first bytes and "…".
std::string KeptName(const std::string& key) {
    if (key.size() <= kNameKeptBytes) {
        return key;
    }
    return key.substr(0, key.rfind('\0')) + std::string(kEllipsis);
}

}  // namespace

FiguresTally::FiguresTally(std::size_t chartMatches) : chartMatches_(chartMatches) {}

PlayerFigures* FiguresTally::PlayerFor(const std::string& name) {
    std::string longKey;
    if (name.size() > kNameKeptBytes) {
        SetKey(longKey, name);
    }
    const std::string& key = longKey.empty() ? name : longKey;
    if (const auto it = playerIndex_.find(key); it != playerIndex_.end()) {
        return &figures_.players[it->second];
    }
    if (figures_.players.size() >= kNamesKept) {
        figures_.namesLeftOut = true;
        return nullptr;
    }
    playerIndex_.emplace(key, figures_.players.size());
    figures_.players.push_back(PlayerFigures{});
    figures_.players.back().name = KeptName(key);
    return &figures_.players.back();
}

void FiguresTally::Add(const MatchStats& match) {
    if (match.end == MatchEnd::kStopped) {
        ++figures_.stopped;
        for (const std::string& name : match.names) {
            if (PlayerFigures* player = PlayerFor(name)) {
                ++player->stopped;
            }
        }
        return;
    }
    ++figures_.finished;
    const auto all = [&](std::string_view word) {
        return std::all_of(match.strength.begin(), match.strength.end(),
                           [word](const std::string& seat) { return seat == word; });
    };
    ++(all(kStandardStrength) ? figures_.finishedStandard
       : all(kStrongStrength) ? figures_.finishedStrong
                              : figures_.finishedMixed);
    std::array<long long, kPlayers> totals{};
    for (std::size_t seat = 0; seat < kPlayers; ++seat) {
        totals[seat] = WholeScoreCellValue(match.totals[seat]);
    }
    std::array<std::array<long long, kPlayers>, kGamesPerMatch> rows{};
    for (std::size_t game = 0; game < rows.size(); ++game) {
        for (std::size_t seat = 0; seat < kPlayers; ++seat) {
            rows[game][seat] = WholeScoreCellValue(match.rows[game][seat]);
        }
    }
    for (std::size_t seat = 0; seat < kPlayers; ++seat) {
        PlayerFigures* player = PlayerFor(match.names[seat]);
        if (player == nullptr) {
            continue;
        }
        const long long total = totals[seat];
        player->best = player->matches == 0 ? total : std::min(player->best, total);
        player->worst = player->matches == 0 ? total : std::max(player->worst, total);
        ++player->matches;
        player->totalSum += total;
        if (match.winner == static_cast<Player>(seat + 1)) {
            ++player->won;
        }
        for (const auto& row : rows) {
            if (row[seat] == *std::min_element(row.begin(), row.end())) {
                ++player->gamesWon;
            }
        }
    }

    if (chartMatches_ == 0) {
        return;
    }
    if (recent_.size() < chartMatches_) {
        recent_.emplace_back();
    }
    ChartMatch& recent = recent_[next_];
    next_ = (next_ + 1) % chartMatches_;
    for (std::size_t seat = 0; seat < kPlayers; ++seat) {
        SetKey(recent.keys[seat], match.names[seat]);
    }
    recent.totals = totals;
}

StatsFigures FiguresTally::Figures() const {
    StatsFigures figures = figures_;
    // The chart: the last finished matches, oldest first.
    figures.chartMatches = static_cast<int>(recent_.size());
    std::vector<ChartLine> lines;
    std::unordered_map<std::string, std::size_t> lineIndex;
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        // The oldest is at next_ once the ring is full, and at 0 before.
        const ChartMatch& match = recent_[(next_ + i) % recent_.size()];
        for (std::size_t seat = 0; seat < kPlayers; ++seat) {
            const std::string& key = match.keys[seat];
            auto [it, added] = lineIndex.emplace(key, lines.size());
            if (added) {
                std::string name = KeptName(key);
                std::string shown = ShownName(name);
                lines.push_back(ChartLine{std::move(name), std::move(shown), {}});
            }
            lines[it->second].points.emplace_back(static_cast<int>(i + 1), match.totals[seat]);
        }
    }
    // Only the names with the most matches among them, in their order.
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return lines[a].points.size() > lines[b].points.size();
    });
    if (order.size() > kChartNames) {
        figures.chartNamesLeftOut = order.size() - kChartNames;
        order.resize(kChartNames);
    }
    std::sort(order.begin(), order.end());
    for (const std::size_t i : order) {
        figures.chart.push_back(std::move(lines[i]));
    }
    return figures;
}

StatsFigures WorkOutFigures(const std::vector<MatchStats>& matches, std::size_t chartMatches) {
    FiguresTally tally(chartMatches);
    for (const MatchStats& match : matches) {
        tally.Add(match);
    }
    return tally.Figures();
}

StatsReport ReadFigures(const std::filesystem::path& dir, std::string_view name,
                        const std::stop_token& stop) {
    StatsReport report;
    FiguresTally tally;
    report.reading = ReadStatsLines(
        dir, name, [&](MatchStats&& match) { tally.Add(match); }, stop);
    if (!report.reading.error) {
        report.figures = tally.Figures();
    }
    return report;
}

std::string ShownName(std::string_view name, std::size_t characters) {
    std::string shown(kFirstStrongIsolate);
    std::size_t count = 0;
    while (!name.empty()) {
        const std::string_view character = name.substr(0, CharacterLength(name));
        name.remove_prefix(character.size());
        if (IsDirectionControl(character)) {
            continue;
        }
        if (count == characters) {
            shown += kEllipsis;
            break;
        }
        shown += character;
        ++count;
    }
    shown += kPopDirectionalIsolate;
    return shown;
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
