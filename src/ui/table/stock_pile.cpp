#include "ui/table/stock_pile.h"

#include <QPainter>

#include "assets.h"
#include "card_decks.h"
#include "ui/table/controls.h"

namespace nuboteru {

namespace {

// Pile stage 1-12 of the built-in deck with its mask applied once: the pile
// where the mask is black, transparent elsewhere; on the stock's background
// it paints what the mask-then-pile painting did. Only the stage last asked
// for is kept: a stage lasts three cards, and its pictures are decoded once
// when it comes.
const QImage& DecodedPile(int stage) {
    static QImage pile;
    static int decoded = 0;
    if (stage != decoded) {
        decoded = stage;
        pile = assets::loadPile(stage);
    }
    return pile;
}

}  // namespace

StockArea::StockArea(QWidget* window) {
    using namespace layout;
    box_ = new PictureBox(window, QStringLiteral("picDAI"), kStockPlace, Border::kNone, kStockBack,
                          assets::stockBackgroundPath());
    remain_ = MakeLabel(box_, {.name = QStringLiteral("lblREMAIN"),
                               .place = QRect(0, 0, 1, 1),
                               .look = {.text = kStockText, .border = false, .transparent = true}});
    box_->SetContentPainter([this](QPainter& device) {
        if (const QImage* pile = Pile()) {
            device.drawImage(QPoint(0, 0), *pile);
        }
    });
}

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
    if (cardsLeft != shown_) {
        shown_ = cardsLeft;
        box_->Changed();
    }
}

const QImage* StockArea::Pile() {
    const int stage = Stage(shown_);
    if (stage == 0) {
        return nullptr;
    }
    const qreal scale = box_->deviceScale();
    const QImage& decoded =
        piles_ ? (*piles_)[static_cast<std::size_t>(stage - 1)] : DecodedPile(stage);
    if (scale == 1.0) {
        scaled_ = decoded;  // shares the pixels
    } else if (scaledStage_ != stage || scaledAt_ != scale) {
        // The pile is drawn soft-edged at four times its size and reduced;
        // another size is made from it smoothly, never pixel by pixel. Only
        // the pile on show is kept at this size.
        scaled_ = decoded.scaled((QSizeF(decoded.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
    scaledStage_ = stage;
    scaledAt_ = scale;
    return &scaled_;
}

void StockArea::UsePiles(std::shared_ptr<const assets::PileSet> piles) {
    if (piles != piles_) {
        piles_ = std::move(piles);
        scaledStage_ = 0;  // the pile on show is drawn again
        box_->Changed();
    }
}

void StockArea::SetText(const QString& text) {
    remain_->setText(text);
    FitToText(remain_);
}

}  // namespace nuboteru
