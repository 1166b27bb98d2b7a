#include "ui/table/picture_box.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets.h"
#include "ui/table/card_art.h"
#include "ui/table/controls.h"

namespace nuboteru {

namespace {

// The classic sunken edge between `outer` and `inner`: a grey and a white
// band outside `middle`, a dark and a light grey band inside it.
void DrawSunkenEdge(QPainter& painter, const QRect& outer, const QRect& middle,
                    const QRect& inner) {
    DrawFrameBand(painter, outer, middle, QColor(0x80, 0x80, 0x80), Qt::white);
    DrawFrameBand(painter, middle, inner, QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
}

// The four rows share one felt: a picture is read from the resources once
// per device scale and its copies share the pixels, which keeps the
// window's start quick. Other scales than 1 are drawn smoothly from it. Only
// the scale last asked for is kept: the boxes left at an older scale hold
// their own copies until they are rescaled too.
QImage SharedPicture(const QString& path, qreal deviceScale) {
    static QHash<QString, std::pair<qreal, QImage>> loaded;
    std::pair<qreal, QImage>& shared = loaded[path];
    if (shared.second.isNull() || shared.first != deviceScale) {
        QImage picture = assets::loadImage(path);
        if (deviceScale != 1.0) {
            picture = picture.scaled((QSizeF(picture.size()) * deviceScale).toSize(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        shared = {deviceScale, picture};
    }
    return shared.second;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& place,
                       layout::Border border, QRgb back, const QString& backPicture)
    : QWidget(parent), border_(border), back_(back), backPicturePath_(backPicture) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PlaceInTable(this, place);
    Rescaled();
}

QRect PictureBox::innerUnits() const {
    const int edge = layout::BorderWidth(border_);
    return QRect(QPoint(), TablePlace(this).size()).adjusted(edge, edge, -edge, -edge);
}

QRect PictureBox::inner() const {
    return TableToWidget(this, innerUnits());
}

QPoint PictureBox::ToDevice(QPoint innerUnits) const {
    const QPoint pixels =
        TableToWidget(this, QRect(innerUnits + this->innerUnits().topLeft(), QSize(1, 1)))
            .topLeft() -
        inner().topLeft();
    return {static_cast<int>(std::lround(pixels.x() * ratio_)),
            static_cast<int>(std::lround(pixels.y() * ratio_))};
}

void PictureBox::Rescaled() {
    ratio_ = devicePixelRatioF();
    deviceScale_ = TableScaleOf(this) * ratio_;
    backPicture_ =
        backPicturePath_.isEmpty() ? QImage() : SharedPicture(backPicturePath_, deviceScale_);
    update();
}

void PictureBox::ShowCard(CardArt& art, int index) {
    shownCard_ = index;
    art_ = &art;
    update();
}

QImage PictureBox::image() const {
    return Render(DeviceArea());
}

QImage PictureBox::Render(const QRect& devicePart) const {
    QImage part(devicePart.size(), QImage::Format_RGB32);
    {
        QPainter painter(&part);
        painter.translate(-devicePart.topLeft());
        Draw(painter, devicePart);
    }
    part.setDevicePixelRatio(ratio_);
    return part;
}

void PictureBox::Draw(QPainter& device, const QRect& part) const {
    // The clip tells the content painter what it may skip.
    device.setClipRect(part);
    device.fillRect(part, back_);
    if (!backPicture_.isNull()) {
        device.drawImage(QPoint(0, 0), backPicture_);
    }
    if (shownCard_ != 0 && art_ != nullptr) {
        // The card's corners are black in the picture itself.
        const QSize size = CardArt::DeviceCardSize(deviceScale_);
        device.fillRect(QRect(QPoint(0, 0), size), Qt::black);
        device.drawImage(QPoint(0, 0), art_->Card(shownCard_, size));
    }
    if (content_) {
        content_(device);
    }
}

QRect PictureBox::DevicePartOf(const QRect& widgetRect) const {
    const QRectF part = QRectF(widgetRect.intersected(inner()).translated(-inner().topLeft()));
    const QPoint topLeft(static_cast<int>(std::floor(part.left() * ratio_)),
                         static_cast<int>(std::floor(part.top() * ratio_)));
    // QRectF's right and bottom stand past the last pixel.
    const QPoint end(static_cast<int>(std::ceil(part.right() * ratio_)),
                     static_cast<int>(std::ceil(part.bottom() * ratio_)));
    return QRect(topLeft, end - QPoint(1, 1)).intersected(DeviceArea());
}

QRect PictureBox::DeviceArea() const {
    return QRect(QPoint(0, 0), (QSizeF(inner().size()) * ratio_).toSize());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // The box is opaque: the border fills every pixel around the picture,
    // each line a table unit, its edges rounded where they stand.
    QPainter painter(this);
    switch (border_) {
        case layout::Border::kSunken: {
            const QRect middle = TableToWidget(
                this, QRect(QPoint(), TablePlace(this).size()).adjusted(1, 1, -1, -1));
            DrawSunkenEdge(painter, rect(), middle, inner());
            break;
        }
        case layout::Border::kSingle:
            DrawSingleBorder(painter, *this);
            break;
        case layout::Border::kNone:
            break;
    }
    // Only the part the screen asks for is drawn.
    const QRect part = DevicePartOf(event->rect());
    if (!part.isEmpty()) {
        // Straight onto the screen's pixels: no picture is made for it.
        painter.translate(inner().topLeft());
        painter.scale(1 / ratio_, 1 / ratio_);
        Draw(painter, part);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    leftPressed_ = event->button() == Qt::LeftButton;
    if (takesClicks_) {
        emit Pressed(WidgetToTable(this, event->position()) - QPointF(innerUnits().topLeft()));
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && std::exchange(leftPressed_, false) &&
                       rect().contains(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
    if (click && takesClicks_) {
        emit Clicked();
    }
}

}  // namespace nuboteru
