// One hand row, picSPACE(p): the felt with the player's cards, the name label
// (with the arrow of the current player), the message, the game score, the
// call, and in the human's row the pass button.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "game/card.h"
#include "ui/table/card_art.h"
#include "ui/table/picture_box.h"

namespace nuboteru {

// The hand position (1 to count) of the card a press at x hits in a row of
// count cards, or 0 for none. x is measured in the table's own units (its
// 697 x 465 client area at scale 1) from the left of the row's inner area,
// so a window shown at another size converts the press back to these units
// first. Each card is hit on its visible strip; the last card, lying on
// top, on its whole width.
int HandPositionAt(double x, int count);

class HandRow {
  public:
    HandRow(QWidget* window, Player player, CardArt& art);

    // Shows the pictures in hand order (54 the back), 16
    // pixels apart, or closer in a hand too long for the row.
    void PaintHand(const std::vector<Picture>& pictures);
    // The row while a card flies to the field: the others 16 pixels apart, a
    // gap (picture 0) where the flying card stood.
    void PaintWithGap(const std::vector<Picture>& pictures);

    // The aids of the human's turn over the painted cards: with `playable`
    // (one flag per card shown, else empty) the cards that may be played
    // are marked below and the others dimmed; `hint` (a hand position, else
    // 0) is framed as the advised card. Kept until changed, also across a
    // repaint of the same number of cards.
    void SetMarks(std::vector<bool> playable);
    void SetHint(int hint);
    const std::vector<bool>& marks() const { return marks_; }
    int hint() const { return hint_; }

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
    // Draws the cards and the aids over the felt, in the box's device pixels.
    void Paint(QPainter& device);
    void PaintAids(QPainter& painter, int count, int step);

    Player player_;
    CardArt& art_;
    std::vector<Picture> pictures_;  // what the row shows, painted again at a new scale
    int step_ = 0;
    std::vector<bool> marks_;
    int hint_ = 0;
    PictureBox* box_;
    QLabel* name_;
    QLabel* message_;
    QLabel* score_;
    QLabel* call_;
    QPushButton* pass_ = nullptr;
};

}  // namespace nuboteru
