// A directory that may not be written for as long as this lives. Root
// writes into any directory, so a test run by root also gives up that right
// meanwhile: its effective user becomes "nobody", who is then kept out by
// the permissions as any user is.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace nuboteru::test {

class ReadOnlyDir {
  public:
    explicit ReadOnlyDir(std::filesystem::path dir) : dir_(std::move(dir)) {
        using std::filesystem::perms;
        std::filesystem::permissions(dir_, perms::owner_read | perms::owner_exec |
                                               perms::group_read | perms::group_exec |
                                               perms::others_read | perms::others_exec);
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            asUser_ = ::seteuid(kNobody) == 0;
        }
    }
    ~ReadOnlyDir() {
        if (asUser_ && ::seteuid(0) != 0) {
            std::abort();  // the tests after this one would run as the wrong user
        }
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

  private:
    std::filesystem::path dir_;
    bool asUser_ = false;
};

}  // namespace nuboteru::test
