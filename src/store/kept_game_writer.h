// The kept game written by a thread of its own, so that the window never
// waits on the disk: each write is a temporary file, an fsync, a rename and
// an fsync of the folder (WriteFileWhole), some 26 times a minute, and on a
// busy laptop disk or a network home one fsync may take 200 ms.
//
// The caller hands over the newest text and goes on. Only the newest counts:
// a text overtaken by a newer one before its turn is dropped, as is a
// removal overtaken by a write and the other way round, so the file always
// ends as the last thing handed over said, and the writer never falls
// behind by more than the write in progress. What reaches the disk is
// exactly what WriteKeptGame and RemoveKeptGame write and remove.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "store/textfile.h"

namespace nuboteru {

class KeptGameWriter {
  public:
    using WriteFile =
        std::function<std::optional<FileError>(const std::filesystem::path&, std::string_view)>;
    using RemoveFile = std::function<std::optional<FileError>(const std::filesystem::path&)>;

    // Writes with WriteKeptGame and removes with RemoveKeptGame, or (tests)
    // with these.
    explicit KeptGameWriter(std::filesystem::path dir, WriteFile write = {},
                            RemoveFile remove = {});
    // Waits for the work in hand, at most kLongestWait; a writer still held
    // up then (a disk that does not answer) is left to finish on its own.
    ~KeptGameWriter();
    KeptGameWriter(const KeptGameWriter&) = delete;
    KeptGameWriter& operator=(const KeptGameWriter&) = delete;

    static constexpr std::chrono::milliseconds kLongestWait{5000};

    // The kept game becomes `text`, written whole.
    void Write(std::string text);
    // The kept game goes.
    void Remove();
    // Waits until everything handed over is done, at most `bound`: false
    // when the bound passed first.
    bool Flush(std::chrono::milliseconds bound = kLongestWait);
    // The first failure since the last call, if any.
    std::optional<FileError> TakeFailure();

  private:
    struct Job {
        bool remove = false;
        std::string text;
    };
    // Shared with the thread, which may outlive the writer (see above).
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<Job> pending;
        bool busy = false;
        bool stop = false;
        std::optional<FileError> failure;
    };
    static void Work(const std::shared_ptr<Shared>& shared, const std::filesystem::path& dir,
                     const WriteFile& write, const RemoveFile& remove);
    void Hand(Job job);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace nuboteru
