#include "store/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <set>

#include "app/sim_files.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::ReadOnlyDir;
using test::TempDir;
namespace fs = std::filesystem;

// Files may grow to `limit` bytes while this lives: a write beyond fails as on
// a full disk (EFBIG instead of ENOSPC), after writing what still fits.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

  private:
    rlimit old_{};
    void (*oldSignal_)(int);
};

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The names in a directory, so a test can tell that no temporary file was
// left behind.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(WriteFileWholeTest, ReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    EXPECT_FALSE(WriteFileWhole(dir.path(), "Option.txt", "1,1,15,1,4\r\n"));
    EXPECT_EQ(dir.Read("Option.txt"), "1,1,15,1,4\r\n");
    EXPECT_FALSE(WriteFileWhole(dir.path(), "Option.txt", "0\r\n"));
    EXPECT_EQ(dir.Read("Option.txt"), "0\r\n");
    EXPECT_FALSE(WriteFileWhole(dir.path(), "empty.tos", ""));
    EXPECT_EQ(dir.Read("empty.tos"), "");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"Option.txt", "empty.tos"}));
}

TEST(WriteFileWholeTest, AFailureNamesTheFileAndKeepsWhatWasThere) {
    TempDir dir;
    fs::create_directory(dir.path() / "X.tos");
    dir.Write("X.tos/inside", "kept");
    const auto error = WriteFileWhole(dir.path(), "X.tos", "line\r\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "X.tos");
    EXPECT_EQ(error->reason, FileReason(SystemRefusal{EISDIR})) << FileErrorInEnglish(*error);
    EXPECT_EQ(dir.Read("X.tos/inside"), "kept");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"X.tos"}));

    const auto missingDir = WriteFileWhole(dir.path() / "gone", "Option.txt", "1\r\n");
    ASSERT_TRUE(missingDir);
    EXPECT_EQ(missingDir->file, "Option.txt");

    const auto elsewhere = WriteFileWhole(dir.path(), "../escape.tos", "1\r\n");
    ASSERT_TRUE(elsewhere);
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.tos"));
}

TEST(WriteFileWholeTest, AReadOnlyDirectoryKeepsTheOldFile) {
    TempDir dir;
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    std::optional<FileError> error;
    {
        ReadOnlyDir locked(dir.path());
        error = WriteFileWhole(dir.path(), "Option.txt", "1,1,15,1,4\r\n");
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "Option.txt");
    EXPECT_EQ(dir.Read("Option.txt"), "0,0,7,0,0\r\n");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"Option.txt"}));
}

TEST(WriteFileWholeTest, ARecordNameOfNearlyTheLongestLengthIsSaved) {
    TempDir dir;
    const std::string name = std::string(251, 'x') + ".tos";  // 255 bytes, the most a name has
    EXPECT_FALSE(WriteFileWhole(dir.path(), name, "line\r\n"));
    EXPECT_EQ(dir.Read(name), "line\r\n");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{name}));
}

TEST(WriteFileWholeTest, RemovesOnlyItsOwnOldLeftoverTemporaries) {
    TempDir dir;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name :
         {".nuboteru-a1B2c3", ".nuboteru-ZZZZZZ", ".nuboteru-young1", ".nuboteru-a1B2c3d",
          ".nuboteru-a-b-c-", ".Option.txt.tmp-1-0", "notes.txt"}) {
        dir.Write(name, "x");
        if (std::string_view(name) != ".nuboteru-young1") {
            fs::last_write_time(dir.path() / name, old);
        }
    }
    fs::create_directory(dir.path() / ".nuboteru-dir123");
    fs::last_write_time(dir.path() / ".nuboteru-dir123", old);

    EXPECT_FALSE(WriteFileWhole(dir.path(), "Option.txt", "1,1,15,1,4\r\n"));
    EXPECT_EQ(Names(dir.path()),
              (std::set<std::string>{"Option.txt", ".nuboteru-young1", ".nuboteru-a1B2c3d",
                                     ".nuboteru-a-b-c-", ".Option.txt.tmp-1-0", "notes.txt",
                                     ".nuboteru-dir123"}));
}

