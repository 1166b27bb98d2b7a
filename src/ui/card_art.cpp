/*
 * Loads the card pictures and the mask on first use, each as RGB32 at the ratio the loader gave,
 * and paints a card through the mask with an AND then an XOR raster operation. CardArt keeps every
 * loaded image for later calls, and MakeImage gives a target in the same format.
 */
#include "ui/card_art.h"

#include <QPainter>

#include "assets.h"

namespace nuboteru {

namespace {

QImage LoadRgb32(const QString& path, qreal ratio) {
    QImage image = assets::loadImage(path, ratio);
    const qreal loaded = image.devicePixelRatio();
    // The ratio is read before conversion and set again after it, so the converted image carries
    // the loader's ratio.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(loaded);
    return image;
}

}  // namespace

// Any ratio above 1 picks the 2x set, so a ratio of 1.5 also loads 2.0.
CardArt::CardArt(qreal devicePixelRatio) : ratio_(devicePixelRatio > 1.0 ? 2.0 : 1.0) {}

const QImage& CardArt::Picture(int index) {
    QImage& picture = pictures_.at(static_cast<std::size_t>(index));
    // A null image means not yet loaded; a load that yields null stays null and is tried again on
    // the next call.
    if (picture.isNull()) {
        picture = LoadRgb32(assets::cardPath(index), ratio_);
    }
    return picture;
}

const QImage& CardArt::Mask() {
    if (mask_.isNull()) {
        mask_ = LoadRgb32(assets::cardMaskPath(), ratio_);
    }
    return mask_;
}

void PaintCard(QImage& target, QPoint at, CardArt& art, int index) {
    QPainter painter(&target);
    // The AND must come first: it blackens the card's area so the XOR can lay the card's colours
    // there.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(at, art.Mask());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(at, art.Picture(index));
}

QImage MakeImage(QSize logicalSize, qreal ratio, QRgb fill) {
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

}  // namespace nuboteru
