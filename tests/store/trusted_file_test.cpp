// Which modules and help files the game takes: the rule on the owner and
// mode of each step of the path, and the walk that gathers those facts from
// real files.
#include "store/trusted_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace nuboteru::test {
namespace {

namespace fs = std::filesystem;

// Owner ids for the table cases; kUser is the uid passed to JudgeSteps as the player, kStranger
// any other account.
constexpr uid_t kUser = 1000;
constexpr uid_t kRoot = 0;
constexpr uid_t kStranger = 1001;

// Each helper adds the file-type bits to the permission bits, as stat reports st_mode, so
// JudgeSteps can tell folders, files and links apart.
PathStep Dir(const char* path, uid_t owner, mode_t mode) {
    return {path, owner, S_IFDIR | mode};
}
PathStep File(const char* path, uid_t owner, mode_t mode) {
    return {path, owner, S_IFREG | mode};
}
// A link's permission bits are always 0777 on Linux, so only its owner can count against it.
PathStep Link(const char* path, uid_t owner) {
    return {path, owner, S_IFLNK | 0777};
}

TEST(TrustedFileTest, EveryStepBelongsToTheUserOrRootAndNobodyElseMayWriteIt) {
    const PathStep root = Dir("/", kRoot, 0755);
    const PathStep usr = Dir("/usr", kRoot, 0755);
    // 01777 sets the sticky bit, which lets a folder anyone may write still pass, as the /tmp
    // cases show.
    const PathStep tmp = Dir("/tmp", kRoot, 01777);
    const PathStep module = File("/usr/m.so", kRoot, 0644);
    struct Case {
        const char* name;
        std::vector<PathStep> steps;
        TrustVerdict::Kind kind;
        const char* reason;  // the start of the reason given
    };
    // Steps come in walk order, every folder from "/" then the file, and after a link the steps of
    // its target, again from "/". A step fails when neither the user nor root owns it, when group
    // or others may write it (sticky folders excepted), or when the last step is not a regular
    // file; no steps gives kMissing.
    const Case cases[] = {
        {"installed by root", {root, usr, module}, TrustVerdict::kTrusted, ""},
        {"the user's own build",
         {root, Dir("/home", kRoot, 0755), Dir("/home/u", kUser, 0700),
          File("/home/u/m.so", kUser, 0755)},
         TrustVerdict::kTrusted,
         ""},
        {"below /tmp, the user's own folder",
         {root, tmp, Dir("/tmp/b", kUser, 0755), File("/tmp/b/m.so", kUser, 0644)},
         TrustVerdict::kTrusted,
         ""},
        {"planted in /tmp by another user",
         {root, tmp, Dir("/tmp/lib", kStranger, 0755), File("/tmp/lib/m.so", kStranger, 0644)},
         TrustVerdict::kRefused,
         "/tmp/lib belongs to uid 1001"},
        {"the user's file in a stranger's folder",
         {root, tmp, Dir("/tmp/lib", kStranger, 0755), File("/tmp/lib/m.so", kUser, 0644)},
         TrustVerdict::kRefused,
         "/tmp/lib belongs to uid 1001"},
        {"a stranger's file in the user's folder",
         {root, usr, File("/usr/m.so", kStranger, 0644)},
         TrustVerdict::kRefused,
         "/usr/m.so belongs to uid 1001"},
        {"a folder anyone may write, without the sticky bit",
         {root, Dir("/srv", kRoot, 0777), File("/srv/m.so", kRoot, 0644)},
         TrustVerdict::kRefused,
         "/srv may be written by others (mode 0777)"},
        {"a folder its group may write",
         {root, Dir("/srv", kUser, 0775), File("/srv/m.so", kUser, 0644)},
         TrustVerdict::kRefused,
         "/srv may be written by others (mode 0775)"},
        {"a file anyone may write",
         {root, usr, File("/usr/m.so", kRoot, 0666)},
         TrustVerdict::kRefused,
         "/usr/m.so may be written by others (mode 0666)"},
        {"a file its group may write",
         {root, usr, File("/usr/m.so", kUser, 0664)},
         TrustVerdict::kRefused,
         "/usr/m.so may be written by others (mode 0664)"},
        {"a file anyone may write, even in /tmp",
         {root, tmp, File("/tmp/m.so", kUser, 0646)},
         TrustVerdict::kRefused,
         "/tmp/m.so may be written by others (mode 0646)"},
        {"a root that others may write",
         {Dir("/", kRoot, 0777), usr, module},
         TrustVerdict::kRefused,
         "/ may be written by others"},
        {"a link the user made, to a file of root's",
         {root, Dir("/home/u", kUser, 0755), Link("/home/u/m.so", kUser), root, usr, module},
         TrustVerdict::kTrusted,
         ""},
        {"a stranger's link",
         {root, tmp, Link("/tmp/m.so", kStranger), root, usr, module},
         TrustVerdict::kRefused,
         "/tmp/m.so belongs to uid 1001"},
        {"a link to a file in a folder anyone may write",
         {root, usr, Link("/usr/m.so", kRoot), root, Dir("/srv", kRoot, 0777),
          File("/srv/m.so", kRoot, 0644)},
         TrustVerdict::kRefused,
         "/srv may be written by others"},
        {"a folder where the file should be",
         {root, usr, Dir("/usr/m.so", kRoot, 0755)},
         TrustVerdict::kRefused,
         "/usr/m.so is not a regular file"},
        {"a FIFO where the file should be",
         {root, usr, {"/usr/m.so", kRoot, S_IFIFO | 0644}},
         TrustVerdict::kRefused,
         "/usr/m.so is not a regular file"},
        {"nothing looked at", {}, TrustVerdict::kMissing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases judge as kUser, so a folder kUser owns, like /home/u, passes while kStranger's
        // does not.
        const TrustVerdict verdict = JudgeSteps(c.steps, kUser);
        EXPECT_EQ(verdict.kind, c.kind);
        // rfind at position 0 is a prefix test: the empty reasons of trusted cases match anything,
        // and reasons cut before the mode leave it unchecked.
        EXPECT_EQ(verdict.reason.rfind(c.reason, 0), 0u) << verdict.reason;
    }
    // Root's files are as good as the user's own, and root's own.
    EXPECT_EQ(JudgeSteps({root, usr, module}, kRoot).kind, TrustVerdict::kTrusted);
}

// The walk on real files: each folder from "/", each link and then its
// target, so that a link can't lead the check past a folder others may
// write.
TEST(TrustedFileTest, RealFilesAreJudgedThroughEveryFolderAndLink) {
    // TempDir's own ancestors must pass the same rule, for example /tmp with its sticky bit, or
    // the trusted cases below would fail.
    TempDir dir;
    const fs::path safe = dir.path() / "safe";
    const fs::path open = dir.path() / "open";
    fs::create_directories(safe);
    fs::create_directories(open);
    // Modes are set after creation so that the umask does not decide them.
    fs::permissions(safe, fs::perms(0755));
    fs::permissions(open, fs::perms(0777));  // anyone may write, no sticky bit
    dir.Write("safe/m.so", "x");
    dir.Write("open/m.so", "x");
    fs::permissions(safe / "m.so", fs::perms(0644));
    fs::permissions(open / "m.so", fs::perms(0644));
    // Group and others may write this file, though its folder is safe.
    dir.Write("safe/writable.so", "x");
    fs::permissions(safe / "writable.so", fs::perms(0666));
    // An absolute link from the safe folder into the open one: the link passes, its target's
    // folder does not.
    fs::create_symlink(open / "m.so", safe / "to-open.so");
    // A relative target, resolved from the link's own folder, so the walk goes through safe, ..,
    // safe again.
    fs::create_symlink("../safe/m.so", safe / "to-safe.so");
    // A link to itself, which can never reach a file.
    fs::create_symlink("loop.so", safe / "loop.so");
    struct Case {
        fs::path file;
        TrustVerdict::Kind kind;
        std::string reason;
    };
    // Paths that can't be walked to a regular file, a name below a file, a loop, or a relative
    // path, give kMissing with any reason, not kRefused.
    const Case cases[] = {
        {safe / "m.so", TrustVerdict::kTrusted, ""},
        {safe / ".." / "safe" / "m.so", TrustVerdict::kTrusted, ""},
        {safe / "to-safe.so", TrustVerdict::kTrusted, ""},
        {open / "m.so", TrustVerdict::kRefused, open.string() + " may be written by others"},
        {safe / "writable.so", TrustVerdict::kRefused,
         (safe / "writable.so").string() + " may be written by others"},
        {safe / "to-open.so", TrustVerdict::kRefused, open.string() + " may be written by others"},
        {safe / "missing.so", TrustVerdict::kMissing, ""},
        {safe / "m.so" / "x", TrustVerdict::kMissing, ""},
        {safe / "loop.so", TrustVerdict::kMissing, ""},
        {"relative/m.so", TrustVerdict::kMissing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // JudgeFile judges the real files at the path, unlike JudgeSteps above.
        const TrustVerdict verdict = JudgeFile(c.file);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.reason.rfind(c.reason, 0), 0u) << verdict.reason;
    }
    // The steps of a link: its own, then its target's from "/".
    const PathWalk walk = WalkPath(safe / "to-open.so");
    // Stops the test if the walk failed, before front and back read steps that may be missing.
    ASSERT_TRUE(walk.complete);
    // The walk begins at "/" and ends at the link's target, not the link.
    EXPECT_EQ(walk.steps.front().path, "/");
    EXPECT_EQ(walk.steps.back().path, (open / "m.so").string());
    // The link appears somewhere between those ends, recorded with its own mode rather than its
    // target's.
    const auto link = std::find_if(walk.steps.begin(), walk.steps.end(), [&](const PathStep& s) {
        return s.path == (safe / "to-open.so").string();
    });
    ASSERT_NE(link, walk.steps.end());
    EXPECT_TRUE(S_ISLNK(link->mode));
}

}  // namespace
}  // namespace nuboteru::test