TEST(WriteFileWholeTest, KeepsTheOldFilesPermissions) {
    for (mode_t mode : {0600, 0640, 0444, 0666}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        dir.Write("Option.txt", "0,0,7,0,0\r\n");
        fs::permissions(dir.path() / "Option.txt", static_cast<fs::perms>(mode));
        EXPECT_FALSE(WriteFileWhole(dir.path(), "Option.txt", "1,1,15,1,4\r\n"));
        EXPECT_EQ(dir.Read("Option.txt"), "1,1,15,1,4\r\n");
        EXPECT_EQ(ModeOf(dir.path() / "Option.txt"), mode);
    }
    // A new file gets the mode any new file gets.
    TempDir dir;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_FALSE(WriteFileWhole(dir.path(), "new.tos", "x\r\n"));
    EXPECT_EQ(ModeOf(dir.path() / "new.tos"), 0666 & ~mask);
}

// A full disk in the middle of the lines: the file keeps the lines that
// went in whole and loses what went in of the one that did not fit, so the
// next line starts on a line of its own.
TEST(AppendLinesTest, AFullDiskCutsTheFileBackToItsLastWholeLine) {
    struct Case {
        const char* what;
        std::string before;
        rlim_t room;  // bytes the file may grow to
        std::string after;
    };
    const std::vector<Case> cases = {
        {"the first line does not fit", "old\n", 8, "old\n"},
        {"the second line does not fit", "old\n", 14, "old\nfirst\n"},
        {"after a line cut short", "torn", 12, "torn\nfirst\n"},
        {"all fit", "", RLIM_INFINITY, "first\nsecond line\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("Stats.txt", c.before);
        std::optional<FileError> error;
        {
            FileSizeLimit full(c.room);
            error = AppendLines(dir.path(), "Stats.txt", {"first", "second line"});
        }
        EXPECT_EQ(error.has_value(), c.room != RLIM_INFINITY);
        if (error) {
            EXPECT_EQ(*error, (FileError{"Stats.txt", SystemRefusal{EFBIG}}));
        }
        EXPECT_EQ(dir.Read("Stats.txt"), c.after);
    }
}

TEST(DeleteFileTest, DeletesOnlyThatFile) {
    TempDir dir;
    dir.Write("a.tos", "a");
    dir.Write("a.b.tos", "ab");
    fs::create_directory(dir.path() / "d.tos");
    EXPECT_FALSE(DeleteFile(dir.path(), "a.b.tos"));
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"a.tos", "d.tos"}));

    for (const char* name : {"a.b.tos", "d.tos", "", ".."}) {
        SCOPED_TRACE(name);
        const auto error = DeleteFile(dir.path(), name);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, name);
    }
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"a.tos", "d.tos"}));
}

// A save of two files stopped at a given step as a crash would stop it: the
// save runs in a child process that ends at once when the step is told.
// Returns whether the save ran to its end.
bool SaveStoppedAt(const fs::path& dir, const std::vector<FileReplacement>& files, int stopAt) {
    constexpr int kStopped = 3;
    constexpr int kFinished = 4;
    const pid_t child = ::fork();
    if (child == 0) {
        int step = 0;
        const auto error = ReplaceFilesTogether(dir, files, [&](SaveStep, std::string_view) {
            if (step++ == stopAt) {
                ::_exit(kStopped);
            }
        });
        ::_exit(error ? 1 : kFinished);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1);
    return WEXITSTATUS(status) == kFinished;
}

const std::vector<FileReplacement> kTwoFiles = {{"Option.txt", "old 1\r\n", "new 1\r\n"},
                                                {"Gamer.txt", "old 2\r\n", "new 2\r\n"}};

