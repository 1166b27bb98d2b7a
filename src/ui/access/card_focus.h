// The keyboard's focus on a card of the human's hand: which card it is on
// while the human is offered a move, and the frame that shows it.
//
// The frame is a see-through layer over the row's inner area, so the row's
// own picture of the cards stays as it is. It is drawn only while the offer
// is open, the row has the keyboard focus and the keyboard is being used: a
// player who plays with the mouse never sees it. It is a focus frame in Qt's
// sense, which also keeps it out of what a screen reader is told: the cards
// themselves say where the focus is.
#pragma once

#include <QFocusFrame>
#include <QRect>
#include <vector>

namespace nuboteru {

class PictureBox;

// The part of card `pos` (1 to count) that shows in a row of `count`, in the
// row's inner units at the table's own size: its strip, or the whole of the
// last card, which lies on top.
QRect VisibleCardPart(int pos, int count);
// That part in the coordinates of the row's widget, at the row's size now.
QRectF VisibleCardPartIn(const PictureBox& row, int pos, int count);

class CardFocus : public QFocusFrame {
    Q_OBJECT

  public:
    explicit CardFocus(PictureBox* row);

    // The offer opens on a hand whose cards the rules let play or not, the
    // focus on `start`; or it closes (an empty hand).
    void Offer(const std::vector<bool>& playable, int start);
    // One card to the left (-1) or right (+1), stopping at the ends.
    void Move(int by);
    // Whether the frame may be drawn: the keyboard is in use.
    void SetKeyboardInUse(bool inUse);
    // The card ヒント marks (0 for none): where the frame stands on it, it
    // shows the hint's red inside its own blue, so that both are seen.
    void SetHinted(int pos);

    bool open() const { return !playable_.empty(); }
    int position() const { return position_; }  // 0 while no offer is open
    int count() const { return static_cast<int>(playable_.size()); }
    bool Playable(int pos) const;
    bool keyboardInUse() const { return keyboardInUse_; }
    // The frame is on the screen now.
    bool FrameShown() const;

  signals:
    // The focus went to another card, or the offer opened or closed.
    void Moved(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureBox* row_;
    std::vector<bool> playable_;
    int position_ = 0;
    int hinted_ = 0;
    bool keyboardInUse_ = false;
};

}  // namespace nuboteru
