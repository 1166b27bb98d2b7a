// The simulator's two files named on its command line: the random values it
// replays (--random-file) and the statistics file it adds a line to for each
// match (--stats). Both are checked before the first match is played, so that
// a long run never ends with nothing written because of a name mistyped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/textfile.h"

namespace nuboteru {

// A file of random values holds one a line, about 20 bytes each, and a match
// takes some 1,500 of them: 64 MiB hold over 3 million values, replays of
// two thousand matches, while /dev/zero or a file gone wrong can't fill the
// memory before anything is played.
inline constexpr std::uintmax_t kMaxRandomFileBytes = std::uintmax_t{64} << 20;

// Why a file can't be used, as the simulator says it after "nuboteru-sim: ".
struct SimFileProblem {
    std::string message;
};

// One value in [0, 1) a line, parsed to the nearest double. Only a regular
// file is read: a FIFO would block the open until someone writes to it, and
// a device such as /dev/zero never ends, so we open without blocking and
// refuse both.
std::variant<std::vector<double>, SimFileProblem> ReadRandomValues(const std::string& name);

// Where --stats puts its lines: the folder and the file's name in it.
struct StatsPlace {
    std::filesystem::path dir;
    std::string name;
};

// The place --stats names, or why no line could be added there: no file's
// name in it, a folder that is not there or may not be written, a file
// that is a folder, not a regular file or may not be written. The problem
// names the part that is wrong, in English like all the simulator says.
std::variant<StatsPlace, SimFileProblem> CheckStatsPlace(const std::string& given);

// Why the line of a match could not be added to the --stats file `given`:
// the system's reason for `error` (an errno value, or kNotAFile).
SimFileProblem StatsNotAdded(const std::string& given, int error);

// The folder --data-dir names, or why it is none: one not there, or
// something else, would give the default settings without a word.
std::optional<SimFileProblem> CheckDataFolder(const std::string& given);

// What errno says in English (strerror), or "not a regular file" for
// kNotAFile.
std::string ErrnoInEnglish(int error);
// A file's trouble in English, as the simulator says it.
std::string ReasonInEnglish(const FileReason& reason);
// The file and why: "Option.txt: Permission denied".
std::string FileErrorInEnglish(const FileError& error);

}  // namespace nuboteru
