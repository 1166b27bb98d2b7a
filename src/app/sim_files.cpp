/*
 * Puts file troubles into English for the simulator and checks the files its command line names
 * before anything is played. ReadRandomValues reads the whole file through ReadBounded, which
 * opens without blocking and never holds more than kMaxRandomFileBytes + 1 bytes, then parses one
 * value a line. CheckStatsPlace, StatsNotAdded and ErrnoInEnglish share the kNotAFile value, which
 * stands beside the errno values and gets its own words.
 */
#include "app/sim_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "game/overloaded.h"
#include "store/descriptor.h"
#include "store/textfile.h"

namespace nuboteru {

// kNotAFile is tested first, so it gets its own words instead of whatever strerror says for that
// number.
std::string ErrnoInEnglish(int error) {
    return error == kNotAFile ? std::string("not a regular file") : std::strerror(error);
}

namespace {

std::string FlawInEnglish(KeptGameFlaw::Kind kind) {
    using Kind = KeptGameFlaw::Kind;
    switch (kind) {
        case Kind::kEmpty:
            return "empty";
        case Kind::kForeign:
            return "not a kept game";
        case Kind::kCutShort:
            return "cut short";
        case Kind::kCheckFails:
            return "changed since it was written (the check value does not match)";
        case Kind::kTooLarge:
            return "too large";
        case Kind::kLater:
            return "left by a later version of the game";
    }
    // Reached only by a kind outside the listed enumerators; it is then told like a foreign file.
    return "not a kept game";
}

}  // namespace

std::string ReasonInEnglish(const FileReason& reason) {
    return std::visit(
        Overloaded{
            [](const SystemRefusal& refusal) { return ErrnoInEnglish(refusal.error); },
            [](const LineBreakInName&) {
                return std::string("a player's name holds a line break");
            },
            [](const RecordLineTooLong&) {
                return std::string("a line too long to read (64 KB at most)");
            },
            [](const KeptGameFlaw& flaw) { return FlawInEnglish(flaw.kind); },
            [](const BadValueOnLine& bad) {
                return "a wrong value on line " + std::to_string(bad.line);
            },
            [](const BrokenRule&) { return std::string("a position the rules never reach"); },
        },
        reason);
}

std::string FileErrorInEnglish(const FileError& error) {
    // With stillNew {"Option.txt", "Gamer.txt"} the text ends "; only Option.txt, Gamer.txt are
    // new"; with one name it ends "is new".
    std::string text = error.file + ": ";
    if (error.nothingSaved) {
        text += "nothing saved, the old file can't be read: ";
    }
    text += ReasonInEnglish(error.reason);
    for (std::size_t i = 0; i < error.stillNew.size(); ++i) {
        text += (i == 0 ? "; only " : ", ") + error.stillNew[i];
    }
    if (!error.stillNew.empty()) {
        text += error.stillNew.size() == 1 ? " is new" : " are new";
    }
    return text;
}

namespace {

SimFileProblem ErrnoProblem(const std::string& name) {
    return SimFileProblem{name + ": " + std::strerror(errno)};
}

// At most kMaxRandomFileBytes + 1 bytes: one more tells a file grown since
// its size was read.
std::variant<std::string, SimFileProblem> ReadBounded(const std::string& name) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type is checked only
    // after the open.
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return ErrnoProblem(name);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return ErrnoProblem(name);
    }
    // fstat on the open descriptor, so the file whose type and size are checked is the one that is
    // read.
    if (!S_ISREG(info.st_mode)) {
        return SimFileProblem{name + ": " + ErrnoInEnglish(kNotAFile) +
                              " (a FIFO or a device is not read)"};
    }
    const SimFileProblem tooLarge{name + ": larger than " +
                                  std::to_string(kMaxRandomFileBytes >> 20) +
                                  " MiB, the most a file of random values may hold"};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxRandomFileBytes) {
        return tooLarge;
    }
    // One byte more than the size read: if the file has grown since, that byte fills and the loop
    // goes on. An empty file gets a one-byte buffer and a read that returns 0.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return ErrnoProblem(name);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        // A full buffer still within the limit doubles, capped at the limit + 1. For example, a
        // 10-byte file grown later fills its 11 bytes and the buffer becomes 22. Once got passes
        // the limit, the loop ends because the buffer is full.
        if (got == bytes.size() && got <= kMaxRandomFileBytes) {
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxRandomFileBytes + 1));
        }
    }
    // Any byte past the limit makes the file too large, even when its size read at first was
    // small.
    if (got > kMaxRandomFileBytes) {
        return tooLarge;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::variant<std::vector<double>, SimFileProblem> ReadRandomValues(const std::string& name) {
    auto read = ReadBounded(name);
    if (auto* problem = std::get_if<SimFileProblem>(&read)) {
        return *problem;
    }
    const std::string& bytes = std::get<std::string>(read);
    std::vector<double> values;
    std::size_t at = 0;
    for (long lineNo = 1; at < bytes.size(); ++lineNo) {
        // A last line without '\n' ends at the file's end. A final '\n' moves at to the size, so
        // no empty line follows it, and an empty file gives no values.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line(bytes.data() + at, end - at);
        at = end + 1;
        // Lines ended by "\r\n" are read like those ended by '\n'.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        double value = 0;
        const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        // The negated range test also refuses a NaN that from_chars parses, since every comparison
        // with it is false.
        if (line.empty() || error != std::errc() || stop != line.data() + line.size() ||
            !(value >= 0.0 && value < 1.0)) {
            return SimFileProblem{name + ":" + std::to_string(lineNo) + ": not a value in [0, 1)"};
        }
        values.push_back(value);
    }
    return values;
}

std::variant<StatsPlace, SimFileProblem> CheckStatsPlace(const std::string& given) {
    const std::string quoted = "--stats \"" + given + "\": ";
    const std::filesystem::path file(given);
    const std::string name = file.filename().string();
    // "out/" has an empty filename, and "." and ".." name folders, so none can be the statistics
    // file.
    if (name.empty() || name == "." || name == "..") {
        return SimFileProblem{quoted + "give the name of a file, not of a folder"};
    }
    // A bare name such as "Stats.txt" lies in the current directory.
    StatsPlace place{file.has_parent_path() ? file.parent_path() : ".", name};
    const auto folderProblem = [&](int error) {
        return SimFileProblem{quoted + "folder \"" + place.dir.string() +
                              "\": " + std::strerror(error)};
    };
    // The same words as after an append that failed, so a problem found before the run reads like
    // one found during it.
    const auto fileProblem = [&](int error) { return StatsNotAdded(given, error); };
    struct stat info {};
    if (::stat(place.dir.c_str(), &info) != 0) {
        return folderProblem(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return folderProblem(ENOTDIR);
    }
    // Through a link, as the line is added to its target.
    if (::stat(given.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return fileProblem(EISDIR);
        }
        if (!S_ISREG(info.st_mode)) {
            return fileProblem(kNotAFile);
        }
        if (::access(given.c_str(), W_OK) != 0) {
            return fileProblem(errno);
        }
    } else if (errno != ENOENT) {
        return fileProblem(errno);
    } else if (::access(place.dir.c_str(), W_OK | X_OK) != 0) {
        return folderProblem(errno);
    }
    return place;
}

SimFileProblem StatsNotAdded(const std::string& given, int error) {
    return SimFileProblem{"--stats \"" + given + "\": " +
                          (error == kNotAFile
                               ? ErrnoInEnglish(error) + " (a FIFO or a device is not written)"
                           : error == 0 ? std::string("the line of a match could not be added")
                                        : ErrnoInEnglish(error))};
}

std::optional<SimFileProblem> CheckDataFolder(const std::string& given) {
    struct stat info {};
    // stat follows links, so a link to a folder is accepted as the folder.
    if (::stat(given.c_str(), &info) != 0) {
        return SimFileProblem{"--data-dir \"" + given + "\": " + std::strerror(errno)};
    }
    if (!S_ISDIR(info.st_mode)) {
        return SimFileProblem{"--data-dir \"" + given + "\": " + std::strerror(ENOTDIR)};
    }
    return std::nullopt;
}

}  // namespace nuboteru
