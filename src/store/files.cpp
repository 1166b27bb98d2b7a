#include "store/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "store/descriptor.h"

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

// Reads what is left of the file into `bytes`, after what they hold;
// returns 0 or an errno value.
int ReadAll(int fd, std::string& bytes) {
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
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

// Where a file of the game really is: the folder and name of the file that
// dir/name names, through any links; or why that can't be told (0 when it
// can).
struct Target {
    std::filesystem::path folder;
    std::string name;
    int error = 0;

    std::filesystem::path path() const { return folder / name; }
};

Target ResolveLinks(const std::filesystem::path& dir, std::string_view name) {
    constexpr int kMostLinks = 40;  // as the kernel follows, before ELOOP
    std::filesystem::path path = dir / std::string(name);
    Target target;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
                return target;
            }
            break;  // nothing there yet: the file will be made where the path points
        }
        if (!S_ISLNK(info.st_mode)) {
            break;
        }
        if (links == kMostLinks) {
            target.error = ELOOP;
            return target;
        }
        char text[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), text, sizeof text);
        if (size < 0 || static_cast<std::size_t>(size) == sizeof text) {
            target.error = size < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        const std::filesystem::path linked(std::string(text, static_cast<std::size_t>(size)));
        path = linked.is_absolute() ? linked : path.parent_path() / linked;
    }
    target.folder = path.parent_path();
    target.name = path.filename().string();
    // A link to "folder/", "." or "..": a folder, not a file.
    if (!IsPlainName(target.name)) {
        target.error = EISDIR;
    }
    return target;
}

// Why the file a target names may not be replaced by a regular file of the
// game, or 0: a folder, a named pipe or a device stands there.
int KindError(const Target& target) {
    struct stat info {};
    if (::lstat(target.path().c_str(), &info) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    return S_ISREG(info.st_mode) ? 0 : kNotAFile;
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
    const Target target = ResolveLinks(dir, name);
    int error = target.error != 0 ? target.error : KindError(target);
    if (error != 0) {
        return ErrorFor(name, error);
    }
    const Temporary temporary = WriteTemporary(target.folder, target.name, bytes);
    error = temporary.error;
    if (error == 0 && ::rename(temporary.path.c_str(), target.path().c_str()) != 0) {
        error = errno;
        ::unlink(temporary.path.c_str());
    }
    if (error != 0) {
        return ErrorFor(name, error);
    }
    SyncDirectory(target.folder);
    RemoveLeftoverTemporaries(target.folder);
    return std::nullopt;
}

std::optional<FileError> AppendLines(const std::filesystem::path& dir, std::string_view name,
                                     const std::vector<std::string>& lines) {
    if (!IsPlainName(name)) {
        return ErrorFor(name, EINVAL);
    }
    // open() follows links by itself, and O_CREAT through a dangling link
    // makes the file it names: the rule of the links above.
    int error = 0;
    Descriptor fd(OpenRegularFile(dir / std::string(name), O_RDWR | O_APPEND | O_CREAT, &error));
    if (!fd.valid()) {
        return ErrorFor(name, error);
    }
    while (::flock(fd.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return ErrorFor(name, errno);
        }
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return ErrorFor(name, errno);
    }
    off_t kept = info.st_size;  // what a failed write cuts the file back to
    std::string text;
    char last = '\n';
    if (kept > 0 && ::pread(fd.get(), &last, 1, kept - 1) != 1) {
        return ErrorFor(name, errno != 0 ? errno : EIO);
    }
    if (last != '\n') {
        text = "\n";  // a line cut short stays a line of its own
    }
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
        error = WriteAll(fd.get(), text);
        if (error != 0) {
            // What went in of this line goes again, so the next line starts
            // on a line of its own. Should even that fail, the cut line
            // stays, and the reader skips it.
            const int cutBack = ::ftruncate(fd.get(), kept);
            static_cast<void>(cutBack);
            return ErrorFor(name, error);
        }
        kept += static_cast<off_t>(text.size());
        text.clear();
    }
    if (const int closeError = fd.Close(); closeError != 0) {
        return ErrorFor(name, closeError);
    }
    return std::nullopt;
}

