// Writing the game's files so that a failure never leaves half a file: a
// file written whole goes to a temporary file in the same directory first,
// which then replaces the old one in one step; two files saved together are
// both replaced or neither, also across a crash.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/textfile.h"

namespace nuboteru {

// Replaces dir/name with exactly these bytes, or leaves the old file as it
// was and says why not. The new file keeps the old one's permissions. The
// temporary file is named ".nuboteru-" and six letters or digits; one of
// these left behind by a writer that was killed is removed by a later write
// in the same folder, once it is a minute old.
std::optional<FileError> WriteFileWhole(const std::filesystem::path& dir, std::string_view name,
                                        std::string_view bytes);

// The bytes of dir/name: `missing` when nothing is there, an error when
// something is there that can't be read as a file (a folder, no permission).
struct WholeFile {
    bool missing = false;
    std::optional<FileError> error;
    std::string bytes;
};
WholeFile ReadFileWhole(const std::filesystem::path& dir, std::string_view name);

// One file of a save that replaces several together.
struct FileReplacement {
    std::string name;
    // What the file held when the caller read it, or nothing when it did not
    // exist: put back should the save fail halfway.
    std::optional<std::string> oldBytes;
    std::string newBytes;
};

// The steps of a save of several files, where a crash may stop it: after
// each new file is written whole beside the old ones, after the journal that
// lists them is in place, after each file is replaced, and at the end.
enum class SaveStep { kWritten, kJournalWritten, kReplaced, kDone };
// Told of each step as it is done (the file's name, or empty); tests stop a
// save there as a crash would.
using SaveStepHook = std::function<void(SaveStep step, std::string_view file)>;

// Replaces the files of dir together: both old or both new, never one of
// each, as far as a crash is concerned.
//
// POSIX renames one file at a time, so two files can't change in one step.
// The new files are written whole (and synced) beside the old ones first;
// then a journal naming them is put in place in one rename; then the files
// are renamed over the old ones one after the other, and the journal goes.
// A crash before the journal is in place leaves all old files (the new ones
// are left-over temporaries); a crash after it leaves the journal, and
// FinishInterruptedSave at the next start renames what is still waiting.
//
// Before anything is written, every old file must be a file (or absent) that
// we may write: a file made read-only stays as it is. A save that fails
// halfway puts back the files it had replaced; should that fail too, the
// error says which file is new.
std::optional<FileError> ReplaceFilesTogether(const std::filesystem::path& dir,
                                              const std::vector<FileReplacement>& files,
                                              const SaveStepHook& hook = {});

// A save of several files that a crash stopped and that could not be made
// whole at the next start: which of its files are new, which old.
struct InterruptedSave {
    std::vector<std::string> newFiles;
    std::vector<std::string> oldFiles;
    bool operator==(const InterruptedSave&) const = default;
};

// Run once at start-up, before the files are read: finishes a save of
// ReplaceFilesTogether that a crash interrupted after its journal was in
// place, by renaming the new files still waiting. Says which files are new
// only when they could not all be made new (the folder became read-only, a
// waiting file was taken away); nothing when all are new or all old, or when
// another copy of the game is saving right now.
std::optional<InterruptedSave> FinishInterruptedSave(const std::filesystem::path& dir);

// Deletes dir/name, which must be a file (never a directory).
std::optional<FileError> DeleteFile(const std::filesystem::path& dir, std::string_view name);

}  // namespace nuboteru
