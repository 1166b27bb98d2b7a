// A card's flight across the table, picMOVE: a straight line in MoveSteps
// equal steps, the last exactly on the target. The time comes from the
// table's clock, a fixed time per step (speed 4, 4100 steps, lasts about
// 0.6 s; speed 0, 100 steps, about 15 ms), and each frame (a call of the
// same clock, once per frame of the screen) shows the step due at that
// moment, so the flight takes the same time on every machine and the window
// stays live while a card moves. A flight shorter than four frames is
// stretched to four, so that the card is always seen gliding, and the card
// rests one frame on its target before it lands. Places are in table units;
// the card box follows the table's scale.
#pragma once

#include <QObject>
#include <functional>

#include "ui/table/card_art.h"
#include "ui/table/picture_box.h"
#include "ui/table/table_clock.h"

namespace nuboteru {

class Flight : public QObject {
    Q_OBJECT

  public:
    // Time of one step of the table's clock.
    static constexpr qint64 kStepNanoseconds = 600'000'000 / 4100;
    // The fewest frames of the table's time a flight is seen in; on a faster
    // clock (benchmarks) that is less than one frame of the screen.
    static constexpr int kMinFrames = 4;

    // The clock must outlive the flight.
    Flight(QWidget* window, CardArt& art, TableClock& clock);
    ~Flight() override;

    // Where step i of `steps` puts the card's top-left corner: i / steps of
    // the way from `from` to `to`, worked out in floating point.
    static QPointF StepPlace(QPointF from, QPointF to, int steps, int i);

    // Shows picture `picture` at `from` and flies it to `to`; `landed` runs
    // once the card has reached `to` and is hidden again. With steps of 0 or
    // less the card is shown at `from` and hidden at the next frame; more
    // steps than the slowest speed's (4100) fly as that many.
    void Start(QPoint from, QPoint to, int steps, int picture, std::function<void()> landed);
    bool Flying() const { return flying_; }

    // A modal dialog holds the card where it is; time held does not count.
    void Hold();
    void Release();

    // Shows the step due now; each frame calls it.
    void Tick();
    int stepShown() const { return stepShown_; }
    PictureBox* card() const { return card_; }

  private:
    void NextFrame();
    void StopFrames();
    void Land();

    PictureBox* card_;
    CardArt& art_;
    TableClock& clock_;
    int frameMilliseconds_ = 16;
    TableClock::CallId frame_ = 0;  // the next frame's call, 0 when none
    bool flying_ = false;
    int held_ = 0;
    qint64 startedAt_ = 0;
    qint64 heldAt_ = 0;
    QPointF from_;
    QPointF to_;
    int steps_ = 0;
    int stepShown_ = 0;
    bool landing_ = false;  // the last step is shown; the next frame lands
    std::function<void()> landed_;
};

}  // namespace nuboteru
