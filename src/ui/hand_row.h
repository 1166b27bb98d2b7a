// One hand row, picSPACE(p): the felt with the player's cards, the name label
// (with the arrow of the current player), the message, the game score, the
// call, and in the human's row the pass button.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "game/card.h"
#include "ui/card_art.h"
#include "ui/picture_box.h"

namespace nuboteru {

class HandRow {
  public:
    HandRow(QWidget* window, Player player, CardArt& art);

    // Clears the row and paints the pictures in hand order (54 the back), 16
    // pixels apart, or closer in a hand too long for the row.
    void PaintHand(const std::vector<Picture>& pictures);
    // The row while a card flies to the field: the others 16 pixels apart, a
    // gap (picture 0) where the flying card stood.
    void PaintWithGap(const std::vector<Picture>& pictures);

    void SetName(const QString& text);
    void SetMessage(bool shown, const QString& text);
    void SetCall(bool shown, const QString& text);
    void SetScore(bool shown, const QString& text);

    PictureBox* box() const { return box_; }
    QLabel* name() const { return name_; }
    QLabel* message() const { return message_; }
    QLabel* score() const { return score_; }
    QLabel* call() const { return call_; }
    QPushButton* pass() const { return pass_; }  // the human's row only

  private:
    void PaintCards(const std::vector<Picture>& pictures, int step);

    Player player_;
    CardArt& art_;
    std::vector<Picture> pictures_;  // what the row shows, painted again at a new scale
    int step_ = 0;
    PictureBox* box_;
    QLabel* name_;
    QLabel* message_;
    QLabel* score_;
    QLabel* call_;
    QPushButton* pass_ = nullptr;
};

}  // namespace nuboteru
