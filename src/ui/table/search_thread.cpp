#include "ui/table/search_thread.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QMetaObject>

namespace nuboteru {

SearchThread::~SearchThread() {
    Drop();
}

void SearchThread::Start(std::unique_ptr<SeatDecision> decision) {
    Drop();
    decision_ = std::move(decision);
    ran_.store(false, std::memory_order_relaxed);
    const quint64 generation = ++generation_;
    SeatDecision* const running = decision_.get();
    thread_ = std::thread([this, running, generation] {
        // On a busy machine the window's thread comes first: a nice value
        // is the thread's own on Linux. The search is a count of deals, so
        // it decides the same however slowly it runs.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        running->Run();
        ran_.store(true, std::memory_order_release);
        // Told on the window's thread; a search dropped meanwhile is not
        // the one waited for.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == generation_ && ready()) {
                    emit Ready();
                }
            },
            Qt::QueuedConnection);
    });
}

std::unique_ptr<SeatDecision> SearchThread::Take() {
    if (!ready()) {
        return nullptr;
    }
    Join();
    return std::move(decision_);
}

void SearchThread::Drop() {
    if (decision_ != nullptr) {
        decision_->Cancel();
    }
    Join();
    decision_.reset();
    ++generation_;
}

void SearchThread::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace nuboteru
