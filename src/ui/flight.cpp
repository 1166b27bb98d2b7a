#include "ui/flight.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "game/game_settings.h"

namespace nuboteru {

Flight::Flight(QWidget* window, CardArt& art) : art_(art) {
    card_ = new PictureBox(window, QStringLiteral("picMOVE"),
                           QRect(layout::kMovingCardHome, layout::kMovingCardSize),
                           layout::Border::kSunken, qRgb(0xFF, 0xFF, 0xFF));
    card_->hide();
    elapsed_.start();
    // One frame of the screen; 60 Hz when the screen does not say.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    frames_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &Flight::Tick);
}

QPointF Flight::StepPlace(QPointF from, QPointF to, int steps, int i) {
    if (i >= steps) {
        return to;  // exactly on the target, whatever the rounding on the way
    }
    return {(to.x() - from.x()) / steps * i + from.x(), (to.y() - from.y()) / steps * i + from.y()};
}

qint64 Flight::Now() const {
    return clock_ ? clock_() : elapsed_.nsecsElapsed();
}

void Flight::Start(QPoint from, QPoint to, int steps, int picture, std::function<void()> landed) {
    from_ = from;
    to_ = to;
    // Whatever the settings say, no flight lasts longer than the slowest
    // speed's: a card that never arrives would hold the game for good.
    steps_ = std::min(steps, kSlowestMoveSteps);
    stepShown_ = 0;
    landed_ = std::move(landed);
    flying_ = true;
    startedAt_ = Now();
    card_->move(from);
    // The picture unmasked, cut to the box's inner area.
    card_->ShowPicture(art_.Picture(picture));
    card_->show();
    if (held_ == 0) {
        frames_.start();
    }
}

void Flight::Tick() {
    if (!flying_ || held_ > 0) {
        return;
    }
    if (steps_ <= 0) {
        Land();
        return;
    }
    const double perStep = static_cast<double>(kStepNanoseconds) * scale_;
    const qint64 spent = Now() - startedAt_;
    int due = perStep <= 0 ? steps_ : static_cast<int>(std::min<double>(steps_, spent / perStep));
    due = std::max(due, stepShown_);
    if (due != stepShown_) {
        stepShown_ = due;
        const QPointF at = StepPlace(from_, to_, steps_, due);
        card_->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    }
    if (stepShown_ >= steps_) {
        Land();
    }
}

void Flight::Land() {
    frames_.stop();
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
        heldAt_ = Now();
        frames_.stop();
    }
}

void Flight::Release() {
    if (held_ > 0 && --held_ == 0) {
        startedAt_ += Now() - heldAt_;
        if (flying_) {
            frames_.start();
        }
    }
}

}  // namespace nuboteru
