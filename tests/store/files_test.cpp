#include "store/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <set>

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
    EXPECT_FALSE(error->reason.empty());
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

TEST(AppendToFileTest, WhatIsAppendedStartsALineOfItsOwn) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::string after;
    };
    const std::vector<Case> cases = {
        {"no file yet", std::nullopt, "E,F,G,H\r\n"},
        {"an empty file", "", "E,F,G,H\r\n"},
        {"a whole line", "A,B,C,D\r\n", "A,B,C,D\r\nE,F,G,H\r\n"},
        {"a line ended by LF", "A,B,C,D\n", "A,B,C,D\nE,F,G,H\r\n"},
        {"a last line without its end", "A,B,C,D", "A,B,C,D\r\nE,F,G,H\r\n"},
        {"a last line cut after CR", "A,B,C,D\r", "A,B,C,D\r\nE,F,G,H\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.before) {
            dir.Write("Gamer.txt", *c.before);
        }
        EXPECT_FALSE(AppendToFile(dir.path(), "Gamer.txt", "E,F,G,H\r\n"));
        EXPECT_EQ(dir.Read("Gamer.txt"), c.after);
    }
}

TEST(AppendToFileTest, AFullDiskLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        std::string before;
        rlim_t room;  // bytes the "disk" takes beyond the file's end
    };
    const std::vector<Case> cases = {
        {"half the line fits", "You,Com1,Com2,Com3\r\n", 5},
        {"nothing fits", "You,Com1,Com2,Com3\r\n", 0},
        {"only the missing line end fits", "You,Com1,Com2,Com3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("Gamer.txt", c.before);
        std::optional<FileError> error;
        {
            FileSizeLimit full(c.before.size() + c.room);
            error = AppendToFile(dir.path(), "Gamer.txt", "Alice,Bob,Carol,Dave\r\n");
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "Gamer.txt");
        EXPECT_EQ(dir.Read("Gamer.txt"), c.before);
    }
}

TEST(AppendToFileTest, AReadOnlyFolderIsReportedAsSuch) {
    TempDir dir;
    std::optional<FileError> error;
    {
        ReadOnlyDir locked(dir.path());
        error = AppendToFile(dir.path(), "Gamer.txt", "A,B,C,D\r\n");
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "Gamer.txt");
    EXPECT_EQ(error->reason, std::strerror(EACCES));
    EXPECT_FALSE(fs::exists(dir.path() / "Gamer.txt"));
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

TEST(AppendToFileTest, ADirectoryInTheWayIsAnError) {
    TempDir dir;
    fs::create_directory(dir.path() / "Gamer.txt");
    const auto error = AppendToFile(dir.path(), "Gamer.txt", "A,B,C,D\r\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "Gamer.txt");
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

}  // namespace
}  // namespace nuboteru