// When a crash stopped the save after its journal, the next start finishes
// it; what can't be finished any more is reported, naming the new files.
TEST(FinishInterruptedSaveTest, SaysWhichFileIsNewWhenTheSaveCannotBeFinished) {
    struct Case {
        const char* what;
        int stopAt;  // 0, 1: both written; 2: journal in place; 3: first file replaced
        bool takeAwayTheWaitingHistory;
        bool readOnlyFolder;
        std::optional<InterruptedSave> expected;
        std::string option;
        std::string history;
    };
    const InterruptedSave optionNew{{"Option.txt"}, {"Gamer.txt"}};
    const std::vector<Case> cases = {
        {"before the journal: both old", 1, false, false, std::nullopt, "old 1\r\n", "old 2\r\n"},
        {"after the journal: finished", 2, false, false, std::nullopt, "new 1\r\n", "new 2\r\n"},
        {"halfway: finished", 3, false, false, std::nullopt, "new 1\r\n", "new 2\r\n"},
        {"a waiting file taken away", 2, true, false, optionNew, "new 1\r\n", "old 2\r\n"},
        {"halfway in a folder now read-only", 3, false, true, optionNew, "new 1\r\n", "old 2\r\n"},
        {"nothing replaced in a folder now read-only: both old", 2, false, true, std::nullopt,
         "old 1\r\n", "old 2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("Option.txt", "old 1\r\n");
        dir.Write("Gamer.txt", "old 2\r\n");
        ASSERT_FALSE(SaveStoppedAt(dir.path(), kTwoFiles, c.stopAt));
        if (c.takeAwayTheWaitingHistory) {
            for (const auto& entry : fs::directory_iterator(dir.path())) {
                if (entry.path().filename().string().size() == 16 &&
                    dir.Read(entry.path().filename().string()) == "new 2\r\n") {
                    fs::remove(entry.path());
                }
            }
        }
        std::optional<InterruptedSave> report;
        {
            std::optional<ReadOnlyDir> locked;
            if (c.readOnlyFolder) {
                locked.emplace(dir.path());
            }
            report = FinishInterruptedSave(dir.path());
        }
        EXPECT_EQ(report, c.expected);
        EXPECT_EQ(dir.Read("Option.txt"), c.option);
        EXPECT_EQ(dir.Read("Gamer.txt"), c.history);
        if (!c.readOnlyFolder) {
            for (const std::string& name : Names(dir.path())) {
                EXPECT_FALSE(name.starts_with(".nuboteru-journal")) << name;
            }
            EXPECT_FALSE(FinishInterruptedSave(dir.path()));  // said once
        }
    }
}

// Nothing is written unless every old file may be replaced: a folder in a
// file's place or a file made read-only stops the save before it starts.
TEST(ReplaceFilesTogetherTest, AFileThatMayNotBeReplacedStopsTheSaveBeforeAnythingIsWritten) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a read-only file");
        TempDir dir;
        ::chmod(dir.path().c_str(), 0777);  // the folder and its first file are anybody's
        dir.Write("Option.txt", "old 1\r\n");
        ::chmod((dir.path() / "Option.txt").c_str(), 0666);
        if (folder) {
            fs::create_directory(dir.path() / "Gamer.txt");
        } else {
            dir.Write("Gamer.txt", "old 2\r\n");
            ::chmod((dir.path() / "Gamer.txt").c_str(), 0444);
        }
        std::optional<FileError> error;
        {
            test::AsNobody nobody;  // root may write any file
            error = ReplaceFilesTogether(dir.path(), kTwoFiles);
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "Gamer.txt");
        EXPECT_EQ(error->reason, FileReason(SystemRefusal{folder ? EISDIR : EACCES}));
        EXPECT_EQ(dir.Read("Option.txt"), "old 1\r\n");
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"Option.txt", "Gamer.txt"}));
    }
}

