#include "ui/table/table_clock.h"

#include <QTimer>
#include <cmath>

namespace nuboteru {

RealClock::RealClock(double scale) : scale_(scale) {
    elapsed_.start();
}

RealClock::~RealClock() = default;

qint64 RealClock::Now() const {
    const qint64 real = elapsed_.nsecsElapsed();
    // At scale 0 the table's time runs a thousand times as fast: a flight
    // of 0.6 s is over within its first frame.
    return scale_ > 0 ? static_cast<qint64>(static_cast<double>(real) / scale_) : real * 1000;
}

TableClock::CallId RealClock::After(int milliseconds, std::function<void()> due, Counted counted) {
    const CallId id = ++last_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, due = std::move(due)] {
        // Gone from the list before the call, which may ask for the next.
        const auto found = waiting_.find(id);
        if (found == waiting_.end()) {
            return;
        }
        std::unique_ptr<QTimer> spent = std::move(found->second);
        waiting_.erase(found);
        spent.release()->deleteLater();  // it is still delivering this signal
        due();
    });
    const double scale = counted == Counted::kTableTime ? std::max(0.0, scale_) : 1.0;
    const double scaled = std::max(0.0, milliseconds * scale);
    timer->start(static_cast<int>(std::lround(scaled)));
    waiting_.emplace(id, std::move(timer));
    return id;
}

void RealClock::Cancel(CallId id) {
    const auto found = waiting_.find(id);
    if (found != waiting_.end()) {
        found->second->stop();
        found->second.release()->deleteLater();
        waiting_.erase(found);
    }
}

}  // namespace nuboteru
