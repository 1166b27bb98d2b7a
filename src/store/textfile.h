// Lines of the game's small text files: code page 932, lines ended by CR LF
// (a bare LF is read the same way), converted to UTF-8 when read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/position_check.h"

namespace nuboteru {

// Only this much of a line is read; the rest of a longer line is skipped,
// and the reader is told, so that nothing is ever written back from a line
// that was cut.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

// Why a file could not be used, as values: the window gives them words
// (ui/dialogs/file_words.h), the simulator its English (app/sim_files.h).
// Each kind holds what its words need and nothing else.

// The system refused: an errno value, or kNotAFile.
struct SystemRefusal {
    int error = 0;
    bool operator==(const SystemRefusal&) const = default;
};
// A player's name holds a line break, which would split the line it is
// written on: nothing is written.
struct LineBreakInName {
    bool operator==(const LineBreakInName&) const = default;
};
// A record's line is longer than kMaxLineBytes: its cells lie beyond where
// the line was cut, and a save would lose them.
struct RecordLineTooLong {
    bool operator==(const RecordLineTooLong&) const = default;
};
// A kept game's file that is no game to play on, as a whole.
struct KeptGameFlaw {
    enum class Kind {
        kEmpty,       // nothing in it
        kForeign,     // not a kept game's file at all
        kCutShort,    // its end is missing
        kCheckFails,  // its check value is not that of what it holds
        kTooLarge,    // far larger than a kept game can be (not read)
        kLater,       // written by a later version of the game
    };
    Kind kind;
    bool operator==(const KeptGameFlaw&) const = default;
};
// A kept game's line (counted from 1) holds a value that can't be.
struct BadValueOnLine {
    int line = 0;
    bool operator==(const BadValueOnLine&) const = default;
};
// BrokenRule (game/position_check.h): a kept game's position that the rules
// never reach.
using FileReason = std::variant<SystemRefusal, LineBreakInName, RecordLineTooLong, KeptGameFlaw,
                                BadValueOnLine, BrokenRule>;

// A file that could not be read or written, for the window to show.
struct FileError {
    std::string file;  // the file's name as the user knows it
    FileReason reason;
    // A save of several files that stopped at this one and could not put
    // every file it had replaced back: those left new, in the save's order.
    std::vector<std::string> stillNew{};
    // The options' save wrote nothing because this old file can't be read.
    bool nothingSaved = false;
    // The errno value behind a system's refusal (or kNotAFile), for a
    // program that speaks English (the simulator); 0 for a reason of the
    // game's own.
    int Errno() const {
        const auto* refusal = std::get_if<SystemRefusal>(&reason);
        return refusal != nullptr ? refusal->error : 0;
    }
    bool operator==(const FileError&) const = default;
};

// The lines of a file, decoded. A file that does not exist (or a folder of
// that name) is `missing`; one that exists but cannot be read gives an
// error and no lines, as does a named pipe, a device or a socket in its
// place (never opened for good: see OpenRegularFile).
struct FileLines {
    bool missing = false;
    std::optional<FileError> error;
    std::vector<std::string> lines;
    bool cut = false;  // a line read was longer than kMaxLineBytes and was cut
};

enum class LinesToRead { kFirst, kAll };

FileLines ReadTextLines(const std::filesystem::path& path, LinesToRead which);

// Calls onLine with the raw bytes of each line (without CR LF), each cut at
// kMaxLineBytes (`cut` says so), until onLine returns false. Returns an
// error when the file cannot be opened or read.
std::optional<FileError> ForEachRawLine(
    const std::filesystem::path& path,
    const std::function<bool(std::string_view line, bool cut)>& onLine);

// The text of a line as written to a file: code page 932 and CR LF.
std::string EncodeLine(std::string_view utf8);

// An error naming the file, refused by the system with errno (or kNotAFile).
FileError ErrorFromErrno(const std::filesystem::path& path, int error);

// An error value beside errno's: something that is not a regular file (a
// named pipe, a device, a socket) stands where the game looks for a file.
inline constexpr int kNotAFile = -1;

// Opens path with flags (O_RDONLY, or O_RDWR | O_APPEND | O_CREAT, ...) only
// when it is a regular file, and never waits to do so. Any file of the data
// folder may have been replaced by the user, and opening a named pipe waits
// for its other end forever: the open is made without blocking, and what it
// opened is looked at before a byte is read. Returns the descriptor, which
// the caller closes, or -1 with *error set to an errno value (ENOENT when
// nothing is there, EISDIR for a folder) or kNotAFile.
int OpenRegularFile(const std::filesystem::path& path, int flags, int* error);

}  // namespace nuboteru
