/*
 * Builds and updates one player's hand row. The row is a felt PictureBox in the given window,
 * holding the name, message, score and call labels, and in row 1 a pass button. HandPositionAt
 * turns the x of a press into a 1-based card position. PaintHand and PaintWithGap both go through
 * PaintCards, which clears the felt, paints each nonzero picture at its slot and then marks the
 * box changed once. SetName, SetMessage and SetCall return early when neither text nor visibility
 * would change.
 */
#include "ui/hand_row.h"

#include "assets.h"
#include "engine/engine.h"
#include "game/numbers.h"
#include "game/row_geometry.h"
#include "ui/controls.h"

namespace nuboteru {

namespace {

// Joins stem and number into an object name, so ("picSPACE", 2) gives "picSPACE2".
QString Indexed(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index);
}

// A place of the row's inner area as a place among the row's children.
QRect InRow(const QRect& place) {
    // Children are placed on the box's outer rectangle, so a place given in the inner area moves
    // right and down by the border width.
    const int edge = layout::BorderWidth(layout::kRowBorder);
    return place.translated(edge, edge);
}

}  // namespace

// Measures the press from the margin less half a step, in steps, plus one, then rounds. With
// margin m and step s, x = m + 1.2s gives 0.7 + 1 = 1.7, which rounds to card 2.
int HandPositionAt(double x, int count) {
    const int step = CardStep(count);
    int pos = RoundToInt(((x - kRowMargin) - step / 2.0) / step + 1);
    // A press just right of the last card's strip takes the last card.
    if (pos > count && x <= kRowMargin + step * count + kCardWidth) {
        pos = count;
    }
    // Any press left of the first card or past the last card's strip gives 0.
    return pos >= 1 && pos <= count ? pos : 0;
}

HandRow::HandRow(QWidget* window, Player player, CardArt& art) : player_(player), art_(art) {
    using namespace layout;
    box_ = new PictureBox(window, Indexed("picSPACE", player), RowPlace(player), kRowBorder,
                          kFeltBack, assets::feltPath());
    // The name label's object number is the player plus 4, unlike the other labels of the row.
    name_ = MakeLabel(box_, Indexed("lblNAME", player + 4), InRow(QRect(kNamePlace, QSize(1, 1))),
                      {}, {.back = kNameBack, .align = Qt::AlignLeft});
    LabelLook messageLook{.back = kMessageBack,
                          .text = kMessageText,
                          .align = Qt::AlignRight,
                          .fontPixels = kMessageFont,
                          .bold = true};
    message_ = MakeLabel(box_, Indexed("lblMESSAGE", player),
                         InRow({kMessageRight, kMessageTop, 1, kMessageHeight}), {}, messageLook);
    // Each label starts 1x1, and the message, score and call start hidden until a Set call shows
    // them.
    message_->hide();
    score_ = MakeLabel(box_, Indexed("lblSCORE", player), InRow(kScorePlace), {},
                       {.back = kScoreBack, .align = Qt::AlignRight, .fontPixels = kMessageFont});
    score_->hide();
    call_ = MakeLabel(box_, Indexed("lblDOMIRO", player), InRow(CallPlace(player)), {},
                      {.back = kCallBack,
                       .text = kCallText,
                       .fontPixels = kCallFont,
                       .bold = true,
                       .italic = true});
    call_->hide();
    // Only row 1 gets a pass button; in every other row pass_ stays null.
    if (player == 1) {
        pass_ = MakeButton(box_, QStringLiteral("cmdPASS"), InRow(kPassPlace),
                           QStringLiteral("パス"), kPassBack, QStringLiteral("１枚引きます"));
        pass_->hide();
    }
}

void HandRow::PaintCards(const std::vector<Picture>& pictures, int step) {
    box_->Clear();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A picture of 0 leaves its slot as bare felt, which is how PaintWithGap draws the gap.
        if (pictures[i] != 0) {
            const QPoint at(CardLeft(static_cast<int>(i) + 1, step), layout::kCardTop);
            PaintCard(box_->image(), at, art_, pictures[i]);
        }
    }
    box_->Changed();
}

void HandRow::PaintHand(const std::vector<Picture>& pictures) {
    PaintCards(pictures, CardStep(static_cast<int>(pictures.size())));
}

void HandRow::PaintWithGap(const std::vector<Picture>& pictures) {
    PaintCards(pictures, layout::kFlightStep);
}

void HandRow::SetName(const QString& text) {
    if (name_->text() == text) {
        return;
    }
    name_->setText(text);
    // Lets the label grow to fit the new text from its fixed top-left corner.
    name_->adjustSize();
}

// Each turn step hides every message again; what does not change costs nothing.
void HandRow::SetMessage(bool shown, const QString& text) {
    if (message_->isVisibleTo(box_) == shown && message_->text() == text) {
        return;
    }
    message_->setText(text);
    // The message is right-aligned on kMessageRight: its left edge is that edge less the text's
    // width, so a longer text grows to the left.
    const int width = message_->sizeHint().width();
    message_->setGeometry(
        InRow({layout::kMessageRight - width, layout::kMessageTop, width, layout::kMessageHeight}));
    message_->setVisible(shown);
}

void HandRow::SetCall(bool shown, const QString& text) {
    if (call_->isVisibleTo(box_) == shown && call_->text() == text) {
        return;
    }
    call_->setText(text);
    call_->setVisible(shown);
}

// Unlike the other setters, this one always sets both text and visibility.
void HandRow::SetScore(bool shown, const QString& text) {
    score_->setText(text);
    score_->setVisible(shown);
}

}  // namespace nuboteru
