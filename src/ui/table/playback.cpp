#include "ui/table/playback.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "ui/table/layout.h"

namespace nuboteru {

namespace {

constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

Playback::Playback(Match& match, TableView& view, Flight& flight, QWidget* dialogParent,
                   std::unique_ptr<TableClock> clock)
    : QObject(nullptr),
      match_(match),
      view_(view),
      flight_(flight),
      dialogParent_(dialogParent),
      ask_([](QWidget*, const DeclarationQuestion& dialog) { return PresetAnswer(dialog); }),
      clock_(std::move(clock)) {
    connect(&search_, &SearchThread::Ready, this, [this] {
        if (std::exchange(awaitingSearch_, false)) {
            TurnStep();
        }
    });
}

Playback::~Playback() {
    clock_->Cancel(pause_);
    clock_->Cancel(turn_);
}

bool Playback::Idle() const {
    return queue_.empty() && !waiting_ && !playing_ && !stopRequested_;
}

void Playback::Command(const MatchCommand& command) {
    Enqueue(Run(command));
}

void Playback::Enqueue(std::vector<TableEvent> events) {
    for (TableEvent& event : events) {
        queue_.push_back(std::move(event));
    }
    Play();
}

void Playback::RequestStop() {
    SetPaused(false);
    stopRequested_ = true;
    Play();
}

void Playback::SetPaused(bool paused) {
    if (paused == pauseWanted_ || (paused && !match_.gameRunning())) {
        return;
    }
    pauseWanted_ = paused;
    emit PausedChanged(paused);
    if (paused) {
        if (Idle()) {
            // Between two steps already: the next one waits.
            pauseHolds_ = true;
            Hold();
        }
        // Otherwise the queue's end holds it.
    } else if (std::exchange(pauseHolds_, false)) {
        Release();
    }
}

void Playback::Hold() {
    if (held_++ == 0) {
        flight_.Hold();
        if (pause_ != 0) {
            pauseLeft_ = std::max<qint64>(0, pauseEnds_ - clock_->Now());
            clock_->Cancel(std::exchange(pause_, 0));
        }
        clock_->Cancel(std::exchange(turn_, 0));
    }
}

void Playback::Release() {
    if (held_ == 0 || --held_ > 0) {
        return;
    }
    flight_.Release();
    if (pauseLeft_ >= 0) {
        // The rest of the pause, to the next whole millisecond.
        StartPause((pauseLeft_ + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond);
        pauseLeft_ = -1;
    }
    Play();
}

void Playback::Shut() {
    Hold();  // never released
    queue_.clear();
    search_.Drop();
}

void Playback::StartPause(qint64 milliseconds) {
    waiting_ = true;
    pauseEnds_ = clock_->Now() + milliseconds * kNanosecondsPerMillisecond;
    pause_ = clock_->After(static_cast<int>(milliseconds), [this] {
        pause_ = 0;
        waiting_ = false;
        Play();
    });
}

void Playback::StartTurnPace(int milliseconds) {
    clock_->Cancel(turn_);
    turn_ = clock_->After(milliseconds, [this] {
        turn_ = 0;
        TurnStep();
    });
}

void Playback::Play() {
    if (playing_ || held_ > 0) {
        return;
    }
    playing_ = true;
    while (!queue_.empty() && !waiting_ && held_ == 0) {
        TableEvent event = std::move(queue_.front());
        queue_.pop_front();
        PlayOne(event);
    }
    playing_ = false;
    if (queue_.empty() && !waiting_ && held_ == 0) {
        QueueRanDry();
    }
}

void Playback::PlayOne(TableEvent& event) {
    std::visit(
        [&](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PlaySound>) {
                if (sink_ != nullptr) {
                    sink_->Play(e.sound);
                }
            } else if constexpr (std::is_same_v<E, Pause>) {
                StartPause(e.milliseconds);
            } else if constexpr (std::is_same_v<E, FlyFromStock>) {
                StartFlight(layout::kStockCorner, layout::FlightCardCorner(e.player, e.position),
                            e.picture);
            } else if constexpr (std::is_same_v<E, FlyToField>) {
                view_.Show(event);  // the row with a gap where the card stood
                StartFlight(layout::FlightCardCorner(e.player, e.position), layout::kFieldCorner,
                            e.picture);
            } else if constexpr (std::is_same_v<E, DeclarationQuestion>) {
                Ask(e);
            } else {
                view_.Show(event);
            }
        },
        event);
}

void Playback::StartFlight(QPoint from, QPoint to, int picture) {
    waiting_ = true;
    flight_.Start(from, to, match_.moveSteps(), picture, [this] {
        waiting_ = false;
        Play();
    });
}

void Playback::Ask(const DeclarationQuestion& question) {
    const DeclarationAnswer answer = [&] {
        const PlayHold hold(*this);
        return ask_(dialogParent_, question);
    }();
    const DeclarationAnswer preset = PresetAnswer(question);
    for (TableEvent& event : Run([&](Match& match) {
             return match.Declare({answer.suit, answer.number, answer.target},
                                  {preset.suit, preset.number, preset.target});
         })) {
        queue_.push_back(std::move(event));
    }
}

void Playback::QueueRanDry() {
    if (stopRequested_) {
        stopRequested_ = false;
        Enqueue(Run([](Match& match) { return match.Stop(); }));
        return;
    }
    if (pauseWanted_ && !pauseHolds_) {
        if (match_.gameRunning()) {
            pauseHolds_ = true;
            Hold();
            emit Drained();
            return;
        }
        // The step was the game's last: there is nothing left to hold.
        pauseWanted_ = false;
        emit PausedChanged(false);
    }
    // While the human's row is open the table waits for the human without a
    // timer: a turn step would only offer the same hand again. So a waiting
    // game costs no processor time, and a seeded game replays with the same
    // moves however long the human thought (each offer rates the hand, and a
    // rating takes a random value). A click, a pass, ｵｰﾄﾌﾟﾚｲ or 中断 runs
    // a command, and the pace goes on from there.
    if (const std::optional<int> pace = match_.TakeNextStepPace()) {
        StartTurnPace(*pace);
        if (!search_.busy()) {
            if (std::unique_ptr<SeatDecision> decision = match_.PrepareSearch()) {
                search_.Start(std::move(decision));
            }
        }
    }
    emit Drained();
}

void Playback::TurnStep() {
    if (!Idle() || held_ > 0) {
        return;  // the queue's end or the hold's release sets the pace again
    }
    if (search_.busy()) {
        std::unique_ptr<SeatDecision> decision = search_.Take();
        awaitingSearch_ = decision == nullptr;
        if (decision != nullptr) {
            Enqueue(match_.FinishSearch(*decision));
        }
        return;
    }
    Enqueue(match_.TurnStep());
}

std::vector<TableEvent> Playback::Run(const MatchCommand& command) {
    // The search was made for the game before the command.
    search_.Drop();
    awaitingSearch_ = false;
    return command(match_);
}

}  // namespace nuboteru
