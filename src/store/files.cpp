#include "store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>

namespace nuboteru {

namespace {

FileError ErrorFor(std::string_view name, int error) {
    return ErrorFromErrno(std::filesystem::path(std::string(name)), error);
}

// A name that would address another directory cannot be one of the game's
// files, which all live in the directory given.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failure of the close (a full disk may show only
    // there) can be reported; returns 0 or an errno value.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Writes all bytes; returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// The game's temporary files: hidden, short whatever the name of the file
// they replace (a record's name may take nearly all of the 255 bytes a name
// may have), and unlike any of the game's own file names. The six letters
// and digits are drawn anew until the name is free (O_EXCL), as mkstemp does;
// unlike mkstemp, the file is created with the mode a new file gets.
constexpr std::string_view kTemporaryPrefix = ".nuboteru-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::string TemporaryName() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t bits = Mix(
        static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        Mix(counter.fetch_add(1) + 1));
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
        name += kNameLetters[bits % kNameLetters.size()];
        bits /= kNameLetters.size();
    }
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryLetters &&
           name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of(kNameLetters, kTemporaryPrefix.size()) == std::string_view::npos;
}

// A writer killed between creating its temporary file and the rename leaves
// the file behind. Only files of the game's own pattern that have not changed
// for a while are taken away: a younger one may belong to another copy of
// the game writing in this folder right now.
void RemoveLeftoverTemporaries(const std::filesystem::path& dir) {
    constexpr auto kLeftAlone = std::chrono::minutes(1);
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = std::filesystem::directory_iterator(dir, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (IsTemporaryName(name) && it->is_regular_file(ignored) && !it->is_symlink(ignored) &&
            now - it->last_write_time(ignored) > kLeftAlone) {
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

void SyncDirectory(const std::filesystem::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());  // best effort: the file itself is complete already
    }
}

}  // namespace

std::optional<FileError> WriteFileWhole(const std::filesystem::path& dir, std::string_view name,
                                        std::string_view bytes) {
    if (!IsPlainName(name)) {
        return ErrorFor(name, EINVAL);
    }
    const std::filesystem::path target = dir / std::string(name);
    std::filesystem::path temporary;
    int fdNumber = -1;
    for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
        temporary = dir / TemporaryName();
        fdNumber = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && errno != EEXIST) {
            return ErrorFor(name, errno);
        }
    }
    if (fdNumber < 0) {
        return ErrorFor(name, EEXIST);
    }
    Descriptor fd(fdNumber);
    int error = 0;
    // The new file keeps the old one's permissions: a file the user made
    // private (or shared) stays so after the game rewrites it.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = WriteAll(fd.get(), bytes);
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    const int closeError = fd.Close();
    if (error == 0) {
        error = closeError;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return ErrorFor(name, error);
    }
    SyncDirectory(dir);
    RemoveLeftoverTemporaries(dir);
    return std::nullopt;
}

std::optional<FileError> AppendToFile(const std::filesystem::path& dir, std::string_view name,
                                      std::string_view bytes) {
    if (!IsPlainName(name)) {
        return ErrorFor(name, EINVAL);
    }
    const std::filesystem::path path = dir / std::string(name);
    bool canRead = true;
    int fdNumber = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fdNumber < 0 && errno == EACCES) {
        // A file we may append to but not read: its last line stays as it is.
        // When that fails too, the first reason is the one that counts (in a
        // folder we may not write, "permission denied", not "no such file").
        const int firstError = errno;
        canRead = false;
        fdNumber = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fdNumber < 0) {
            return ErrorFor(name, firstError);
        }
    }
    if (fdNumber < 0) {
        return ErrorFor(name, errno);
    }
    Descriptor fd(fdNumber);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return ErrorFor(name, errno);
    }
    const off_t oldSize = info.st_size;
    std::string text;
    if (canRead && oldSize > 0) {
        char last = '\n';
        if (::pread(fd.get(), &last, 1, oldSize - 1) == 1 && last != '\n') {
            text = last == '\r' ? "\n" : "\r\n";
        }
    }
    text.append(bytes);
    int error = WriteAll(fd.get(), text);
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    // A failed append (a full disk) must not leave half a line, which the
    // next start would read as the names: the file goes back to its old end.
    // (Should cutting fail too, the error is reported all the same.)
    if (error != 0 && ::ftruncate(fd.get(), oldSize) != 0) {
        // nothing more to try
    }
    const int closeError = fd.Close();
    if (error == 0 && closeError != 0) {
        error = closeError;
        if (::truncate(path.c_str(), oldSize) != 0) {
            // nothing more to try
        }
    }
    if (error != 0) {
        return ErrorFor(name, error);
    }
    return std::nullopt;
}

std::optional<FileError> DeleteFile(const std::filesystem::path& dir, std::string_view name) {
    if (!IsPlainName(name)) {
        return ErrorFor(name, EINVAL);
    }
    const std::filesystem::path path = dir / std::string(name);
    if (::unlink(path.c_str()) != 0) {
        return ErrorFor(name, errno);
    }
    return std::nullopt;
}

}  // namespace nuboteru
