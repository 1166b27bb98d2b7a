#include "store/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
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

// A new file written whole and synced under a temporary name in dir, with
// the permissions of dir/name when that exists; or why not (0 when written).
struct Temporary {
    std::filesystem::path path;
    int error = 0;
};

Temporary WriteTemporary(const std::filesystem::path& dir, std::string_view name,
                         std::string_view bytes) {
    const std::filesystem::path target = dir / std::string(name);
    Temporary result;
    int fdNumber = -1;
    for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
        result.path = dir / TemporaryName();
        fdNumber = ::open(result.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && errno != EEXIST) {
            result.error = errno;
            return result;
        }
    }
    if (fdNumber < 0) {
        result.error = EEXIST;
        return result;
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
    if (error != 0) {
        ::unlink(result.path.c_str());
    }
    result.error = error;
    return result;
}

}  // namespace

std::optional<FileError> WriteFileWhole(const std::filesystem::path& dir, std::string_view name,
                                        std::string_view bytes) {
    if (!IsPlainName(name)) {
        return ErrorFor(name, EINVAL);
    }
    const std::filesystem::path target = dir / std::string(name);
    const Temporary temporary = WriteTemporary(dir, name, bytes);
    int error = temporary.error;
    if (error == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.path.c_str());
    }
    if (error != 0) {
        return ErrorFor(name, error);
    }
    SyncDirectory(dir);
    RemoveLeftoverTemporaries(dir);
    return std::nullopt;
}

namespace {

// The journal of a save of several files: one line per file, "temporary
// name TAB file name TAB size TAB check sum of the new bytes". Its name is
// not one of the temporaries', so the clean-up of left-overs never takes it.
constexpr std::string_view kJournalName = ".nuboteru-journal";

std::uint64_t CheckSum(std::string_view bytes) {
    std::uint64_t sum = 0xCBF29CE484222325ULL;  // FNV-1a
    for (const char c : bytes) {
        sum = (sum ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return sum;
}

std::string JournalEntry(const std::string& temporary, std::string_view name,
                         std::string_view bytes) {
    char sum[32];
    std::snprintf(sum, sizeof sum, "%zu\t%016llx", bytes.size(),
                  static_cast<unsigned long long>(CheckSum(bytes)));
    return temporary + "\t" + std::string(name) + "\t" + sum + "\n";
}

// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

void Tell(const SaveStepHook& hook, SaveStep step, std::string_view file) {
    if (hook) {
        hook(step, file);
    }
}

// Why dir/name may not be replaced, or 0: a folder (or anything else that is
// not a file) stands there, or the file may not be written.
int ReplaceableError(const std::filesystem::path& dir, std::string_view name) {
    const std::filesystem::path path = dir / std::string(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(info.st_mode)) {
        return EINVAL;
    }
    // As the user the game runs as (a program made setuid is judged by it).
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A line of the names of files: 「A」、「B」.
std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "「" : "、「") + name + "」";
    }
    return text;
}

}  // namespace

WholeFile ReadFileWhole(const std::filesystem::path& dir, std::string_view name) {
    WholeFile file;
    if (!IsPlainName(name)) {
        file.error = ErrorFor(name, EINVAL);
        return file;
    }
    const std::filesystem::path path = dir / std::string(name);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid()) {
        file.missing = errno == ENOENT;
        if (!file.missing) {
            file.error = ErrorFor(name, errno);
        }
        return file;
    }
    if (::fstat(fd.get(), &info) != 0) {
        file.error = ErrorFor(name, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.error = ErrorFor(name, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return file;
    }
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            file.error = ErrorFor(name, errno);
            file.bytes.clear();
            return file;
        }
        if (got == 0) {
            return file;
        }
        file.bytes.append(buffer, static_cast<size_t>(got));
    }
}

