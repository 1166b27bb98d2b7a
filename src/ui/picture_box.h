// A picture box: a widget that owns the image painted into it and repaints
// itself from that image. Clearing restores its background colour and
// background picture. Its image has the device pixels the box covers on the
// screen at the table's scale, so cards painted into it stay sharp on every
// screen and at every size of the table.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/layout.h"

namespace nuboteru {

class CardArt;

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    PictureBox(QWidget* parent, const QString& name, const QRect& place, layout::Border border,
               QRgb back, const QString& backPicture = {});

    // Inner area (inside the border), in the box's own pixels.
    QRect inner() const;
    // The kept image: the inner area's device pixels, RGB32, carrying the
    // screen's pixel ratio. Painting into it forgets which card ShowCard
    // showed.
    QImage& image() {
        shownCard_ = 0;
        return image_;
    }
    const QImage& image() const { return image_; }
    // Device pixels of the image per table unit (table scale times pixel ratio).
    qreal deviceScale() const { return deviceScale_; }
    // A point of the inner area in table units, as a device pixel of the image.
    QPoint ToDevice(QPoint innerUnits) const;
    // Back to the background colour and picture.
    void Clear();
    // Shows card `index` unmasked (its black corners too) at the inner
    // area's top-left, cut to it. The card already shown costs nothing.
    void ShowCard(CardArt& art, int index);
    // Call after painting into image().
    void Changed() { update(); }

    // The table's scale or the screen changed: the image is made again for
    // the new size, cleared, the card ShowCard showed is shown again, and
    // `redraw` (if set) paints whatever else was painted into image().
    void Rescaled();
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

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

    layout::Border border_;
    QRgb back_;
    QString backPicturePath_;
    QImage backPicture_;
    QImage image_;
    qreal deviceScale_ = 1.0;
    bool takesClicks_ = false;
    bool leftPressed_ = false;
    int shownCard_ = 0;       // the card ShowCard shows, 0 for none
    CardArt* art_ = nullptr;  // the art it was drawn from
    std::function<void()> redraw_;
};

}  // namespace nuboteru
