#include "ui/flight.h"

#include "ui/controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace nuboteru {

Flight::Flight(QWidget* window, CardArt& art) : art_(art) {
    card_ = new PictureBox(window, QStringLiteral("picMOVE"),
                           QRect(layout::kMovingCardHome, layout::kMovingCardSize),
                           layout::Border::kSunken, qRgb(0xFF, 0xFF, 0xFF));
    card_->hide();
    card_->SetRedraw([this] {
        if (picture_ != 0) {
            card_->ShowCard(art_, picture_);
        }
    });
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
    steps_ = steps;
    stepShown_ = 0;
    framesShown_ = 0;
    landing_ = false;
    picture_ = picture;
    landed_ = std::move(landed);
    flying_ = true;
    startedAt_ = Now();
    MoveInTable(card_, from);
    // The picture unmasked, cut to the box's inner area.
    card_->ShowCard(art_, picture);
    card_->show();
    if (held_ == 0) {
        frames_.start();
    }
}

void Flight::Tick() {
    if (!flying_ || held_ > 0) {
        return;
    }
    if (steps_ <= 0 || landing_) {
        Land();  // the frame before showed the card at its target
        return;
    }
    const double perStep = static_cast<double>(kStepNanoseconds) * scale_;
    const qint64 spent = Now() - startedAt_;
    int due = perStep <= 0 ? steps_ : static_cast<int>(std::min<double>(steps_, spent / perStep));
    // A short flight still glides: frame n shows at most n / MinFrames of the way.
    ++framesShown_;
    const int minFrames = MinFrames(scale_);
    if (framesShown_ < minFrames) {
        due =
            std::min(due, static_cast<int>(static_cast<qint64>(steps_) * framesShown_ / minFrames));
    }
    due = std::max(due, stepShown_);
    if (due != stepShown_) {
        stepShown_ = due;
        const QPointF at = StepPlace(from_, to_, steps_, due);
        MoveInTable(card_, QPoint(static_cast<int>(std::lround(at.x())),
                                  static_cast<int>(std::lround(at.y()))));
    }
    // The card is seen on its target for one frame before it lands.
    landing_ = stepShown_ >= steps_;
}

int Flight::MinFrames(double timeScale) {
    return std::max(1, static_cast<int>(std::ceil(kMinFrames * timeScale)));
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
