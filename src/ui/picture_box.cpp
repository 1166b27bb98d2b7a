/*
 * A bordered box that keeps a picture of its inner area and draws it under the border. Clear fills
 * that picture with the back colour and the optional background picture, and ShowPicture fills it
 * with the back colour and a given picture, skipping one already shown. Presses report their place
 * inside the border, and a left press and release inside the box make a click.
 */
#include "ui/picture_box.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <utility>

#include "assets.h"
#include "ui/card_art.h"

namespace nuboteru {

namespace {

// The classic sunken edge: a grey and a white line outside, a dark and a
// light grey line inside.
void DrawSunkenEdge(QPainter& painter, const QRect& r) {
    // Top and left lines take the first colour, bottom and right the second; it is drawn once on
    // the edge and once one pixel inside.
    auto frame = [&](const QRect& box, QColor topLeft, QColor bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    frame(r, QColor(0x80, 0x80, 0x80), Qt::white);
    frame(r.adjusted(1, 1, -1, -1), QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
}

// The four rows share one felt: a picture is read from the resources once
// and its copies share the pixels, which keeps the window's start quick.
QImage SharedPicture(const QString& path, qreal ratio) {
    // Keyed by path and ratio, so the 1x and 2x copies of one file are kept apart; QImage copies
    // share their pixels until one is written to.
    static QHash<QPair<QString, qreal>, QImage> loaded;
    auto found = loaded.find({path, ratio});
    if (found == loaded.end()) {
        found = loaded.insert({path, ratio}, assets::loadImage(path, ratio));
    }
    return *found;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& place,
                       layout::Border border, QRgb back, const QString& backPicture)
    : QWidget(parent), border_(border), back_(back) {
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cards come at 1x and 2x: a box's image takes the one they are painted at.
    const qreal ratio = parent != nullptr && parent->devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    if (!backPicture.isEmpty()) {
        backPicture_ = SharedPicture(backPicture, ratio);
    }
    // The picture covers only the inner area; the border is painted around it in paintEvent.
    image_ = MakeImage(inner().size(), ratio, back_);
    Clear();
}

QRect PictureBox::inner() const {
    const int edge = layout::BorderWidth(border_);
    return rect().adjusted(edge, edge, -edge, -edge);
}

void PictureBox::Clear() {
    // Zero stands for no picture shown, so the next ShowPicture draws whatever it is given.
    shown_ = 0;
    image_.fill(back_);
    if (!backPicture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(QPoint(0, 0), backPicture_);
    }
    update();
}

void PictureBox::ShowPicture(const QImage& picture) {
    // A null picture is never skipped and leaves the back colour alone; the background picture is
    // drawn only by Clear, not here.
    if (!picture.isNull() && picture.cacheKey() == shown_) {
        return;
    }
    shown_ = picture.cacheKey();
    image_.fill(back_);
    QPainter painter(&image_);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    switch (border_) {
        case layout::Border::kSunken:
            DrawSunkenEdge(painter, rect());
            break;
        case layout::Border::kSingle:
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            break;
        case layout::Border::kNone:
            break;
    }
    painter.drawImage(inner().topLeft(), image_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Kept so that a release counts as a click only after a left press.
    leftPressed_ = event->button() == Qt::LeftButton;
    if (takesClicks_) {
        // Given in the picture's coordinates: with a 2-pixel border, a press at (5, 7) is sent as
        // (3, 5).
        emit Pressed(event->position() - QPointF(inner().topLeft()));
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // exchange clears the press on every left release, even outside the box, so a later release
    // cannot click without a new press.
    const bool click = event->button() == Qt::LeftButton && std::exchange(leftPressed_, false) &&
                       rect().contains(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
    if (click && takesClicks_) {
        emit Clicked();
    }
}

}  // namespace nuboteru
