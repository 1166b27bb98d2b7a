/*
 * Draws the stock pile in a picture box, with a text label over it. Show clears the box, picks a
 * stage from the number of cards left and draws that stage's pile through its mask; SetText
 * changes the label and sizes it to the new text.
 */
#include "ui/stock_pile.h"

#include <QPainter>

#include "assets.h"
#include "ui/controls.h"

namespace nuboteru {

namespace {

constexpr int kStages = 12;

// The pixel ratio of the loaded image is set on the converted one, so drawing places it at the
// box's device scale.
QImage LoadRgb32(const QString& path, qreal ratio) {
    const QImage loaded = assets::loadImage(path, ratio);
    QImage image = loaded.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(loaded.devicePixelRatio());
    return image;
}

}  // namespace

StockArea::StockArea(QWidget* window) {
    using namespace layout;
    box_ = new PictureBox(window, QStringLiteral("picDAI"), kStockPlace, Border::kNone, kStockBack,
                          assets::stockBackgroundPath());
    // The label starts as a 1 by 1 placeholder; SetText sizes it to its text.
    remain_ = MakeLabel(box_, QStringLiteral("lblREMAIN"), QRect(0, 0, 1, 1), {},
                        {.text = kStockText, .border = false, .transparent = true});
}

// Stage 0 draws nothing. Counts 31 to 29 give stage 2, 28 gives 3, 5 gives 10, 3 or 4 give 11, and
// 1 or 2 give 12.
int StockArea::Stage(int cardsLeft) {
    if (cardsLeft <= 0) {
        return 0;
    }
    if (cardsLeft <= 2) {
        return 12;
    }
    if (cardsLeft <= 4) {
        return 11;
    }
    // Three cards a stage from 31 down to 5; the full stock alone is stage 1.
    return cardsLeft >= 32 ? 1 : (31 - cardsLeft) / 3 + 2;
}

void StockArea::Show(int cardsLeft) {
    box_->Clear();
    const int stage = Stage(cardsLeft);
    if (stage != 0) {
        const qreal ratio = box_->image().devicePixelRatio();
        // The masks are numbered after the 12 pile pictures, so stage s uses mask s + 12.
        const QImage mask = LoadRgb32(assets::pilePath(stage + kStages), ratio);
        const QImage pile = LoadRgb32(assets::pilePath(stage), ratio);
        QPainter painter(&box_->image());
        // The mask is ANDed into the background, then the pile is XORed over it: where the mask is
        // black the pile's pixels replace the background, and where the mask is white and the pile
        // black the background stays.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(QPoint(0, 0), mask);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(QPoint(0, 0), pile);
    }
    // Repaints the box, including when it was only cleared.
    box_->Changed();
}

void StockArea::SetText(const QString& text) {
    remain_->setText(text);
    remain_->adjustSize();
}

}  // namespace nuboteru
