// Where the game keeps its files, and what it says when it can't keep them.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

namespace fs = std::filesystem;
using test::ReadOnlyDir;
using test::TempDir;

// DefaultDataFolder takes the environment as a lookup function, so each case supplies its
// variables from a map. The expected paths use XDG_DATA_HOME only when it is set, non-empty and
// absolute; otherwise they use .local/share under HOME, and failing both, the current directory.
TEST(DataFolderTest, TheUsersOwnFolderFollowsTheXdgRules) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME chooses",
         {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}},
         "/x/data/nuboteru"},
        {"without it, below HOME", {{"HOME", "/home/u"}}, "/home/u/.local/share/nuboteru"},
        {"an empty one is not set",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.local/share/nuboteru"},
        {"a relative one is ignored",
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/u"}},
         "/home/u/.local/share/nuboteru"},
        {"no HOME needed with XDG_DATA_HOME", {{"XDG_DATA_HOME", "/x/data"}}, "/x/data/nuboteru"},
        {"neither: the current directory", {}, "."},
    };
    for (const Case& c : cases) {
        // Returns nullptr for any variable the case does not list, as for one that is unset.
        const auto getEnv = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DefaultDataFolder(getEnv), c.expected) << c.name;
    }
}

// What is in a folder: names and contents.
std::map<std::string, std::string> Contents(const TempDir& dir, const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // TempDir::Read takes a path below the temporary folder, so each entry is read by its path
        // relative to that folder.
        contents[name] = dir.Read((fs::relative(folder, dir.path()) / name).string());
    }
    return contents;
}

TEST(DataFolderTest, AMissingFolderIsMadeWithTheFoldersAboveIt) {
    TempDir dir;
    const fs::path folder = dir.path() / "home" / ".local" / "share" / "nuboteru";
    // nullopt means the folder is ready; the missing folders above it are made as well.
    EXPECT_EQ(PrepareDataFolder(folder), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder)) << "the check of writing leaves nothing behind";
}

TEST(DataFolderTest, AFolderInUseIsLeftAsItWas) {
    TempDir dir;
    // Files with content, so any rewrite or removal shows up in the comparison.
    dir.Write("Option.txt", "0,0,7,0,1\r\n");
    dir.Write("a.tos", "You,Com1,Com2,Com3,1,2,3,4\r\n");
    const auto before = Contents(dir, dir.path());
    EXPECT_EQ(PrepareDataFolder(dir.path()), std::nullopt);
    EXPECT_EQ(Contents(dir, dir.path()), before);
}

TEST(DataFolderTest, AFolderThatCantBeMadeOrWrittenIsNamedAndNothingIsLost) {
    TempDir dir;
    fs::create_directory(dir.path() / "locked");
    dir.Write("locked/Option.txt", "0,0,7,0,1\r\n");
    dir.Write("locked/Gamer.txt", "You,Com1,Com2,Com3\r\n");
    dir.Write("a-file", "not a folder");
    const auto lockedBefore = Contents(dir, dir.path() / "locked");
    struct Case {
        const char* name;
        fs::path folder;
        int error;
    };
    // Each case gives the folder asked for, which the error must also name, and the errno value
    // expected. EACCES is expected where the locked folder refuses a write, and ENOTDIR where a
    // plain file stands in the path.
    const Case cases[] = {
        {"written", dir.path() / "locked", EACCES},
        {"made below a folder that can't be written", dir.path() / "locked" / "nuboteru", EACCES},
        {"a file in its place", dir.path() / "a-file", ENOTDIR},
        {"made below a file", dir.path() / "a-file" / "nuboteru", ENOTDIR},
    };
    {
        // The cases run inside this block, where locked is held by a ReadOnlyDir; the contents are
        // compared after the block ends.
        ReadOnlyDir locked(dir.path() / "locked");
        for (const Case& c : cases) {
            const std::optional<FileError> problem = PrepareDataFolder(c.folder);
            ASSERT_TRUE(problem.has_value()) << c.name;
            EXPECT_EQ(problem->file, c.folder.string()) << c.name;
            EXPECT_EQ(problem->reason, FileReason(SystemRefusal{c.error})) << c.name;
        }
    }
    // The failed attempts must leave the existing files unchanged.
    EXPECT_EQ(Contents(dir, dir.path() / "locked"), lockedBefore);
    EXPECT_EQ(dir.Read("a-file"), "not a folder");
}

}  // namespace
}  // namespace nuboteru
