/*
 * Works out whether a file could have been written by anyone other than the user or root. WalkPath
 * looks at each place on the way to the file with lstat, starting from "/". When it meets a link,
 * it puts the target's parts in front of the parts still to walk. JudgeSteps then checks the
 * recorded steps in order and returns at the first one that fails. JudgeFile joins the two, using
 * the effective user, and turns a walk that did not reach the end into kMissing.
 */
#include "store/trusted_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>

namespace nuboteru {

namespace {

// The system gives up on a path after as many links (ELOOP).
constexpr int kMostLinks = 40;

// Either bit refuses the file itself, or a folder without the sticky bit.
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

std::string Octal(mode_t mode) {
    char text[16];
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type, so a regular file of mode 0100666 is shown as "0666".
    std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

TrustVerdict JudgeSteps(const std::vector<PathStep>& steps, uid_t user) {
    if (steps.empty()) {
        return {TrustVerdict::kMissing, {}};
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PathStep& step = steps[i];
        const bool last = i + 1 == steps.size();
        // Checked before the link test below, so a link owned by another user is refused even
        // though its permissions are skipped.
        if (step.owner != 0 && step.owner != user) {
            return {TrustVerdict::kRefused, step.path + " belongs to uid " +
                                                std::to_string(step.owner) +
                                                ", neither root nor this user"};
        }
        if (S_ISLNK(step.mode)) {
            continue;  // a link's own permissions mean nothing; its folder is checked
        }
        if (last) {
            if (!S_ISREG(step.mode)) {
                return {TrustVerdict::kRefused, step.path + " is not a regular file"};
            }
            if ((step.mode & kOthersWrite) != 0) {
                return {TrustVerdict::kRefused,
                        step.path + " may be written by others (mode " + Octal(step.mode) + ")"};
            }
        } else if (!S_ISDIR(step.mode)) {
            // A non-folder in the middle of the path means the system could not reach the file
            // through it, so the result is kMissing rather than kRefused.
            return {TrustVerdict::kMissing, {}};  // the walk can't pass through it
        } else if ((step.mode & kOthersWrite) != 0 && (step.mode & S_ISVTX) == 0) {
            return {TrustVerdict::kRefused,
                    step.path + " may be written by others (mode " + Octal(step.mode) + ")"};
        }
    }
    return {TrustVerdict::kTrusted, {}};
}

PathWalk WalkPath(const std::filesystem::path& file) {
    PathWalk walk;
    // A relative path leaves the walk empty and incomplete, which JudgeFile reports as kMissing.
    if (!file.is_absolute()) {
        return walk;
    }
    const auto look = [&walk](const std::string& path) {
        struct stat facts {};
        if (lstat(path.c_str(), &facts) != 0) {
            return false;
        }
        walk.steps.push_back({path, facts.st_uid, facts.st_mode});
        return true;
    };
    if (!look("/")) {
        return walk;
    }
    std::deque<std::string> rest;
    for (const std::filesystem::path& part : file.relative_path()) {
        rest.push_back(part.string());
    }
    // `at` holds no link: every step to it has been looked at and resolved,
    // so its parent is the one the system would take for "..".
    std::filesystem::path at("/");
    int links = 0;
    while (!rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        // An empty part comes from a trailing slash.
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // The parent is taken from the resolved `at` without another lstat; the parent of "/"
            // is "/" itself.
            at = at.parent_path();
            continue;
        }
        const std::filesystem::path next = at / part;
        if (!look(next.string())) {
            return walk;
        }
        if (!S_ISLNK(walk.steps.back().mode)) {
            at = next;
            continue;
        }
        // Reaching the 41st link stops the walk, leaving it incomplete.
        if (++links > kMostLinks) {
            return walk;
        }
        std::string target(4096, '\0');
        const ssize_t length = readlink(next.c_str(), target.data(), target.size());
        // A length that fills the whole buffer may mean the target was cut off, so it is treated
        // as a failure, as is an empty target.
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return walk;
        }
        target.resize(static_cast<std::size_t>(length));
        const std::filesystem::path to(target);
        std::deque<std::string> parts;
        for (const std::filesystem::path& p : to.relative_path()) {
            parts.push_back(p.string());
        }
        // For a/ln/b where ln points to x/y, the remaining parts become x/y/b. Because `at` still
        // names ln's folder, a relative target is resolved from that folder.
        rest.insert(rest.begin(), parts.begin(), parts.end());
        if (to.is_absolute()) {
            at = "/";
        }
    }
    walk.complete = true;
    return walk;
}

TrustVerdict JudgeFile(const std::filesystem::path& file) {
    const PathWalk walk = WalkPath(file);
    if (!walk.complete) {
        return {TrustVerdict::kMissing, {}};
    }
    return JudgeSteps(walk.steps, geteuid());
}

}  // namespace nuboteru
