// The table's one clock: the pauses between events, the flights of the
// cards and the pace of the turns all run on it.
//
// The playback owns the clock it is given; the flight reads the same
// one. The game runs on real time (RealClock); a test gives a clock it moves
// on by hand, so that a whole game plays in a moment and the same way every
// time, whatever the machine's load.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace nuboteru {

class TableClock {
  public:
    using CallId = std::uint64_t;
    // How a delay is counted: in the table's time, or (the frames of a
    // flight) in the screen's, which no speeding of the table makes faster.
    enum class Counted { kTableTime, kScreenTime };

    virtual ~TableClock() = default;
    // Nanoseconds of the table's time since an arbitrary start; only
    // differences count.
    virtual qint64 Now() const = 0;
    // Calls `due` once, `milliseconds` of the table's time from now (0: as
    // soon as the event loop turns), never from inside this call.
    virtual CallId After(int milliseconds, std::function<void()> due,
                         Counted counted = Counted::kTableTime) = 0;
    // The call is not made. A call already made, or 0, is ignored.
    virtual void Cancel(CallId id) = 0;
};

// Real time through Qt's timers. At a scale below 1 the table's time runs
// faster than real time (0.01: a hundred times; 0: pauses take no time and
// a flight lands at its first frame), for benchmarks and the end-to-end
// tests.
class RealClock final : public TableClock {
  public:
    explicit RealClock(double scale = 1.0);
    ~RealClock() override;

    qint64 Now() const override;
    CallId After(int milliseconds, std::function<void()> due, Counted counted) override;
    void Cancel(CallId id) override;

  private:
    double scale_;
    QElapsedTimer elapsed_;
    CallId last_ = 0;
    std::map<CallId, std::unique_ptr<QTimer>> waiting_;
};

}  // namespace nuboteru