std::optional<FileError> ReplaceFilesTogether(const std::filesystem::path& dir,
                                              const std::vector<FileReplacement>& files,
                                              const SaveStepHook& hook) {
    for (const FileReplacement& file : files) {
        if (!IsPlainName(file.name) || file.name.find_first_of("\t\n") != std::string::npos) {
            return ErrorFor(file.name, EINVAL);
        }
        if (const int error = ReplaceableError(dir, file.name)) {
            return ErrorFor(file.name, error);
        }
    }
    // 1. Every new file whole beside the old ones.
    std::vector<std::filesystem::path> temporaries;
    const auto removeTemporaries = [&temporaries] {
        for (const std::filesystem::path& temporary : temporaries) {
            ::unlink(temporary.c_str());
        }
    };
    std::string journal;
    for (const FileReplacement& file : files) {
        const Temporary temporary = WriteTemporary(dir, file.name, file.newBytes);
        if (temporary.error != 0) {
            removeTemporaries();
            return ErrorFor(file.name, temporary.error);
        }
        temporaries.push_back(temporary.path);
        journal += JournalEntry(temporary.path.filename().string(), file.name, file.newBytes);
        Tell(hook, SaveStep::kWritten, file.name);
    }
    // 2. The journal, in place in one rename, locked for as long as this
    // save runs so that another copy's start-up leaves it alone.
    const std::filesystem::path journalPath = dir / std::string(kJournalName);
    const Temporary journalTemporary = WriteTemporary(dir, kJournalName, journal);
    Descriptor journalLock(journalTemporary.error == 0
                               ? ::open(journalTemporary.path.c_str(), O_RDONLY | O_CLOEXEC)
                               : -1);
    int error = journalTemporary.error;
    if (error == 0 && (!journalLock.valid() || ::flock(journalLock.get(), LOCK_EX) != 0)) {
        error = errno;
    }
    if (error == 0 && ::rename(journalTemporary.path.c_str(), journalPath.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(journalTemporary.path.c_str());
        removeTemporaries();
        return ErrorFor(files.front().name, error);
    }
    SyncDirectory(dir);
    Tell(hook, SaveStep::kJournalWritten, {});

    // 3. The files replaced one after the other.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path target = dir / files[i].name;
        if (::rename(temporaries[i].c_str(), target.c_str()) == 0) {
            Tell(hook, SaveStep::kReplaced, files[i].name);
            continue;
        }
        // Those already replaced go back to what they were.
        error = errno;
        std::vector<std::string> stillNew;
        for (std::size_t j = 0; j < i; ++j) {
            const bool putBack = files[j].oldBytes
                                     ? !WriteFileWhole(dir, files[j].name, *files[j].oldBytes)
                                     : ::unlink((dir / files[j].name).c_str()) == 0;
            if (!putBack) {
                stillNew.push_back(files[j].name);
            }
        }
        for (std::size_t j = i; j < files.size(); ++j) {
            ::unlink(temporaries[j].c_str());
        }
        ::unlink(journalPath.c_str());
        SyncDirectory(dir);
        FileError failure = ErrorFor(files[i].name, error);
        if (!stillNew.empty()) {
            failure.reason += "。" + Quoted(stillNew) + "だけが新しくなっています";
        }
        return failure;
    }
    SyncDirectory(dir);
    ::unlink(journalPath.c_str());
    SyncDirectory(dir);
    Tell(hook, SaveStep::kDone, {});
    RemoveLeftoverTemporaries(dir);
    return std::nullopt;
}

std::optional<InterruptedSave> FinishInterruptedSave(const std::filesystem::path& dir) {
    const std::filesystem::path journalPath = dir / std::string(kJournalName);
    Descriptor journal(::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!journal.valid()) {
        return std::nullopt;  // no save was interrupted (or none can be seen)
    }
    // A save running right now holds its journal locked.
    struct stat locked {};
    struct stat named {};
    if (::flock(journal.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(journal.get(), &locked) != 0 ||
        ::stat(journalPath.c_str(), &named) != 0 || locked.st_ino != named.st_ino ||
        locked.st_dev != named.st_dev) {
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadWhole(journalPath);
    struct Entry {
        std::string temporary;
        std::string name;
        std::string sizeAndSum;
    };
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (text && start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) {
            end = text->size();
        }
        const std::string line = text->substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        Entry entry{line.substr(0, first), line.substr(first + 1, second - first - 1),
                    line.substr(second + 1)};
        // Only names of the game's own kind are touched.
        if (IsTemporaryName(entry.temporary) && IsPlainName(entry.name)) {
            entries.push_back(std::move(entry));
        }
    }
    // Whatever still waits goes in place, as the save would have done.
    for (const Entry& entry : entries) {
        const std::filesystem::path temporary = dir / entry.temporary;
        struct stat info {};
        if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::rename(temporary.c_str(), (dir / entry.name).c_str());
        }
    }
    SyncDirectory(dir);
    InterruptedSave result;
    for (const Entry& entry : entries) {
        const std::optional<std::string> bytes = ReadWhole(dir / entry.name);
        char sum[32];
        std::snprintf(sum, sizeof sum, "%zu\t%016llx", bytes ? bytes->size() : 0,
                      static_cast<unsigned long long>(bytes ? CheckSum(*bytes) : 0));
        (bytes && entry.sizeAndSum == sum ? result.newFiles : result.oldFiles)
            .push_back(entry.name);
    }
    ::unlink(journalPath.c_str());
    SyncDirectory(dir);
    if (result.newFiles.empty() || result.oldFiles.empty()) {
        return std::nullopt;
    }
    return result;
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
