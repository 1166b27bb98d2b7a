// A table clock that the test moves on by hand: nothing falls due until the
// test says so, so a game plays in a moment and the same way on every run.
#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "ui/table/table_clock.h"

namespace nuboteru::test {

class ManualClock final : public TableClock {
  public:
    static constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;

    qint64 Now() const override { return now_; }
    CallId After(int milliseconds, std::function<void()> due, Counted) override {
        const CallId id = ++last_;
        waiting_.emplace(std::pair(now_ + milliseconds * kNanosecondsPerMillisecond, id),
                         std::move(due));
        return id;
    }
    void Cancel(CallId id) override {
        std::erase_if(waiting_, [id](const auto& call) { return call.first.second == id; });
    }

    // Moves the time on to the next call due and makes it; false when none
    // waits. Calls due at the same time come in the order they were asked.
    bool Step() {
        if (waiting_.empty()) {
            return false;
        }
        auto next = waiting_.begin();
        now_ = std::max(now_, next->first.first);
        std::function<void()> due = std::move(next->second);
        waiting_.erase(next);
        due();
        return true;
    }
    // Moves the time on by `nanoseconds`, making every call that falls due
    // on the way, in time order.
    void Advance(qint64 nanoseconds) {
        const qint64 end = now_ + nanoseconds;
        while (!waiting_.empty() && waiting_.begin()->first.first <= end) {
            Step();
        }
        now_ = end;
    }
    void AdvanceMilliseconds(int milliseconds) {
        Advance(milliseconds * kNanosecondsPerMillisecond);
    }
    bool Waiting() const { return !waiting_.empty(); }

  private:
    qint64 now_ = 0;
    CallId last_ = 0;
    std::map<std::pair<qint64, CallId>, std::function<void()>> waiting_;
};

}  // namespace nuboteru::test
