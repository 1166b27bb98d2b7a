// A picture box: a widget that shows a picture inside its border, drawn
// for the device pixels the box covers on the screen at the table's scale,
// so cards stay sharp on every screen and at every size of the table.
//
// A box keeps no picture of what it shows. On every repaint it draws, only
// where the screen needs it: its background colour and background picture,
// the card it shows (if any), then whatever its content painter draws (the
// hand rows draw their cards, the stock its pile). Four pictures of the
// rows' width would be the largest thing the window keeps, and what the
// boxes show is quicker to draw than to store.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/table/layout.h"

class QPainter;

namespace nuboteru {

class CardArt;

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    PictureBox(QWidget* parent, const QString& name, const QRect& place, layout::Border border,
               QRgb back, const QString& backPicture = {});

    // Inner area (inside the border), in the box's own pixels.
    QRect inner() const;
    // What the inner area shows, drawn now: its device pixels, RGB32,
    // carrying the screen's pixel ratio.
    QImage image() const;
    // The pixels of `devicePart` (a rectangle of that image) drawn now.
    QImage Render(const QRect& devicePart) const;
    // Device pixels of the image per table unit (table scale times pixel ratio).
    qreal deviceScale() const { return deviceScale_; }
    // A point of the inner area in table units, as a device pixel of the image.
    QPoint ToDevice(QPoint innerUnits) const;

    // Shows card `index` (0 for none) unmasked (its black corners too) at
    // the inner area's top-left, cut to it.
    void ShowCard(CardArt& art, int index);

    // Draws the box's content over its background and card into
    // `devicePainter`, whose origin is the inner area's top-left device
    // pixel and whose clip is the part being drawn. Call Changed() when what
    // it draws changes.
    using ContentPainter = std::function<void(QPainter& devicePainter)>;
    void SetContentPainter(ContentPainter paint) {
        content_ = std::move(paint);
        update();
    }
    void Changed() { update(); }

    // The table's scale or the screen changed: everything is drawn again
    // for the new device pixels.
    void Rescaled();

    // Presses and clicks are reported only while the box takes clicks.
    void SetTakesClicks(bool takes) { takesClicks_ = takes; }
    bool takesClicks() const { return takesClicks_; }

  signals:
    // A mouse press at x, y of the inner area, in table units.
    void Pressed(QPointF innerPos);
    // A left click: the left button pressed on the box and released over it,
    // as a button reacts.
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect innerUnits() const;
    // Draws `part` of what the inner area shows (a rectangle of its device
    // pixels) into `device`, whose origin is the inner area's top-left
    // device pixel.
    void Draw(QPainter& device, const QRect& part) const;
    // The image's device pixels under `widgetRect` (the box's own pixels).
    QRect DevicePartOf(const QRect& widgetRect) const;
    // The inner area's device pixels. Worked out where it stands: a box
    // moved at a fractional scale (the turn marker) may gain or lose a
    // pixel, as its edges are rounded where they stand.
    QRect DeviceArea() const;

    layout::Border border_;
    QRgb back_;
    QString backPicturePath_;
    QImage backPicture_;
    qreal ratio_ = 1.0;  // the screen's pixel ratio at the last Rescaled
    qreal deviceScale_ = 1.0;
    bool takesClicks_ = false;
    bool leftPressed_ = false;
    int shownCard_ = 0;       // the card ShowCard shows, 0 for none
    CardArt* art_ = nullptr;  // the art to draw it from
    ContentPainter content_;
};

}  // namespace nuboteru
