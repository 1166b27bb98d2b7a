// Whether a file the game would run or hand to another program (its modules,
// its help) may have been put there or changed by someone else.
//
// A module is code that runs inside the game, and the help is opened by the
// user's viewer as if the user had chosen it; either one planted by another
// user of the machine would act with the player's rights. So, as OpenSSH
// does with a key, the game takes such a file only when nobody but the user
// and root could have written it: the file, and every folder the system
// passes through to reach it (up to "/", and through every link), belongs to
// the user or to root and may not be written by its group or by others.
//
// One kind of folder that others may write is allowed on the way: a folder
// with the sticky bit, such as /tmp. There nobody may rename or remove what
// another owns, so what lies in it is as safe as its own owner and mode,
// which are checked next. A game built below /tmp stays playable; a module
// that someone else put in /tmp does not load.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nuboteru {

// One place the system passes through on the way to the file, as lstat
// tells it (a link is a step of its own; its target comes after it).
struct PathStep {
    std::string path;
    uid_t owner = 0;
    mode_t mode = 0;  // st_mode: the kind of file and its permissions
};

// What is known of a file the game means to take.
struct TrustVerdict {
    enum Kind {
        kTrusted,  // nobody but the user and root could have written it
        kMissing,  // nothing is there (or a folder on the way can't be read)
        kRefused,  // someone else could have written it: `reason` says who or how
    };
    Kind kind = kMissing;
    std::string reason;  // for a developer, in English, naming the place at fault
};

// The verdict on the steps of one path, from "/" down to the file, the last
// step being the file itself; `user` is the user the game runs as. Pure: the
// facts come from the caller.
TrustVerdict JudgeSteps(const std::vector<PathStep>& steps, uid_t user);

// The steps of the absolute path `file` as the system walks them: each
// folder from "/", and each link with the steps of its target, without
// following anything that was not looked at first (lstat only). Stops at the
// first step that can't be looked at (`complete` is false then), or after
// 40 links.
struct PathWalk {
    std::vector<PathStep> steps;
    bool complete = false;
};
PathWalk WalkPath(const std::filesystem::path& file);

// JudgeSteps(WalkPath(file).steps, the effective user): kMissing when the
// walk does not reach a file, and for a path that is not absolute.
TrustVerdict JudgeFile(const std::filesystem::path& file);

}  // namespace nuboteru
