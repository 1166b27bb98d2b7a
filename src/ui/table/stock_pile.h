// The stock pile, picDAI: the face-down stock in twelve stages from the full
// stock after the deal to a single card, nothing once it is used up, and in
// its corner "残り..枚".
#pragma once

#include <QLabel>
#include <memory>

#include "card_decks.h"
#include "ui/table/picture_box.h"

namespace nuboteru {

class StockArea {
  public:
    explicit StockArea(QWidget* window);

    // Stage 1 (thickest) to 12 (one card) for the cards left; 0 for none.
    static int Stage(int cardsLeft);

    // Shows the pile for cardsLeft over the area's background, through its
    // mask, applied once when a stage is first shown.
    void Show(int cardsLeft);
    void SetText(const QString& text);
    // The pile in the back of a desktop deck, stage by stage; null shows the
    // built-in deck's.
    void UsePiles(std::shared_ptr<const assets::PileSet> piles);

    PictureBox* box() const { return box_; }
    QLabel* remain() const { return remain_; }

  private:
    // The pile on show, at the box's device scale; null for none.
    const QImage* Pile();

    PictureBox* box_;
    std::shared_ptr<const assets::PileSet> piles_;
    QLabel* remain_;
    int shown_ = 0;
    // The pile on show at the box's device scale.
    QImage scaled_;
    int scaledStage_ = 0;
    qreal scaledAt_ = 0;
};

}  // namespace nuboteru
