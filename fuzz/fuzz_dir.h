// A private directory for one fuzzing process, where each input is written
// as the file a reader opens.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace nuboteru::fuzz {

// libFuzzer ends a run without running exit handlers, so a directory is
// named after its process, and those of processes gone are removed by the
// next run.
inline void RemoveStaleDirs(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view prefix = "nuboteru-fuzz-";
        if (!name.starts_with(prefix)) {
            continue;
        }
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
}

inline const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        // Memory-backed when there is such a place: the writers sync every
        // file they replace, which a disk makes slow.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        RemoveStaleDirs(base);
        const std::filesystem::path path = base / ("nuboteru-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path, ec);
        if (!std::filesystem::create_directory(path, ec)) {
            std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), ec.message().c_str());
            std::abort();
        }
        return path;
    }();
    return dir;
}

// Empties the directory, then writes one file with exactly these bytes.
inline void WriteOnly(std::string_view name, std::string_view bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
        std::filesystem::remove_all(entry.path());
    }
    std::FILE* file = std::fopen((Dir() / std::string(name)).c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A fault found by a check of what a reader gave.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

}  // namespace nuboteru::fuzz
