// A picture box: a widget that shows a picture inside its border, at the
// device pixels the box covers on the screen at the table's scale, so cards
// painted into it stay sharp on every screen and at every size of the table.
//
// Most boxes own the image painted into them and repaint themselves from it;
// clearing restores the background colour and background picture. A box
// given a content painter keeps no image at all: on every repaint it draws
// its background and then lets the painter draw over it, only where the
// screen needs it. The hand rows are such boxes: four images of the table's
// width would be the largest thing the window keeps, and what the rows show
// (the felt and a few cards) is quicker to draw than to store.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/layout.h"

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
    // The kept image, to paint into: the inner area's device pixels, RGB32,
    // carrying the screen's pixel ratio. Painting into it forgets which card
    // ShowCard showed. Not for a box with a content painter.
    QImage& Canvas() {
        shownCard_ = 0;
        return image_;
    }
    // What the inner area shows, as such an image: the kept image, or for a
    // box with a content painter its pixels drawn now.
    QImage image() const;
    // The pixels of `devicePart` (a rectangle of that image) drawn now.
    QImage Render(const QRect& devicePart) const;

    // Draws the box's content (after its background) into `devicePainter`,
    // whose origin is the inner area's top-left device pixel and whose clip
    // is the part being drawn. Set once: the box then keeps no image. Call
    // Changed() when the content changes.
    using ContentPainter = std::function<void(QPainter& devicePainter)>;
    void SetContentPainter(ContentPainter paint);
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
    // The image's device pixels under `widgetRect` (the box's own pixels).
    QRect DevicePartOf(const QRect& widgetRect) const;
    // Draws the background picture and the content over the part of the
    // inner area `device` stands for, into `device` (whose origin is the
    // inner area's top-left device pixel).
    void DrawContent(QPainter& device) const;

    layout::Border border_;
    QRgb back_;
    QString backPicturePath_;
    QImage backPicture_;
    QImage image_;
    qreal ratio_ = 1.0;  // the screen's pixel ratio at the last Rescaled
    qreal deviceScale_ = 1.0;
    bool takesClicks_ = false;
    bool leftPressed_ = false;
    int shownCard_ = 0;       // the card ShowCard shows, 0 for none
    CardArt* art_ = nullptr;  // the art it was drawn from
    std::function<void()> redraw_;
    ContentPainter content_;
    QSize deviceSize_;  // of the inner area
};

}  // namespace nuboteru
