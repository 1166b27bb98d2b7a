/*
 * Moves a picture box across the window from one point to another in a set number of steps. The
 * step shown comes from the time spent since the start, not from frames counted, so a late frame
 * skips steps instead of slowing the card. Start places and shows the card and asks for a frame.
 * Each frame's Tick moves the card and asks for the next, until the last step, when Land hides it
 * and calls the landed callback. Hold and Release nest; while held, no frame is asked for, and
 * release shifts the start by the time held so the flight goes on from where it stopped.
 */
#include "ui/flight.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace nuboteru {

Flight::Flight(QWidget* window, CardArt& art, TableClock& clock) : art_(art), clock_(clock) {
    card_ = new PictureBox(window, QStringLiteral("picMOVE"),
                           QRect(layout::kMovingCardHome, layout::kMovingCardSize),
                           layout::Border::kSunken, qRgb(0xFF, 0xFF, 0xFF));
    card_->hide();
    // One frame of the screen; 60 Hz when the screen does not say.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    frameMilliseconds_ = std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

Flight::~Flight() {
    StopFrames();
}

// At most one frame waits at a time: frame_ is its handle, 0 when none. The callback clears it
// before Tick, so Tick can ask for the next.
void Flight::NextFrame() {
    if (frame_ == 0 && flying_ && held_ == 0) {
        frame_ = clock_.After(
            frameMilliseconds_,
            [this] {
                frame_ = 0;
                Tick();
            },
            TableClock::Counted::kScreenTime);
    }
}

void Flight::StopFrames() {
    clock_.Cancel(std::exchange(frame_, 0));
}

QPointF Flight::StepPlace(QPointF from, QPointF to, int steps, int i) {
    if (i >= steps) {
        return to;  // exactly on the target, whatever the rounding on the way
    }
    return {(to.x() - from.x()) / steps * i + from.x(), (to.y() - from.y()) / steps * i + from.y()};
}

void Flight::Start(QPoint from, QPoint to, int steps, int picture, std::function<void()> landed) {
    from_ = from;
    to_ = to;
    steps_ = steps;
    stepShown_ = 0;
    landed_ = std::move(landed);
    flying_ = true;
    startedAt_ = clock_.Now();
    card_->move(from);
    // The picture unmasked, cut to the box's inner area.
    card_->ShowPicture(art_.Picture(picture));
    card_->show();
    NextFrame();
}

void Flight::Tick() {
    if (!flying_ || held_ > 0) {
        return;
    }
    if (steps_ <= 0) {
        Land();
        return;
    }
    const double perStep = static_cast<double>(kStepNanoseconds);
    const qint64 spent = clock_.Now() - startedAt_;
    // Example: steps_ 10 and time spent worth 3.7 steps give due 3; time beyond 10 steps gives 10.
    // Never below stepShown_, so the card never goes back.
    int due = static_cast<int>(std::min<double>(steps_, static_cast<double>(spent) / perStep));
    due = std::max(due, stepShown_);
    if (due != stepShown_) {
        stepShown_ = due;
        const QPointF at = StepPlace(from_, to_, steps_, due);
        card_->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    }
    if (stepShown_ >= steps_) {
        Land();
    } else {
        NextFrame();
    }
}

void Flight::Land() {
    StopFrames();
    flying_ = false;
    card_->hide();
    // Moved out and cleared before the call, so a landed callback that starts a new flight keeps
    // the new flight's callback.
    auto landed = std::move(landed_);
    landed_ = nullptr;
    if (landed) {
        landed();
    }
}

void Flight::Hold() {
    if (held_++ == 0) {
        heldAt_ = clock_.Now();
        StopFrames();
    }
}

void Flight::Release() {
    if (held_ > 0 && --held_ == 0) {
        // Time spent held is added to the start, so Tick counts only flying time.
        startedAt_ += clock_.Now() - heldAt_;
        NextFrame();
    }
}

}  // namespace nuboteru
