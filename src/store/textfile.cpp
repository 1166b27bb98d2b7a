#include "store/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "store/codec.h"

namespace nuboteru {

FileError ErrorFromErrno(const std::filesystem::path& path, int error) {
    return FileError{path.filename().string(), SystemRefusal{error}};
}

int OpenRegularFile(const std::filesystem::path& path, int flags, int* error) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A named pipe opened for writing without a reader says ENXIO.
        *error = errno == ENXIO ? kNotAFile : errno;
        return -1;
    }
    struct stat info {};
    int refused = 0;
    if (::fstat(fd, &info) != 0) {
        refused = errno;
    } else if (S_ISDIR(info.st_mode)) {
        refused = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        refused = kNotAFile;
    }
    if (refused != 0) {
        ::close(fd);
        *error = refused;
        return -1;
    }
    // A regular file never blocks; the flag goes so that nothing later has
    // to think about it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<FileError> ForEachRawLine(
    const std::filesystem::path& path,
    const std::function<bool(std::string_view line, bool cut)>& onLine) {
    int openError = 0;
    const int fd = OpenRegularFile(path, O_RDONLY, &openError);
    if (fd < 0) {
        return ErrorFromErrno(path, openError);
    }
    errno = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        const int error = errno;
        ::close(fd);
        return ErrorFromErrno(path, error);
    }
    // One byte more than a line keeps, so that a CR right at the limit can
    // still be recognised as the line's end.
    std::string line;
    line.reserve(256);
    bool lineStarted = false;
    auto finishLine = [&]() {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const bool cut = line.size() > kMaxLineBytes;
        if (cut) {
            line.resize(kMaxLineBytes);
        }
        const bool more = onLine(line, cut);
        line.clear();
        lineStarted = false;
        return more;
    };

    char buffer[16 * 1024];
    while (true) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got == 0) {
            if (std::ferror(file.get())) {
                return ErrorFromErrno(path, errno != 0 ? errno : EIO);
            }
            break;
        }
        for (size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                if (!finishLine()) {
                    return std::nullopt;
                }
                continue;
            }
            lineStarted = true;
            if (line.size() <= kMaxLineBytes) {
                line.push_back(c);
            }
        }
    }
    if (lineStarted) {
        finishLine();
    }
    return std::nullopt;
}

FileLines ReadTextLines(const std::filesystem::path& path, LinesToRead which) {
    FileLines result;
    // Nothing there, or a folder (a record's listing meets those), reads as
    // missing; a named pipe or a device where a file should be is told, so
    // that the game does not start with its defaults without a word.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::directory) {
        result.missing = true;
        return result;
    }
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none) {
        result.error = ErrorFromErrno(path, kNotAFile);
        return result;
    }
    result.error = ForEachRawLine(path, [&](std::string_view raw, bool cut) {
        result.lines.push_back(DecodeCp932(raw));
        result.cut = result.cut || cut;
        return which == LinesToRead::kAll;
    });
    if (result.error) {
        result.lines.clear();
    }
    return result;
}

std::string EncodeLine(std::string_view utf8) {
    return EncodeCp932(utf8) + "\r\n";
}

}  // namespace nuboteru
