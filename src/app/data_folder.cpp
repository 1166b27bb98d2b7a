#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "store/textfile.h"

namespace nuboteru {

std::filesystem::path DefaultDataFolder(const GetEnv& getEnv) {
    const char* dataHome = getEnv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0' && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / kDataFolderName;
    }
    const char* home = getEnv("HOME");
    if (home == nullptr || *home == '\0') {
        return ".";  // no user to keep them for: where they have always been kept
    }
    return std::filesystem::path(home) / ".local" / "share" / kDataFolderName;
}

namespace {

FileError FolderError(const std::filesystem::path& folder, int error) {
    return FileError{folder.string(), SystemRefusal{error}};
}

}  // namespace

std::optional<FileError> PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        return FolderError(folder, made.value());
    }
    std::error_code status;
    if (!std::filesystem::is_directory(folder, status)) {
        return FolderError(folder, status ? status.value() : ENOTDIR);
    }
    // A file made and removed again tells what access(2) cannot: whether
    // this user, on this file system, may really write here (root passes
    // every permission check; a read-only mount passes none).
    std::string probe = (folder / ".nuboteru-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return FolderError(folder, errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace nuboteru
