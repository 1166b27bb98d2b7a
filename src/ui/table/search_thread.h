// A strong seat's search on a thread of its own, so that the window goes on
// painting and answering input while it runs.
//
// The decision holds copies of everything it reads (see SeatDecision), so
// the thread shares nothing with the game on the window's thread. Ready is
// signalled on the window's thread once the search has run; a search dropped
// meanwhile (a command changed the game, the window closes) is cancelled and
// waited for, and no late answer reaches a game it was not made for.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "match/match.h"

namespace nuboteru {

class SearchThread : public QObject {
    Q_OBJECT

  public:
    SearchThread() = default;
    ~SearchThread() override;

    // Runs decision on a thread of its own; any search before is dropped.
    void Start(std::unique_ptr<SeatDecision> decision);
    // A search was started and is neither taken nor dropped.
    bool busy() const { return decision_ != nullptr; }
    // Its search has run.
    bool ready() const { return busy() && ran_.load(std::memory_order_acquire); }
    // The decision, once ready; the thread is over.
    std::unique_ptr<SeatDecision> Take();
    // Cancels a search in flight and waits for its thread.
    void Drop();

  signals:
    void Ready();

  private:
    void Join();

    std::unique_ptr<SeatDecision> decision_;
    std::thread thread_;
    std::atomic<bool> ran_{false};
    quint64 generation_ = 0;  // which search a late signal belongs to
};

}  // namespace nuboteru