FolderLock::FolderLock(const std::filesystem::path& dir, std::string_view name, LockWait wait) {
    int error = 0;
    // Read-only is enough for flock, and lets a lock file made by another
    // user of a shared folder be used. O_NOFOLLOW: a link there is refused.
    fd_ = OpenRegularFile(dir / name, O_RDONLY | O_CREAT | O_NOFOLLOW, &error);
    if (fd_ < 0) {
        taken_ = error == EACCES || error == EROFS || error == EPERM;
        if (!taken_) {
            error_ = ErrorFor(name, error);
        }
        return;
    }
    const int operation = wait == LockWait::kWait ? LOCK_EX : LOCK_EX | LOCK_NB;
    while (::flock(fd_, operation) != 0) {
        if (errno == EWOULDBLOCK && wait == LockWait::kTry) {
            ::close(std::exchange(fd_, -1));  // another copy's
            return;
        }
        if (errno != EINTR) {
            error_ = ErrorFor(name, errno);
            return;
        }
    }
    taken_ = true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // and with it the lock
    }
}

namespace {

// The journal of a save of several files: one line per file, "temporary
// name TAB file name TAB size TAB check sum of the new bytes". The
// temporary lies in the folder of the file the name leads to (see the
// links, above), which is found again when the journal is finished. Each
// save's journal is this name, "-" and six letters or digits; an older game
// wrote the name alone. Neither is one of the temporaries' names, so the
// clean-up of left-overs never takes a journal.
constexpr std::string_view kJournalName = ".nuboteru-journal";

std::string NewJournalName() {
    return std::string(kJournalName) + "-" +
           TemporaryName().substr(kTemporaryPrefix.size(), kTemporaryLetters);
}

bool IsJournalName(std::string_view name) {
    if (name == kJournalName) {
        return true;
    }
    return name.size() == kJournalName.size() + 1 + kTemporaryLetters &&
           name.starts_with(kJournalName) && name[kJournalName.size()] == '-' &&
           name.find_first_not_of(kNameLetters, kJournalName.size() + 1) == std::string_view::npos;
}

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

// The whole of a regular file (flags may add O_NOFOLLOW), or nothing when
// it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, int flags = 0) {
    int error = 0;
    Descriptor fd(OpenRegularFile(path, O_RDONLY | flags, &error));
    if (!fd.valid()) {
        return std::nullopt;
    }
    std::string bytes;
    if (ReadAll(fd.get(), bytes) != 0) {
        return std::nullopt;
    }
    return bytes;
}

void Tell(const SaveStepHook& hook, SaveStep step, std::string_view file) {
    if (hook) {
        hook(step, file);
    }
}

// Why the file of a target may not be replaced, or 0: a folder (or anything
// else that is not a file) stands there, or the file may not be written.
int ReplaceableError(const Target& target) {
    if (target.error != 0) {
        return target.error;
    }
    if (const int error = KindError(target)) {
        return error;
    }
    // As the user the game runs as (a program made setuid is judged by it).
    const int access = ::faccessat(AT_FDCWD, target.path().c_str(), W_OK, AT_EACCESS);
    return access == 0 || errno == ENOENT ? 0 : errno;
}

// Each file's target, its links followed once: the save then works on what
// it found. Or why one of the files may not be replaced.
std::optional<FileError> FindTargets(const std::filesystem::path& dir,
                                     const std::vector<FileReplacement>& files,
                                     std::vector<Target>& targets) {
    for (const FileReplacement& file : files) {
        if (!IsPlainName(file.name) || file.name.find_first_of("\t\n") != std::string::npos) {
            return ErrorFor(file.name, EINVAL);
        }
        targets.push_back(ResolveLinks(dir, file.name));
        if (const int error = ReplaceableError(targets.back())) {
            return ErrorFor(file.name, error);
        }
    }
    return std::nullopt;
}

void RemoveAll(const std::vector<std::filesystem::path>& paths) {
    for (const std::filesystem::path& path : paths) {
        ::unlink(path.c_str());
    }
}

// The new files of a save, each whole beside the old one it replaces, and
// the journal's lines that name them.
struct NewFiles {
    std::vector<std::filesystem::path> temporaries;
    std::string journal;
};

// Writes the new files; when one can't be written, those written are
// removed and the error returned.
std::optional<FileError> WriteNewFiles(const std::vector<Target>& targets,
                                       const std::vector<FileReplacement>& files,
                                       const SaveStepHook& hook, NewFiles& written) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Temporary temporary =
            WriteTemporary(targets[i].folder, targets[i].name, files[i].newBytes);
        if (temporary.error != 0) {
            RemoveAll(written.temporaries);
            return ErrorFor(files[i].name, temporary.error);
        }
        written.temporaries.push_back(temporary.path);
        written.journal +=
            JournalEntry(temporary.path.filename().string(), files[i].name, files[i].newBytes);
        Tell(hook, SaveStep::kWritten, files[i].name);
    }
    return std::nullopt;
}

