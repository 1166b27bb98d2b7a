// Lines of the game's small text files: code page 932, lines ended by CR LF
// (a bare LF is read the same way), converted to UTF-8 when read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuboteru {

// Only this much of a line is read; the rest of a longer line is skipped,
// and the reader is told, so that nothing is ever written back from a line
// that was cut.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

// A file that could not be read or written, for the window to show.
struct FileError {
    std::string file;    // the file's name as the user knows it
    std::string reason;  // why, in Japanese: the player reads it in a message box
    // The errno value behind it (or kNotAFile), for a program that speaks
    // English (the simulator); 0 for a reason of the game's own.
    int error = 0;

    std::string Message() const { return file + ": " + reason; }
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

// An error naming the file, with the reason from errno (or kNotAFile).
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

// Why a file operation failed, for the player: the usual errors in Japanese,
// followed by the system's own text in brackets, so that a report of the
// problem still carries the exact error ("権限がありません（Permission
// denied）"). An error not in the table is named an unexpected error of the
// system, with its text in the same brackets. kNotAFile has a text of its
// own.
std::string ReasonForErrno(int error);

}  // namespace nuboteru
