// The card pictures and their mask, and painting a card through the mask.
//
// A card is painted in two steps, both without scaling: the mask with AND
// (the card's area turns black, the twelve corner pixels keep what lay
// there), then the card with XOR (the black area takes the card's colours;
// the card's black corners leave the background as it was). The pictures are
// loaded once, when first used, from the ready-made resources; at a device
// pixel ratio above 1 the 2x set is used.
#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "engine/events.h"

namespace nuboteru {

class CardArt {
  public:
    explicit CardArt(qreal devicePixelRatio);

    qreal ratio() const { return ratio_; }
    // Picture 1 to 54 (54 the back), as RGB32.
    const QImage& Picture(int index);
    const QImage& Mask();

  private:
    qreal ratio_;
    std::array<QImage, kCardBack + 1> pictures_;
    QImage mask_;
};

// Paints card picture `index` into `target` (RGB32, any device pixel ratio)
// with its top-left corner at `at` (logical pixels), through the mask.
void PaintCard(QImage& target, QPoint at, CardArt& art, int index);

// An RGB32 image of `logicalSize` at `ratio`, filled with `fill`.
QImage MakeImage(QSize logicalSize, qreal ratio, QRgb fill);

}  // namespace nuboteru