// Replaces the files one after the other by their new ones. When one can't
// be, those already replaced go back to what they were and the new files
// left are removed; the failure says which files could not be put back.
std::optional<FileError> ReplaceInTurn(const std::filesystem::path& dir,
                                       const std::vector<FileReplacement>& files,
                                       const std::vector<Target>& targets,
                                       const std::vector<std::filesystem::path>& temporaries,
                                       const SaveStepHook& hook) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].c_str(), targets[i].path().c_str()) == 0) {
            Tell(hook, SaveStep::kReplaced, files[i].name);
            continue;
        }
        const int error = errno;
        std::vector<std::string> stillNew;
        for (std::size_t j = 0; j < i; ++j) {
            const bool putBack = files[j].oldBytes
                                     ? !WriteFileWhole(dir, files[j].name, *files[j].oldBytes)
                                     : ::unlink(targets[j].path().c_str()) == 0;
            if (!putBack) {
                stillNew.push_back(files[j].name);
            }
        }
        for (std::size_t j = i; j < files.size(); ++j) {
            ::unlink(temporaries[j].c_str());
        }
        FileError failure = ErrorFor(files[i].name, error);
        failure.stillNew = std::move(stillNew);
        return failure;
    }
    return std::nullopt;
}

}  // namespace

WholeFile ReadFileWhole(const std::filesystem::path& dir, std::string_view name) {
    WholeFile file;
    if (!IsPlainName(name)) {
        file.error = ErrorFor(name, EINVAL);
        return file;
    }
    int error = 0;
    Descriptor fd(OpenRegularFile(dir / std::string(name), O_RDONLY, &error));
    if (!fd.valid()) {
        file.missing = error == ENOENT;
        if (!file.missing) {
            file.error = ErrorFor(name, error);
        }
        return file;
    }
    if (const int readError = ReadAll(fd.get(), file.bytes)) {
        file.error = ErrorFor(name, readError);
        file.bytes.clear();
    }
    return file;
}

std::optional<FileError> ReplaceFilesTogether(const std::filesystem::path& dir,
                                              const std::vector<FileReplacement>& files,
                                              const SaveStepHook& hook) {
    std::vector<Target> targets;
    if (std::optional<FileError> error = FindTargets(dir, files, targets)) {
        return error;
    }
    std::set<std::filesystem::path> folders{dir};
    for (const Target& target : targets) {
        folders.insert(target.folder);
    }
    const auto syncFolders = [&folders] {
        for (const std::filesystem::path& folder : folders) {
            SyncDirectory(folder);
        }
    };
    // 1. Every new file whole beside the old one it replaces.
    NewFiles written;
    if (std::optional<FileError> error = WriteNewFiles(targets, files, hook, written)) {
        return error;
    }
    // 2. The journal, in place in one rename under a name of its own, locked
    // for as long as this save runs so that an older copy's start-up leaves
    // it alone.
    const std::filesystem::path journalPath = dir / NewJournalName();
    const Temporary journalTemporary = WriteTemporary(dir, kJournalName, written.journal);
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
        RemoveAll(written.temporaries);
        return ErrorFor(files.front().name, error);
    }
    SyncDirectory(dir);
    Tell(hook, SaveStep::kJournalWritten, {});

    // 3. The files replaced one after the other.
    if (std::optional<FileError> failure =
            ReplaceInTurn(dir, files, targets, written.temporaries, hook)) {
        ::unlink(journalPath.c_str());
        syncFolders();
        return failure;
    }
    syncFolders();
    ::unlink(journalPath.c_str());
    SyncDirectory(dir);
    Tell(hook, SaveStep::kDone, {});
    for (const std::filesystem::path& folder : folders) {
        RemoveLeftoverTemporaries(folder);
    }
    return std::nullopt;
}

