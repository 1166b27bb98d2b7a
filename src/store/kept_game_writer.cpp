/*
 * Writes and removes the kept game on a background thread, so a match's steps never wait on the
 * disk. Write and Remove hand a job through Hand; only the newest waiting job is kept, so a burst
 * of steps becomes one write of the latest text. The thread and the writer share the mutex,
 * condition, pending job, busy flag, failure and stop flag through a shared_ptr, so a detached
 * thread keeps them alive. Flush waits until no job waits or runs, and TakeFailure hands over the
 * first failure since the last call.
 */
#include "store/kept_game_writer.h"

#include <utility>

#include "store/kept_game.h"

namespace nuboteru {

KeptGameWriter::KeptGameWriter(std::filesystem::path dir, WriteFile write, RemoveFile remove)
    : shared_(std::make_shared<Shared>()) {
    // With no write or remove given, the real kept-game file calls are used.
    if (!write) {
        write = [](const std::filesystem::path& in, std::string_view text) {
            return WriteKeptGame(in, text);
        };
    }
    if (!remove) {
        remove = [](const std::filesystem::path& in) { return RemoveKeptGame(in); };
    }
    thread_ = std::thread(Work, shared_, std::move(dir), std::move(write), std::move(remove));
}

KeptGameWriter::~KeptGameWriter() {
    // The last job gets up to kLongestWait to reach the disk before the thread is stopped.
    const bool done = Flush(kLongestWait);
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->changed.notify_all();
    if (done) {
        thread_.join();
    } else {
        thread_.detach();  // it holds what it needs; the program may end meanwhile
    }
}

void KeptGameWriter::Work(const std::shared_ptr<Shared>& shared, const std::filesystem::path& dir,
                          const WriteFile& write, const RemoveFile& remove) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        // A job handed before stop is still done, because pending is checked before stop.
        shared->changed.wait(lock, [&] { return shared->stop || shared->pending; });
        if (!shared->pending) {
            return;  // stopped, with nothing left to do
        }
        const Job job = std::move(*shared->pending);
        shared->pending.reset();
        shared->busy = true;
        // Unlocked during the file call so Hand can replace pending meanwhile; busy tells Flush a
        // job is still under way.
        lock.unlock();
        std::optional<FileError> failure = job.remove ? remove(dir) : write(dir, job.text);
        lock.lock();
        shared->busy = false;
        // Only the first failure is kept until TakeFailure clears it.
        if (failure && !shared->failure) {
            shared->failure = std::move(failure);
        }
        shared->changed.notify_all();
    }
}

void KeptGameWriter::Hand(Job job) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->pending = std::move(job);  // whatever waited is overtaken
    }
    shared_->changed.notify_all();
}

void KeptGameWriter::Write(std::string text) {
    Hand(Job{false, std::move(text)});
}

void KeptGameWriter::Remove() {
    Hand(Job{true, {}});
}

bool KeptGameWriter::Flush(std::chrono::milliseconds bound) {
    std::unique_lock lock(shared_->mutex);
    // True only once no job waits and none runs; false if bound passes first.
    return shared_->changed.wait_for(lock, bound,
                                     [&] { return !shared_->pending && !shared_->busy; });
}

std::optional<FileError> KeptGameWriter::TakeFailure() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->failure, std::nullopt);
}

}  // namespace nuboteru
