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

// Only this much of a line is read; the rest of a longer line is skipped.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

// A file that could not be read or written, for the window to show.
struct FileError {
    std::string file;    // the file's name as the user knows it
    std::string reason;  // what the system said

    std::string Message() const { return file + ": " + reason; }
    bool operator==(const FileError&) const = default;
};

// The lines of a file, decoded. A file that does not exist (or is not a
// regular file) is `missing`; one that exists but cannot be read gives an
// error and no lines.
struct FileLines {
    bool missing = false;
    std::optional<FileError> error;
    std::vector<std::string> lines;
};

enum class LinesToRead { kFirst, kAll };

FileLines ReadTextLines(const std::filesystem::path& path, LinesToRead which);

// Calls onLine with the raw bytes of each line (without CR LF), each cut at
// kMaxLineBytes, until onLine returns false. Returns an error when the file
// cannot be opened or read.
std::optional<FileError> ForEachRawLine(const std::filesystem::path& path,
                                        const std::function<bool(std::string_view)>& onLine);

// The text of a line as written to a file: code page 932 and CR LF.
std::string EncodeLine(std::string_view utf8);

// An error naming the file, with the reason from errno.
FileError ErrorFromErrno(const std::filesystem::path& path, int error);

}  // namespace nuboteru
