// Match records: one file "<name>.tos" per record, holding one line of the
// four headings and the twenty game cells of the score table.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_settings.h"
#include "game/score_table.h"
#include "store/textfile.h"

namespace nuboteru {

inline constexpr std::string_view kRecordExtension = ".tos";
// Appended to a record's line before it is split, so that the 24 fields exist.
inline constexpr std::string_view kRecordFiller = ",,,,,,,,,,,,,,,,,,,,,,,";

using GameCells = std::array<std::string, kGameCells>;

// The local date and time a record is named after when none is chosen.
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

LocalDateTime LocalDateTimeNow();

// "2004_01_13 9-05" for 2004/01/13 9:05:07: the name changes once a minute.
std::string RecordNameAt(const LocalDateTime& when);

// The file of a record: its name followed by ".tos".
std::string RecordFileName(std::string_view recordName);

// The line a record file holds: the four headings, then the twenty cells.
std::string RecordLine(const PlayerNames& headings, const GameCells& cells);

struct SavedRecord {
    std::string name;                // the record's name, for the score frame
    std::optional<FileError> error;  // set when nothing was saved
};

// Saves the score table as the record recordName, or, when that is empty, as
// the record named after `now`. The file is replaced whole or not at all.
// The window tells the engine only of a save that succeeded, so that a
// failed one leaves the match unsaved.
SavedRecord SaveRecord(std::string_view recordName, const PlayerNames& headings,
                       const GameCells& cells, const LocalDateTime& now,
                       const std::filesystem::path& dir = ".");

struct RecordEntry {
    std::string name;  // the file name without ".tos"
    std::string line;  // the file's first line, decoded; empty for an empty file
};

struct RecordListing {
    std::vector<RecordEntry> records;
    std::vector<FileError> errors;  // records that could not be read, and so are not listed
};

// Every record of dir, in name order, never in the directory's own order:
// letters compare without regard to case (capitals, so "_" comes after
// them), and names that differ only in case go in byte order. Only names
// ending in ".tos" exactly are records; directories and other things that
// are not files are left out. A record whose line had to be cut is not
// listed either, but named among the errors.
RecordListing ListRecords(const std::filesystem::path& dir = ".");

// The order of ListRecords: true when a comes before b.
bool RecordNameLess(std::string_view a, std::string_view b);

// How far the match of a record got, for the record dialog to say: the
// last game with a cell that is not zero (the games before it count as
// played), 0 when none has one; kGamesPerMatch is a finished match.
struct RecordProgress {
    int gamesPlayed = 0;
    bool finished() const { return gamesPlayed == kGamesPerMatch; }
    bool operator==(const RecordProgress&) const = default;
};
RecordProgress RecordProgressOf(std::string_view line);

// The record dialog's information about one record.
struct RecordInfo {
    PlayerNames names;
    RecordProgress progress;
};
RecordInfo RecordInfoOf(std::string_view line);

// A chosen record read for resuming: headings, cells as they stand, the last
// game played and who scored lowest in it.
RecordToResume ReadRecordToResume(std::string_view recordName, std::string_view line);

// Deletes the record's file.
std::optional<FileError> DeleteRecord(std::string_view recordName,
                                      const std::filesystem::path& dir = ".");

}  // namespace nuboteru
