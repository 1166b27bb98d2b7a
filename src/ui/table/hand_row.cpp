/*
 * Builds and paints one player's row on the card table: a bordered picture box holding the cards,
 * plus labels for the name, message, score and call, and in player 1's row a pass button.
 * PaintHand and PaintWithGap store the pictures and the spacing between cards, then ask the box to
 * repaint. SetMarks and SetHint change only the aids and repaint the stored pictures. The box
 * calls Paint, which draws each card in device pixels, veils the unplayable ones, and then lets
 * PaintAids draw the mark strips and the hint frame. HandPositionAt maps a press back to a card
 * position.
 */
#include "ui/table/hand_row.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "game/numbers.h"
#include "ui/table/controls.h"
#include "ui/table/row_geometry.h"

namespace nuboteru {

namespace {

// Joins the stem and the number into an object name, e.g. "lblSCORE" and 3 give "lblSCORE3"; name
// labels pass player + 4, so player 1's is "lblNAME5".
QString Indexed(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index);
}

// A place of the row's inner area as a place among the row's children.
QRect InRow(const QRect& place) {
    // The row border is sunken, so this shift is 2 units: a place at (10, 10) lands at (12, 12).
    const int edge = layout::BorderWidth(layout::kRowBorder);
    return place.translated(edge, edge);
}

// The aids' colours: the mark under a card that may be played, the veil over
// one that may not, and the frame of the advised card.
constexpr QRgb kPlayableMark = qRgb(0xFF, 0xF0, 0x00);
// The alpha of 0x90 dims a card without hiding it.
constexpr QColor kVeil(0x10, 0x20, 0x10, 0x90);
constexpr QRgb kHintFrame = qRgb(0xFF, 0x20, 0x20);
constexpr int kMarkGap = 1;     // between a card's bottom and its mark
constexpr int kMarkHeight = 5;  // what is left of the row below the cards

}  // namespace

// Centres the rounding on each strip: with a step of 16, a press at x = kRowMargin + 24 gives (24
// - 8) / 16 + 1 = 2.
int HandPositionAt(double x, int count) {
    const int step = CardStep(count);
    int pos = RoundToInt(((x - kRowMargin) - step / 2.0) / step + 1);
    // A press just right of the last card's strip takes the last card.
    if (pos > count && x <= kRowMargin + step * count + kCardWidth) {
        pos = count;
    }
    // An empty row, or a press left of the cards or past the last card, gives 0.
    return pos >= 1 && pos <= count ? pos : 0;
}

HandRow::HandRow(QWidget* window, Player player, CardArt& art) : player_(player), art_(art) {
    using namespace layout;
    box_ = new PictureBox(window, Indexed("picSPACE", player), RowPlace(player), kRowBorder,
                          kFeltBack, assets::feltPath());
    // Starts as a 1 x 1 label; SetName fits it to its text.
    name_ = MakeLabel(box_, {.name = Indexed("lblNAME", player + 4),
                             .place = InRow(QRect(kNamePlace, QSize(1, 1))),
                             .look = {.back = kNameBack, .align = Qt::AlignLeft}});
    LabelLook messageLook{.back = kMessageBack,
                          .text = kMessageText,
                          .align = Qt::AlignRight,
                          .fontPixels = kMessageFont,
                          .bold = true};
    message_ = MakeLabel(box_, {.name = Indexed("lblMESSAGE", player),
                                .place = InRow({kMessageRight, kMessageTop, 1, kMessageHeight}),
                                .look = messageLook});
    message_->hide();
    score_ = MakeLabel(
        box_, {.name = Indexed("lblSCORE", player),
               .place = InRow(kScorePlace),
               .look = {.back = kScoreBack, .align = Qt::AlignRight, .fontPixels = kMessageFont}});
    score_->hide();
    call_ = MakeLabel(box_, {.name = Indexed("lblDOMIRO", player),
                             .place = InRow(CallPlace(player)),
                             .look = {.back = kCallBack,
                                      .text = kCallText,
                                      .fontPixels = kCallFont,
                                      .bold = true,
                                      .italic = true}});
    call_->hide();
    // Only player 1's row gets a pass button; in the other rows pass_ stays null.
    if (player == 1) {
        pass_ = MakeButton(box_, {.name = QStringLiteral("cmdPASS"),
                                  .place = InRow(kPassPlace),
                                  //: The human's button beside the row, 85 pixels wide
                                  .caption = QCoreApplication::translate("Table", "パス"),
                                  .back = kPassBack,
                                  .toolTip = QCoreApplication::translate("Table", "１枚引きます")});
        pass_->hide();
    }
    // The lambda captures this, so every repaint of the box runs this row's Paint.
    box_->SetContentPainter([this](QPainter& device) { Paint(device); });
}

void HandRow::PaintCards(const std::vector<Picture>& pictures, int step) {
    // SetMarks and SetHint pass pictures_ back in; the copy is skipped then.
    if (&pictures != &pictures_) {
        pictures_ = pictures;
    }
    step_ = step;
    box_->Changed();
}

