// Failures of the file system for tests: a directory that can't be written,
// and files that can't be read, also when the tests run as root.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

namespace nuboteru::test {

// For as long as this lives, a test run by root acts as the user "nobody",
// whom file permissions keep out as they keep out any user; other users
// stay who they are. Root reads, writes and deletes anything, which would
// leave the game's answers to those failures untested.
class AsNobody {
  public:
    AsNobody() {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            switched_ = ::seteuid(kNobody) == 0;
        }
    }
    ~AsNobody() {
        if (switched_ && ::seteuid(0) != 0) {
            std::abort();  // the tests after this one would run as the wrong user
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

  private:
    bool switched_ = false;
};

// A directory that may not be written for as long as this lives, by any
// user (see AsNobody).
class ReadOnlyDir {
  public:
    explicit ReadOnlyDir(std::filesystem::path dir) : dir_(std::move(dir)) {
        using std::filesystem::perms;
        std::filesystem::permissions(dir_, perms::owner_read | perms::owner_exec |
                                               perms::group_read | perms::group_exec |
                                               perms::others_read | perms::others_exec);
        asNobody_.emplace();
    }
    ~ReadOnlyDir() {
        asNobody_.reset();
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

  private:
    std::filesystem::path dir_;
    std::optional<AsNobody> asNobody_;
};

}  // namespace nuboteru::test
