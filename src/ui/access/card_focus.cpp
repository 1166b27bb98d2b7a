#include "ui/access/card_focus.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "ui/table/layout.h"
#include "ui/table/picture_box.h"
#include "ui/table/row_geometry.h"

namespace nuboteru {

namespace {

// The row's inner width at the table's own size; the layer scales with it.
constexpr int kInnerWidth = layout::kRowSize.width() - 2 * layout::BorderWidth(layout::kRowBorder);

// The frame: a blue bar in the felt above and below the card, and blue
// sides that take only the outermost pixels of the neighbours, so that the
// corner index on a 16-pixel strip stays free. A white edge outside the
// blue keeps it apart from dark card backs and from the felt.
const QColor kFrameColour(0x00, 0x00, 0xFF);
const QColor kFrameEdge(0xFF, 0xFF, 0xFF);
constexpr int kBar = 4;   // above and below the card
constexpr int kSide = 2;  // beside its strip
// On the card ヒント marks, the hint's red takes the frame's inner part:
// the sides and all but the outer two units of the bars.
const QColor kHintColour(0xFF, 0x20, 0x20);
constexpr int kHintBar = 3;

}  // namespace

QRect VisibleCardPart(int pos, int count) {
    const int step = CardStep(count);
    const int width = pos == count ? kCardWidth : step;
    return {CardLeft(pos, step), layout::kCardTop, width, kCardHeight};
}

namespace {

// Places are worked out at the table's own size and shown at the row's.
QRectF Scaled(const QRect& r, qreal scale) {
    return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
}

qreal RowScale(const PictureBox& row) {
    return static_cast<qreal>(row.inner().width()) / kInnerWidth;
}

}  // namespace

QRectF VisibleCardPartIn(const PictureBox& row, int pos, int count) {
    return Scaled(VisibleCardPart(pos, count), RowScale(row)).translated(row.inner().topLeft());
}

CardFocus::CardFocus(PictureBox* row) : QFocusFrame(row), row_(row) {
    setObjectName(QStringLiteral("cardFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(row->inner());
    lower();  // under the row's labels and the pass button
    row->installEventFilter(this);
}

void CardFocus::Offer(const std::vector<bool>& playable, int start) {
    playable_ = playable;
    position_ = playable_.empty() ? 0 : std::clamp(start, 1, count());
    update();
    emit Moved(position_);
}

void CardFocus::Move(int by) {
    if (!open()) {
        return;
    }
    const int to = std::clamp(position_ + by, 1, count());
    if (to != position_) {
        position_ = to;
        update();
        emit Moved(position_);
    }
}

void CardFocus::SetKeyboardInUse(bool inUse) {
    if (keyboardInUse_ != inUse) {
        keyboardInUse_ = inUse;
        update();
    }
}

void CardFocus::SetHinted(int pos) {
    if (hinted_ != pos) {
        hinted_ = pos;
        update();
    }
}

bool CardFocus::Playable(int pos) const {
    return pos >= 1 && pos <= count() && playable_[static_cast<std::size_t>(pos - 1)];
}

bool CardFocus::FrameShown() const {
    return open() && keyboardInUse_ && row_->hasFocus() && isVisible();
}

bool CardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row_) {
        switch (event->type()) {
            case QEvent::Resize:
                setGeometry(row_->inner());
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                update();
                break;
            default:
                break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void CardFocus::paintEvent(QPaintEvent*) {
    if (!FrameShown()) {
        return;
    }
    const qreal scale = RowScale(*row_);
    const auto scaled = [scale](const QRect& r) { return Scaled(r, scale); };
    const QRect card = VisibleCardPart(position_, count());
    const QRect frame = card.adjusted(-kSide, -kBar - 1, kSide, kBar + 1);
    QPainter painter(this);
    painter.fillRect(scaled(frame.adjusted(-1, -1, 1, 1)), kFrameEdge);
    painter.fillRect(scaled(frame), kFrameColour);
    if (hinted_ == position_) {
        painter.fillRect(scaled(card.adjusted(-kSide, -kHintBar, kSide, kHintBar)), kHintColour);
    }
    // The card itself shows through whole: the sides take only the
    // neighbours' edges.
    const qreal ratio = row_->devicePixelRatioF();
    const QRectF target = scaled(card);
    const QRectF source(target.topLeft() * ratio, target.size() * ratio);
    const QRect part = source.toAlignedRect();
    painter.drawImage(target, row_->Render(part), source.translated(-part.topLeft()));
}

}  // namespace nuboteru