void HandRow::Paint(QPainter& device) {
    const QSize size = CardArt::DeviceCardSize(box_->deviceScale());
    const std::vector<Picture>& pictures = pictures_;
    // Aids apply only while there is one flag per shown card; stale marks from a hand of 7 are
    // ignored once 6 cards are shown.
    const bool aided = marks_.size() == pictures.size();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Picture 0 is the gap left by a flying card.
        if (pictures[i] == 0) {
            continue;
        }
        const QPoint at =
            box_->ToDevice({CardLeft(static_cast<int>(i) + 1, step_), layout::kCardTop});
        if (device.hasClipping() && !device.clipBoundingRect().intersects(QRectF(at, size))) {
            continue;  // a card the repaint does not reach needs no picture
        }
        if (aided && !marks_[i]) {
            // The veil takes the card's own shape, corners and all.
            QImage veiled = art_.Card(pictures[i], size);
            QPainter veil(&veiled);
            // SourceAtop tints only where the card image is opaque, so its transparent corners
            // stay clear.
            veil.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            veil.fillRect(veiled.rect(), kVeil);
            veil.end();
            device.drawImage(at, veiled);
        } else {
            device.drawImage(at, art_.Card(pictures[i], size));
        }
    }
    if (aided || hint_ > 0) {
        PaintAids(device, static_cast<int>(pictures.size()), step_);
    }
}

void HandRow::PaintAids(QPainter& painter, int count, int step) {
    const qreal scale = box_->deviceScale();
    // A card's visible part: its strip, or the whole card for the last.
    auto visible = [&](int pos) {
        const int width = pos == count ? kCardWidth : step;
        return QRect(CardLeft(pos, step), layout::kCardTop, width, kCardHeight);
    };
    // Maps the exclusive bottom-right corner and then steps back one pixel, so that rectangles
    // touching in units still touch after rounding.
    auto device = [&](const QRect& units) {
        return QRect(box_->ToDevice(units.topLeft()),
                     box_->ToDevice(units.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    };
    if (marks_.size() == static_cast<std::size_t>(count)) {
        for (int pos = 1; pos <= count; ++pos) {
            if (marks_[pos - 1]) {
                // Trimming one unit from each side leaves a visible gap between the marks of
                // neighbouring cards.
                QRect strip = visible(pos).adjusted(1, 0, -1, 0);
                strip.setTop(layout::kCardTop + kCardHeight + kMarkGap);
                strip.setHeight(kMarkHeight - kMarkGap);
                painter.fillRect(device(strip), kPlayableMark);
            }
        }
    }
    if (hint_ >= 1 && hint_ <= count) {
        // At scale 1.5 the pen is 3 device pixels wide; it is never thinner than 2.
        const int line = std::max(2, static_cast<int>(std::lround(2 * scale)));
        QPen pen(QColor(kHintFrame), line);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRect frame = device(visible(hint_).adjusted(0, -2, 0, 2));
        // Insets by half the pen, so the stroke lies inside the frame; a 3-pixel pen insets by 1
        // at the top-left and by 2 at the bottom-right.
        painter.drawRect(frame.adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2));
    }
}

void HandRow::SetMarks(std::vector<bool> playable) {
    // An unchanged set of flags costs no repaint.
    if (playable == marks_) {
        return;
    }
    marks_ = std::move(playable);
    PaintCards(pictures_, step_);
}

void HandRow::SetHint(int hint) {
    if (hint == hint_) {
        return;
    }
    hint_ = hint;
    PaintCards(pictures_, step_);
}

void HandRow::PaintHand(const std::vector<Picture>& pictures) {
    PaintCards(pictures, CardStep(static_cast<int>(pictures.size())));
}

void HandRow::PaintWithGap(const std::vector<Picture>& pictures) {
    // Uses the flights' fixed step, the one FlightCardCorner counts with, so a flying card starts
    // where its row drew it.
    PaintCards(pictures, layout::kFlightStep);
}

void HandRow::SetName(const QString& text) {
    if (name_->text() == text) {
        return;
    }
    name_->setText(text);
    FitToText(name_);
}

// Each turn step hides every message again; what does not change costs nothing.
void HandRow::SetMessage(bool shown, const QString& text) {
    // isVisibleTo(box_) compares the label's own shown state, whether or not the window is visible
    // yet.
    if (message_->isVisibleTo(box_) == shown && message_->text() == text) {
        return;
    }
    message_->setText(text);
    // Grows leftwards from the right edge.
    PlaceInTable(message_, InRow({layout::kMessageRight - 1, layout::kMessageTop, 1,
                                  layout::kMessageHeight}));
    FitToText(message_, TextAnchor::kRight);
    message_->setVisible(shown);
}

void HandRow::SetCall(bool shown, const QString& text) {
    if (call_->isVisibleTo(box_) == shown && call_->text() == text) {
        return;
    }
    call_->setText(text);
    call_->setVisible(shown);
}

void HandRow::SetScore(bool shown, const QString& text) {
    // Unlike the other setters, this one always applies the text and visibility.
    score_->setText(text);
    score_->setVisible(shown);
}

}  // namespace nuboteru
