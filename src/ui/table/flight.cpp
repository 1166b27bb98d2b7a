#include "ui/table/flight.h"

#include "ui/table/controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/game_settings.h"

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
    // Whatever the settings say, no flight lasts longer than the slowest
    // speed's: a card that never arrives would hold the game for good.
    steps_ = std::min(steps, kSlowestMoveSteps);
    stepShown_ = 0;
    landing_ = false;
    landed_ = std::move(landed);
    flying_ = true;
    startedAt_ = clock_.Now();
    MoveInTable(card_, from);
    // The picture unmasked, cut to the box's inner area.
    card_->ShowCard(art_, picture);
    card_->show();
    NextFrame();
}

void Flight::Tick() {
    if (!flying_ || held_ > 0) {
        return;
    }
    if (steps_ <= 0 || landing_) {
        Land();  // the frame before showed the card at its target
        return;
    }
    // A short flight still glides: it is stretched over kMinFrames frames.
    const double duration = std::max(static_cast<double>(kStepNanoseconds) * steps_,
                                     kMinFrames * frameMilliseconds_ * 1e6);
    const qint64 spent = clock_.Now() - startedAt_;
    int due = static_cast<int>(std::min<double>(steps_, spent / duration * steps_));
    due = std::max(due, stepShown_);
    if (due != stepShown_) {
        stepShown_ = due;
        const QPointF at = StepPlace(from_, to_, steps_, due);
        MoveInTable(card_, QPoint(static_cast<int>(std::lround(at.x())),
                                  static_cast<int>(std::lround(at.y()))));
    }
    // The card is seen on its target for one frame before it lands.
    landing_ = stepShown_ >= steps_;
    NextFrame();
}

void Flight::Land() {
    StopFrames();
    flying_ = false;
    card_->hide();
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
        startedAt_ += clock_.Now() - heldAt_;
        NextFrame();
    }
}

}  // namespace nuboteru
