// The statistics file "Stats.txt": one line for every match played to its
// end or stopped, added when the match ends, beside the settings, the names
// and the records in the data folder.
//
// It is a file of its own: "Option.txt", "Gamer.txt" and the records keep
// their formats, and nothing of this one goes into them. Unlike those, it is
// UTF-8 with LF line ends (CR LF is read as well): it has no older program
// to agree with, and UTF-8 keeps every name exactly as the game holds it,
// where code page 932 would turn a character it lacks into "?".
//
// A line is versioned and says what each field is, so that a reader can
// tell a line of its own from anything else:
//
//     nuboteru-stats/1 finished date=2026-12-13T15:19:05 names=You,Com1,Com2,Com3
//       strength=standard,standard,standard ace=11 jqk=10,10,10 joker=15
//       winner-scores=minus-others steps=4100 game1=0,12,30,54 ... game5=...
//       totals=10,-20,95,161 winner=2 crc=8c4e0b21
//     nuboteru-stats/1 stopped date=2026-12-13T15:40:12 names=You,Com1,Com2,Com3 crc=1f0a33c2
//
// (each on one line). Fields are separated by one space; a name has "%",
// ",", "=", blanks and control characters written as "%XX". The line ends
// with the CRC-32 of everything before " crc=", so a line cut short, two
// lines run together or a line edited by hand is told from a good one. A
// line of another version, of another program or failing its check is
// skipped, and its number is given back so that the user can be told. Keys
// this version does not know are ignored: a later version may add fields.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "game/card.h"
#include "game/game_settings.h"
#include "game/score_table.h"
#include "store/records.h"
#include "store/textfile.h"

namespace nuboteru {

inline constexpr std::string_view kStatsFile = "Stats.txt";
// The computer player of a seat, as its word in the file.
inline constexpr std::string_view kStandardStrength = "standard";
inline constexpr std::string_view kStrongStrength = "strong";
// The computers' strength changed while the match was played.
inline constexpr std::string_view kMixedStrength = "mixed";
inline constexpr std::array<std::string_view, 3> kStrengthWords = {kStandardStrength,
                                                                   kStrongStrength, kMixedStrength};
inline bool IsStrengthWord(std::string_view word) {
    return std::ranges::find(kStrengthWords, word) != kStrengthWords.end();
}

// The computers' strength a match was played at: the one in force when it
// began, or mixed once another came into force before it ended, so that a
// match is never counted as played at one strength when it was partly played
// at the other.
class StrengthPlayed {
  public:
    void Begin(bool strong) { word_ = Word(strong); }
    void Change(bool strong) {
        if (word_ != Word(strong)) {
            word_ = kMixedStrength;
        }
    }
    std::string_view word() const { return word_; }
    // The word of a match kept across a restart; an unknown one changes nothing.
    void Restore(std::string_view word) {
        // The word kept is the constant's, which outlives the text read.
        const auto known = std::ranges::find(kStrengthWords, word);
        if (known != kStrengthWords.end()) {
            word_ = *known;
        }
    }

  private:
    static std::string_view Word(bool strong) {
        return strong ? kStrongStrength : kStandardStrength;
    }
    std::string_view word_ = kStandardStrength;
};

// A finished match went through its five games; a stopped one was given up
// with 中断, and counts only as stopped: no scores are kept for it.
enum class MatchEnd { kFinished, kStopped };

struct MatchStats {
    MatchEnd end = MatchEnd::kFinished;
    LocalDateTime when;  // local time at the end of the match
    PlayerNames names;   // the score table's four headings
    // The rest only for a finished match.
    // The computer player of players 2 to 4.
    std::array<std::string, 3> strength{std::string(kStandardStrength),
                                        std::string(kStandardStrength),
                                        std::string(kStandardStrength)};
    Settings settings;
    // rows[g - 1][p - 1]: game g's score of player p.
    std::array<std::array<long long, kPlayers>, kGamesPerMatch> rows{};
    std::array<long long, kPlayers> totals{};
    Player winner = 1;  // lowest total, first in seat order among equals

    bool operator==(const MatchStats&) const = default;
};

// A finished match as the score table holds it at its end: the headings,
// the 24 cells (read as numbers, as the totals read them) and the winner.
MatchStats FinishedMatch(const LocalDateTime& when, const PlayerNames& headings,
                         const std::array<std::string, kScoreCells>& cells, Player winner,
                         const Settings& settings);
MatchStats StoppedMatch(const LocalDateTime& when, const PlayerNames& headings);

// The line of a match, without its line end, and back. A line that is not a
// good line of this version gives nothing.
std::string MatchLine(const MatchStats& match);
std::optional<MatchStats> ParseMatchLine(std::string_view line);

// A line longer than this is skipped unread, so that reading holds at most
// this much of the file at a time. Every line the game writes is shorter:
// its names are read from lines of at most kMaxLineBytes, and a byte read
// takes at most three here (as UTF-8, or escaped), so each of the four
// names stays below a quarter of this.
inline constexpr std::size_t kLongestStatsLine = 1024 * 1024;
// How many numbers of skipped lines are kept: more than the dialog names,
// so that it can tell there were more, and few whatever the file holds.
inline constexpr std::size_t kSkippedLinesKept = 32;

// How the reading of the file went.
struct StatsReading {
    bool missing = false;            // no file yet: no match has ended
    std::optional<FileError> error;  // there, but could not be read
    // Lines skipped as torn, foreign or too long: how many, and the first
    // kSkippedLinesKept of their numbers, from 1. Empty lines are passed
    // over without a word.
    long skipped = 0;
    std::vector<long> skippedLines;
};

// Reads the file a line at a time and hands `take` every match in the
// order of the file, holding no more than one line at a time: the file may
// hold millions of matches. On an error `take` may already have had some
// matches of the file, which the caller should then not show.
// A stop asked for through `stop` ends the reading at the next block of the
// file, as an error (ECANCELED): 成績 closed while it reads a file of
// millions of lines does not wait for its end.
StatsReading ReadStatsLines(const std::filesystem::path& dir, std::string_view name,
                            const std::function<void(MatchStats&& match)>& take,
                            const std::stop_token& stop = {});

// The whole file in memory, for small files and tests; 成績 reads it with
// ReadStatsLines.
struct StatsFile : StatsReading {
    std::vector<MatchStats> matches;  // none on an error
};

StatsFile ReadStats(const std::filesystem::path& dir, std::string_view name = kStatsFile);

// Adds the matches' lines at the end of dir's statistics file (another
// name only for the simulator's --stats FILE), in place, making the file
// when there is none (it has no heading line). Two copies of the game
// ending a match at once both keep their lines, and the end of a match
// costs the same however long the file has grown (see AppendLines). The
// bytes already there are never written over; a last line cut short gets
// its line end first, so it stays a line of its own that the reader skips.
// A full disk leaves the file as it was, and the error names the file.
std::optional<FileError> AppendMatches(const std::filesystem::path& dir,
                                       const std::vector<MatchStats>& matches,
                                       std::string_view name = kStatsFile);

}  // namespace nuboteru
