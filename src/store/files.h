// Writing the game's files so that a failure never leaves half a file: a
// file written whole goes to a temporary file in the same directory first,
// which then replaces the old one in one step; an append that fails is cut
// back to where the file ended.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "store/textfile.h"

namespace nuboteru {

// Replaces dir/name with exactly these bytes, or leaves the old file as it
// was and says why not. The new file keeps the old one's permissions. The
// temporary file is named ".nuboteru-" and six letters or digits; one of
// these left behind by a writer that was killed is removed by a later write
// in the same folder, once it is a minute old.
std::optional<FileError> WriteFileWhole(const std::filesystem::path& dir, std::string_view name,
                                        std::string_view bytes);

// Adds the bytes at the end of dir/name, creating it when absent. When the
// file's last line has no line end, one is added first, so that what is
// appended always starts a line of its own. On failure the file is left as
// it was (cut back to its old length), and the error is the first reason.
std::optional<FileError> AppendToFile(const std::filesystem::path& dir, std::string_view name,
                                      std::string_view bytes);

// Deletes dir/name, which must be a file (never a directory).
std::optional<FileError> DeleteFile(const std::filesystem::path& dir, std::string_view name);

}  // namespace nuboteru
