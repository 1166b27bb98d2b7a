// The kept game's writer: the caller never waits on the disk, only the
// newest of what it handed over reaches the disk, a failure is told, and a
// wait for the work in hand is bounded.
#include "store/kept_game_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "store/kept_game.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using namespace std::chrono_literals;
using test::TempDir;

// A disk that holds each write until the test lets it go, and notes what
// it was asked to do.
class HeldDisk {
  public:
    KeptGameWriter::WriteFile Write() {
        return [this](const std::filesystem::path&, std::string_view text) {
            std::unique_lock lock(mutex_);
            done_.push_back(std::string(text));
            ++arrived_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
            return failing_ ? std::optional<FileError>(FileError{"Kept.txt", SystemRefusal{EIO}})
                            : std::nullopt;
        };
    }
    KeptGameWriter::RemoveFile Remove() {
        return [this](const std::filesystem::path&) {
            const std::lock_guard lock(mutex_);
            done_.push_back("(removed)");
            return std::optional<FileError>();
        };
    }
    void WaitForWrites(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return arrived_ >= count; });
    }
    void Open(bool failing = false) {
        const std::lock_guard lock(mutex_);
        open_ = true;
        failing_ = failing;
        changed_.notify_all();
    }
    std::vector<std::string> done() {
        const std::lock_guard lock(mutex_);
        return done_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool failing_ = false;
    int arrived_ = 0;
    std::vector<std::string> done_;
};

// While the disk holds one write, whatever is handed over waits; only the
// newest of it is done once the disk answers: writes overtake writes, a
// removal a write and a write a removal.
TEST(KeptGameWriterTest, OnlyTheNewestOfWhatWaitedIsDone) {
    struct Case {
        const char* what;
        std::vector<std::string> handed;  // "-" for a removal
        std::vector<std::string> done;
    };
    const Case cases[] = {
        {"writes", {"step 2", "step 3", "step 4"}, {"step 1", "step 4"}},
        {"a write, then the removal", {"step 2", "-"}, {"step 1", "(removed)"}},
        {"the removal, then a write", {"-", "step 2"}, {"step 1", "step 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldDisk disk;
        KeptGameWriter writer("unused", disk.Write(), disk.Remove());
        writer.Write("step 1");
        disk.WaitForWrites(1);  // held on the disk: the caller goes on
        for (const std::string& text : c.handed) {
            if (text == "-") {
                writer.Remove();
            } else {
                writer.Write(text);
            }
        }
        EXPECT_FALSE(writer.Flush(20ms)) << "the disk still holds step 1";
        disk.Open();
        ASSERT_TRUE(writer.Flush());
        EXPECT_EQ(disk.done(), c.done);
    }
}

TEST(KeptGameWriterTest, AFailureIsToldOnce) {
    HeldDisk disk;
    disk.Open(/*failing=*/true);
    KeptGameWriter writer("unused", disk.Write(), disk.Remove());
    writer.Write("a");
    ASSERT_TRUE(writer.Flush());
    writer.Write("b");
    ASSERT_TRUE(writer.Flush());
    const std::optional<FileError> failure = writer.TakeFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, FileReason(SystemRefusal{EIO}));
    EXPECT_FALSE(writer.TakeFailure());
}

// The real files: exactly what WriteKeptGame writes, and nothing once
// removed.
TEST(KeptGameWriterTest, WritesAndRemovesTheKeptGame) {
    TempDir dir;
    {
        KeptGameWriter writer(dir.path());
        writer.Write("first");
        writer.Write("second");
        ASSERT_TRUE(writer.Flush());
        EXPECT_EQ(dir.Read("Kept.txt"), "second");
        writer.Remove();
        ASSERT_TRUE(writer.Flush());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
        writer.Write("third");
    }  // the end waits for the work in hand
    EXPECT_EQ(dir.Read("Kept.txt"), "third");
}

}  // namespace
}  // namespace nuboteru
