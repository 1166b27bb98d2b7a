/*
 * Turns the score table into one comma-separated line kept as a record file, and reads such lines
 * back for the record dialog and for resuming. Every reader splits a line with kRecordFiller, so
 * the headings are fields 0 to 3 and the game cells follow from field 4. SummariseGame judges one
 * game from those cells, and ProgressOf and ReadRecordToResume both search the games from the last
 * one down. ListRecords reads only each file's first line and sorts the names with RecordNameLess.
 */
#include "store/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "game/card.h"
#include "store/files.h"
#include "store/text.h"

namespace nuboteru {

namespace {

// What one game's four cells say: whether it was played (any cell a non-zero
// integer) and who scored lowest, the first in seat order among equals.
struct GameSummary {
    bool played = false;
    Player lowest = 0;  // 0 when no cell is below the starting value
};

// Needs fields split with kRecordFiller so that every cell exists. Only a strictly lower value
// takes the place: with cells 30, 12, 12, 45, player 2 is lowest, not player 3. Played is decided
// by the sum of magnitudes, so cells of 5 and -5 still count as played.
GameSummary SummariseGame(const std::vector<std::string>& fields, int game) {
    GameSummary summary;
    double lowestValue = 99999;
    double sum = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        const double value = ScoreCellValue(fields[4 + CellIndex(game, p)]);
        if (value < lowestValue) {
            summary.lowest = p;
            lowestValue = RoundHalfEven(value);
        }
        sum = RoundHalfEven(sum + std::fabs(value));
    }
    summary.played = sum > 0;
    return summary;
}

// Changes only the ASCII small letters; every other byte, including those of multibyte characters,
// is returned unchanged.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

LocalDateTime LocalDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string RecordNameAt(const LocalDateTime& when) {
    // The date and time as "yyyy/MM/dd H:mm:ss", cut before the seconds, with
    // "/" and ":", which file names cannot always hold, replaced.
    char text[64];
    std::snprintf(text, sizeof text, "%04d_%02d_%02d %d-%02d", when.year, when.month, when.day,
                  when.hour, when.minute);
    return text;
}

std::string RecordFileName(std::string_view recordName) {
    return std::string(recordName) + std::string(kRecordExtension);
}

// Each heading is followed by a comma and the cells are joined by commas, so four headings and
// twenty cells give the 24 fields that the readers split.
std::string RecordLine(const PlayerNames& headings, const GameCells& cells) {
    std::string line;
    for (const std::string& heading : headings) {
        line += heading;
        line += ',';
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        if (i + 1 < cells.size()) {
            line += ',';
        }
    }
    return line;
}

SavedRecord SaveRecord(std::string_view recordName, const PlayerNames& headings,
                       const GameCells& cells, const LocalDateTime& now,
                       const std::filesystem::path& dir) {
    SavedRecord saved;
    // With no name chosen, two saves in the same minute get the same name, so the second replaces
    // the first.
    saved.name = recordName.empty() ? RecordNameAt(now) : std::string(recordName);
    const std::string line = RecordLine(headings, cells);
    if (HasLineBreak(line)) {
        // A name with a line break (pasted, or from a hand-edited file)
        // would cut the record's line, and its cells would be lost.
        saved.error = FileError{RecordFileName(saved.name), LineBreakInName{}};
        return saved;
    }
    saved.error = WriteFileWhole(dir, RecordFileName(saved.name), EncodeLine(line));
    return saved;
}

// Compares first with small letters folded to capitals. Only when neither name comes first that
// way are the raw bytes compared, which puts "ABC" before "abc". This gives std::sort a strict
// weak order.
bool RecordNameLess(std::string_view a, std::string_view b) {
    const auto folded = [](char x, char y) {
        return static_cast<unsigned char>(UpperAscii(x)) <
               static_cast<unsigned char>(UpperAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) {
        return false;
    }
    const auto bytes = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), bytes);
}

RecordListing ListRecords(const std::filesystem::path& dir) {
    RecordListing listing;
    const std::string pattern = "*" + std::string(kRecordExtension);
    std::error_code ec;
    // A directory that cannot be opened gives one error, named by the pattern "*.tos", and no
    // records.
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        listing.errors.push_back(ErrorFromErrno(pattern, ec.value()));
        return listing;
    }
    // Stepping with an error code keeps a failed step from throwing. Such a failure is reported
    // after the loop, and records already read stay listed.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() <= kRecordExtension.size() || !file.ends_with(kRecordExtension)) {
            continue;  // not a record, or ".tos" alone, which names no record
        }
        FileLines lines = ReadTextLines(it->path(), LinesToRead::kFirst);
        if (lines.missing) {
            continue;  // a directory, or a file gone since the listing saw it
        }
        if (lines.error) {
            listing.errors.push_back(*lines.error);
            continue;
        }
        if (lines.cut) {
            listing.errors.push_back(FileError{file, RecordLineTooLong{}});
            continue;
        }
        listing.records.push_back(
            RecordEntry{file.substr(0, file.size() - kRecordExtension.size()),
                        lines.lines.empty() ? std::string() : std::move(lines.lines.front())});
    }
    if (ec) {
        listing.errors.push_back(ErrorFromErrno(pattern, ec.value()));
    }
    std::sort(
        listing.records.begin(), listing.records.end(),
        [](const RecordEntry& a, const RecordEntry& b) { return RecordNameLess(a.name, b.name); });
    return listing;
}

namespace {

// Stops at the first game played, searching from the last one down, so earlier games count
// whatever their cells hold: with only game 4 played, the progress is 4.
RecordProgress ProgressOf(const std::vector<std::string>& fields) {
    for (int game = kGamesPerMatch; game >= 1; --game) {
        if (SummariseGame(fields, game).played) {
            return RecordProgress{game};
        }
    }
    return RecordProgress{0};
}

}  // namespace

RecordProgress RecordProgressOf(std::string_view line) {
    return ProgressOf(SplitFields(line, kRecordFiller));
}

// The filler makes the four heading fields exist even for an empty line.
RecordInfo RecordInfoOf(std::string_view line) {
    const std::vector<std::string> fields = SplitFields(line, kRecordFiller);
    return RecordInfo{{std::string(CutName(fields[0])), std::string(CutName(fields[1])),
                       std::string(CutName(fields[2])), std::string(CutName(fields[3]))},
                      ProgressOf(fields)};
}

RecordToResume ReadRecordToResume(std::string_view recordName, std::string_view line) {
    const std::vector<std::string> fields = SplitFields(line, kRecordFiller);
    RecordToResume record;
    record.name = recordName;
    for (int p = 0; p < kPlayers; ++p) {
        record.names[p] = CutName(fields[p]);
    }
    // The cells are copied as text, unchanged, from field 4 on.
    std::copy(fields.begin() + 4, fields.begin() + 4 + kGameCells, record.cells.begin());
    GameSummary summary;
    // Unlike ProgressOf, this keeps the summary of the game where the search stopped, for its
    // lowest player.
    for (int game = kGamesPerMatch; game >= 1; --game) {
        summary = SummariseGame(fields, game);
        if (summary.played) {
            record.lastGame = game;
            break;
        }
    }
    // The search ends on game 1 when nothing was played; its lowest player
    // leads. Only cells of 99999 and more leave nobody lowest.
    record.lowestPlayer = summary.lowest != 0 ? summary.lowest : 1;
    return record;
}

std::optional<FileError> DeleteRecord(std::string_view recordName,
                                      const std::filesystem::path& dir) {
    return DeleteFile(dir, RecordFileName(recordName));
}

}  // namespace nuboteru
