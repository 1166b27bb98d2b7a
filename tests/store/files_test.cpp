#include "store/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// The names in a directory, so a test can tell that no temporary file was
// left behind.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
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
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root writes into any directory";
    }
    TempDir dir;
    dir.Write("Option.txt", "0,0,7,0,0\r\n");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto error = WriteFileWhole(dir.path(), "Option.txt", "1,1,15,1,4\r\n");
    fs::permissions(dir.path(), fs::perms::owner_all);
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
