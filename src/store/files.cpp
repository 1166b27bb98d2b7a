#include "store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

// A name for the temporary file that no other writer of this process or of
// another one uses at the same moment, hidden and unlike any of the game's
// own file names.
std::string TemporaryName(std::string_view name) {
    static std::atomic<unsigned> counter{0};
    return "." + std::string(name) + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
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
        temporary = dir / TemporaryName(name);
        fdNumber = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && errno != EEXIST) {
            return ErrorFor(name, errno);
        }
    }
    if (fdNumber < 0) {
        return ErrorFor(name, EEXIST);
    }
    Descriptor fd(fdNumber);
    int error = WriteAll(fd.get(), bytes);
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
        canRead = false;
        fdNumber = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fdNumber < 0) {
        return ErrorFor(name, errno);
    }
    Descriptor fd(fdNumber);
    std::string text;
    struct stat info {};
    if (canRead && ::fstat(fd.get(), &info) == 0 && info.st_size > 0) {
        char last = '\n';
        if (::pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n') {
            text = last == '\r' ? "\n" : "\r\n";
        }
    }
    text.append(bytes);
    int error = WriteAll(fd.get(), text);
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    const int closeError = fd.Close();
    if (error == 0) {
        error = closeError;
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
