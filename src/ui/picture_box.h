// A picture box: a widget that owns the image painted into it and repaints
// itself from that image. Clearing restores its background colour and
// background picture. Its image has the device pixel ratio of the screen, so
// cards painted into it stay sharp on high-DPI screens.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/layout.h"

namespace nuboteru {

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    PictureBox(QWidget* parent, const QString& name, const QRect& place, layout::Border border,
               QRgb back, const QString& backPicture = {});

    // Inner area (inside the border), in the box's own coordinates.
    QRect inner() const;
    // The kept image: inner size at the device pixel ratio, RGB32. Painting
    // into it forgets which picture ShowPicture showed.
    QImage& image() {
        shown_ = 0;
        return image_;
    }
    const QImage& image() const { return image_; }
    // Back to the background colour and picture.
    void Clear();
    // Shows `picture` unmasked at the inner area's top-left, cut to it. The
    // picture already shown costs nothing.
    void ShowPicture(const QImage& picture);
    // Call after painting into image().
    void Changed() { update(); }

    // Presses and clicks are reported only while the box takes clicks.
    void SetTakesClicks(bool takes) { takesClicks_ = takes; }
    bool takesClicks() const { return takesClicks_; }

  signals:
    // A mouse press at x, y of the inner area.
    void Pressed(QPointF innerPos);
    // A left click: the left button pressed on the box and released over it,
    // as a button reacts.
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    layout::Border border_;
    QRgb back_;
    QImage backPicture_;
    QImage image_;
    bool takesClicks_ = false;
    bool leftPressed_ = false;
    qint64 shown_ = 0;  // the cache key of the picture shown, 0 for none
};

}  // namespace nuboteru