// A save that fails after replacing a file puts that file back; one it
// can't put back stays new, and the error names it beside the file that
// failed. (A folder put in each file's place once the first is replaced
// makes both fail.)
TEST(ReplaceFilesTogetherTest, AFailureHalfwayPutsBackWhatItReplacedOrNamesWhatStaysNew) {
    struct Case {
        const char* what;
        bool firstTaken;  // the first file's place is taken too, so it can't go back
        const char* option;
        std::vector<std::string> stillNew;
    };
    const Case cases[] = {
        {"put back", false, "old 1\r\n", {}},
        {"not put back", true, nullptr, {"Option.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("Option.txt", "old 1\r\n");
        dir.Write("Gamer.txt", "old 2\r\n");
        const auto takePlace = [&dir](const std::string& name) {
            fs::remove(dir.path() / name);
            fs::create_directory(dir.path() / name);
            dir.Write(name + "/inside", "x");
        };
        const std::optional<FileError> error =
            ReplaceFilesTogether(dir.path(), kTwoFiles, [&](SaveStep step, std::string_view file) {
                if (step == SaveStep::kReplaced && file == "Option.txt") {
                    takePlace("Gamer.txt");
                    if (c.firstTaken) {
                        takePlace("Option.txt");
                    }
                }
            });
        ASSERT_TRUE(error);
        FileError expected{"Gamer.txt", SystemRefusal{EISDIR}};
        expected.stillNew = c.stillNew;
        EXPECT_EQ(*error, expected) << FileErrorInEnglish(*error);
        if (c.option != nullptr) {
            EXPECT_EQ(dir.Read("Option.txt"), c.option);
        }
    }
}

// A save that fails before its journal (a full disk, a folder that may not
// be written) leaves both old files and none of its own behind.
TEST(ReplaceFilesTogetherTest, AFailureBeforeTheJournalLeavesBothOldFiles) {
    struct Case {
        const char* what;
        rlim_t room;  // bytes a file may grow to
        bool readOnlyFolder;
        const char* failedFile;
    };
    const std::vector<Case> cases = {
        {"the first new file does not fit", 3, false, "Option.txt"},
        {"the second new file does not fit", 10, false, "Gamer.txt"},
        {"a read-only folder", RLIM_INFINITY, true, "Option.txt"},
    };
    const std::vector<FileReplacement> files = {
        {"Option.txt", "old 1\r\n", "new 1\r\n"},
        {"Gamer.txt", "old 2\r\n", "old 2\r\nnew line\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("Option.txt", "old 1\r\n");
        dir.Write("Gamer.txt", "old 2\r\n");
        std::optional<FileError> error;
        {
            std::optional<ReadOnlyDir> locked;
            if (c.readOnlyFolder) {
                locked.emplace(dir.path());
            }
            FileSizeLimit full(c.room);
            error = ReplaceFilesTogether(dir.path(), files);
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, c.failedFile);
        EXPECT_EQ(dir.Read("Option.txt"), "old 1\r\n");
        EXPECT_EQ(dir.Read("Gamer.txt"), "old 2\r\n");
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"Option.txt", "Gamer.txt"}));
    }
}

// A lock taken without waiting is this copy's, or another's held it: the
// second goes on without it and without an error, and once the first is
// gone the lock can be taken again. Where no lock file can be made, the
// lock counts as taken (nothing guarded can be written there either).
TEST(FolderLockTest, ALockTriedWithoutWaitingIsTakenOnce) {
    TempDir dir;
    {
        const FolderLock first(dir.path(), ".lock", LockWait::kTry);
        EXPECT_TRUE(first.taken());
        const FolderLock second(dir.path(), ".lock", LockWait::kTry);
        EXPECT_FALSE(second.taken());
        EXPECT_FALSE(second.error());
        EXPECT_TRUE(FolderLock(dir.path(), ".other", LockWait::kTry).taken());
    }
    EXPECT_TRUE(FolderLock(dir.path(), ".lock", LockWait::kTry).taken());
    std::filesystem::create_directory(dir.path() / "folder");
    const FolderLock onAFolder(dir.path(), "folder", LockWait::kTry);
    EXPECT_FALSE(onAFolder.taken());
    EXPECT_TRUE(onAFolder.error());
}

}  // namespace
}  // namespace nuboteru
