// Writing the game's files so that a failure never leaves half a file: a
// file written whole goes to a temporary file in the same directory first,
// which then replaces the old one in one step; two files saved together are
// both replaced or neither, also across a crash; lines added to a file go
// at its end in place, so that two copies of the game adding at once both
// keep their lines.
//
// Symbolic links: every file the game writes is written THROUGH a link to
// the file it names, and the link stays a link. A player may keep Stats.txt
// or the records in a synced folder and link them into the data folder; the
// game must keep that file up to date rather than put a file of its own in
// place of the link. A link is resolved once per write (links to links too,
// up to 40); the temporary file goes into the folder of the file the link
// names and is renamed there, so a replacement is still done in one step. A
// link whose file is not there yet (a dangling link) makes that file, in its
// folder; a link to a folder, a named pipe or a device is refused with the
// reason, naming the link as the player knows it. Reading follows links the
// same way.
//
// Nothing here ever waits on a file the user put in place of the game's: a
// named pipe (or a link to one) is refused, never opened for good (see
// OpenRegularFile).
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
// something is there that can't be read as a file (a folder, a named pipe,
// no permission).
struct WholeFile {
    bool missing = false;
    std::optional<FileError> error;
    std::string bytes;
};
WholeFile ReadFileWhole(const std::filesystem::path& dir, std::string_view name);

// Adds these lines (each without its line end; "\n" is put after each) at
// the end of dir/name, in place, making the file when it is missing. Two
// copies of the game adding to one file at once both keep all their lines,
// and the cost does not grow with the file.
//
// The file is opened with O_APPEND and locked with flock for as long as the
// lines go in, one write per line. The lock is needed beside O_APPEND: a
// last line cut short (by a crash or a full disk) gets its line end first,
// so that the new line does not run on from it, and that look at the last
// byte must not interleave with another copy's lines. flock rather than
// fcntl's locks: an fcntl lock belongs to the process and goes when any of
// its descriptors of the file is closed (成績 reading the file would drop
// it), and it does not keep out a second window of the same process; a
// flock lock belongs to the open file (on NFS, Linux maps it to an fcntl
// lock, so it holds there too). A write that fails (a full disk) cuts the
// file back to its last whole line and says why; the lines are not synced
// to the disk one by one, so a power cut may lose the last of them, never
// an earlier line.
std::optional<FileError> AppendLines(const std::filesystem::path& dir, std::string_view name,
                                     const std::vector<std::string>& lines);

// The lock that keeps two copies of the game from saving the files of one
// folder at once, held from the reading of the old files to the end of the
// save: without it, two saves read the same name history and the second
// drops the first one's line. It is the file ".nuboteru-lock" in the
// folder, made when first needed and never removed (a lock file removed
// while another copy waits on it would let a third in beside it). Taking it
// waits for the save of another copy to end. A folder where the lock file
// can't be made (read-only, not ours) is one where no save can be made
// either: the save then goes on without it and fails with its own error.
//
// The same kind of lock serves other ends under other names, taken without
// waiting where a copy that finds it held goes on without it (the kept
// game's, store/kept_game.h).
enum class LockWait { kWait, kTry };
inline constexpr std::string_view kSaveLockName = ".nuboteru-lock";
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& dir, std::string_view name = kSaveLockName,
                        LockWait wait = LockWait::kWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Something else stands where the lock file goes (a folder, a named
    // pipe, a link): the save must not go on.
    const std::optional<FileError>& error() const { return error_; }
    // The lock is this copy's: held, or the folder lets no lock file be made
    // (read-only, not ours), where the guarded work can't write either.
    // False only when another holds it (LockWait::kTry) or on an error.
    bool taken() const { return taken_; }

  private:
    int fd_ = -1;
    bool taken_ = false;
    std::optional<FileError> error_;
};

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
// Each save has a journal of its own, ".nuboteru-journal-" and six letters
// or digits, so that a save never takes another's journal for its own. The
// caller holds the folder's FolderLock, so that two copies of the game
// never save at once.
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

// Run once at start-up, before the files are read: finishes every save of
// ReplaceFilesTogether that a crash interrupted after its journal was in
// place, oldest first, by renaming the new files still waiting. The journal
// of an older game, ".nuboteru-journal", is finished the same way. Says
// which files are new only when they could not all be made new (the folder
// became read-only, a waiting file was taken away); nothing when all are new
// or all old. A save another copy of the game is making right now is waited
// for (it holds the FolderLock), never taken for an interrupted one.
std::optional<InterruptedSave> FinishInterruptedSave(const std::filesystem::path& dir);

// Deletes dir/name, which must be a file (never a directory).
std::optional<FileError> DeleteFile(const std::filesystem::path& dir, std::string_view name);

}  // namespace nuboteru