namespace {

// A file a journal names: its temporary, its name, the size and check sum of
// its new bytes, and where the name leads.
struct JournalLine {
    std::string temporary;
    std::string name;
    std::string sizeAndSum;
    Target target;
};

// The files of a journal's text that are of the game's own kind and whose
// place can be told; other lines are passed over.
std::vector<JournalLine> ReadJournal(const std::filesystem::path& dir, std::string_view text) {
    std::vector<JournalLine> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        JournalLine entry{line.substr(0, first),
                          line.substr(first + 1, second - first - 1),
                          line.substr(second + 1),
                          {}};
        // Only names of the game's own kind are touched; a file's temporary
        // lies where its name leads, as when it was saved.
        if (IsTemporaryName(entry.temporary) && IsPlainName(entry.name)) {
            entry.target = ResolveLinks(dir, entry.name);
            if (entry.target.error == 0) {
                entries.push_back(std::move(entry));
            }
        }
    }
    return entries;
}

// True unless `journal`, open at `journalPath`, is ours to finish: a save
// running right now holds its journal locked.
bool HeldByASave(const Descriptor& journal, const std::filesystem::path& journalPath) {
    struct stat locked {};
    struct stat named {};
    return ::flock(journal.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(journal.get(), &locked) != 0 ||
           ::lstat(journalPath.c_str(), &named) != 0 || locked.st_ino != named.st_ino ||
           locked.st_dev != named.st_dev;
}

// Which of the journal's files now hold their new bytes, and which not.
InterruptedSave SortOut(const std::vector<JournalLine>& entries) {
    InterruptedSave outcome;
    for (const JournalLine& entry : entries) {
        const std::optional<std::string> bytes = ReadWhole(entry.target.path());
        char sum[32];
        std::snprintf(sum, sizeof sum, "%zu\t%016llx", bytes ? bytes->size() : 0,
                      static_cast<unsigned long long>(bytes ? CheckSum(*bytes) : 0));
        (bytes && entry.sizeAndSum == sum ? outcome.newFiles : outcome.oldFiles)
            .push_back(entry.name);
    }
    return outcome;
}

// Finishes the save of one journal of dir (see FinishInterruptedSave); adds
// to `result` the files of a save that could only be finished in part.
void FinishJournal(const std::filesystem::path& dir, const std::string& journalName,
                   InterruptedSave& result) {
    const std::filesystem::path journalPath = dir / journalName;
    int openError = 0;
    Descriptor journal(OpenRegularFile(journalPath, O_RDONLY | O_NOFOLLOW, &openError));
    if (!journal.valid()) {
        return;  // gone meanwhile, or something not a journal
    }
    if (HeldByASave(journal, journalPath)) {
        return;
    }
    const std::optional<std::string> text = ReadWhole(journalPath, O_NOFOLLOW);
    const std::vector<JournalLine> entries =
        text ? ReadJournal(dir, *text) : std::vector<JournalLine>{};
    // Whatever still waits goes in place, as the save would have done.
    for (const JournalLine& entry : entries) {
        const std::filesystem::path temporary = entry.target.folder / entry.temporary;
        struct stat info {};
        if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            KindError(entry.target) == 0) {
            ::rename(temporary.c_str(), entry.target.path().c_str());
            SyncDirectory(entry.target.folder);
        }
    }
    const InterruptedSave outcome = SortOut(entries);
    ::unlink(journalPath.c_str());
    SyncDirectory(dir);
    if (!outcome.newFiles.empty() && !outcome.oldFiles.empty()) {
        result.newFiles.insert(result.newFiles.end(), outcome.newFiles.begin(),
                               outcome.newFiles.end());
        result.oldFiles.insert(result.oldFiles.end(), outcome.oldFiles.begin(),
                               outcome.oldFiles.end());
    }
}

}  // namespace

std::optional<InterruptedSave> FinishInterruptedSave(const std::filesystem::path& dir) {
    // The journals, oldest first: of two saves that both named a file, the
    // later one's bytes are the ones to keep.
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> journals;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(dir, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code ignored;
        if (IsJournalName(name) && it->is_regular_file(ignored) && !it->is_symlink(ignored)) {
            journals.emplace_back(it->last_write_time(ignored), std::move(name));
        }
    }
    if (journals.empty()) {
        return std::nullopt;  // no save was interrupted (or none can be seen)
    }
    std::sort(journals.begin(), journals.end());
    // A save another copy is making holds the lock: waiting for it leaves
    // only the journals of saves that a crash stopped.
    const FolderLock lock(dir);
    InterruptedSave result;
    for (const auto& journal : journals) {
        FinishJournal(dir, journal.second, result);
    }
    if (result.newFiles.empty()) {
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
