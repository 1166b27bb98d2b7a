#include "match/session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace nuboteru {

namespace {

// What can tell one state of a file from another: what it is, whose, its
// permissions, its size and its times (a chmod changes the status time).
std::string StateOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "none " + std::to_string(errno);
    }
    char state[256];
    std::snprintf(state, sizeof state, "%llu %llu %o %u %u %lld %lld.%09ld %lld.%09ld",
                  static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino), static_cast<unsigned>(info.st_mode),
                  static_cast<unsigned>(info.st_uid), static_cast<unsigned>(info.st_gid),
                  static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                  info.st_mtim.tv_nsec, static_cast<long long>(info.st_ctim.tv_sec),
                  info.st_ctim.tv_nsec);
    return state;
}

}  // namespace

bool FileWarnings::IsNews(const std::filesystem::path& dir, const FileError& error) {
    Shown state{error, StateOf(dir / error.file)};
    auto [it, inserted] = shown_.try_emplace(error.file, state);
    if (inserted) {
        return true;
    }
    if (it->second == state) {
        return false;
    }
    it->second = std::move(state);
    return true;
}

}  // namespace nuboteru
