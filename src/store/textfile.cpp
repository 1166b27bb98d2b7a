#include "store/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "store/codec.h"

namespace nuboteru {

FileError ErrorFromErrno(const std::filesystem::path& path, int error) {
    return FileError{path.filename().string(), std::strerror(error)};
}

std::optional<FileError> ForEachRawLine(const std::filesystem::path& path,
                                        const std::function<bool(std::string_view)>& onLine) {
    errno = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return ErrorFromErrno(path, errno);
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
        if (line.size() > kMaxLineBytes) {
            line.resize(kMaxLineBytes);
        }
        const bool more = onLine(line);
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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.missing = true;
        return result;
    }
    result.error = ForEachRawLine(path, [&](std::string_view raw) {
        result.lines.push_back(DecodeCp932(raw));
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
