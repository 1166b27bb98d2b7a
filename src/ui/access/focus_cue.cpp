/*
 * Draws a dotted black rectangle only when the option has both the focus and the
 * keyboard-focus-change flags. It sets every second pixel along each edge, starting from the
 * corners, so an edge five pixels long gets dots at offsets 0, 2 and 4. The painter's state is
 * saved and restored around the drawing.
 */
#include "ui/access/focus_cue.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace nuboteru {

void DrawFocusCue(QPainter& painter, const QStyleOption& option, const QRect& around) {
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange)) {
        return;
    }
    painter.save();
    // Without antialiasing, each 1×1 fill stays a single sharp pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int x = around.left(); x <= around.right(); x += 2) {
        painter.fillRect(x, around.top(), 1, 1, Qt::black);
        painter.fillRect(x, around.bottom(), 1, 1, Qt::black);
    }
    for (int y = around.top(); y <= around.bottom(); y += 2) {
        painter.fillRect(around.left(), y, 1, 1, Qt::black);
        painter.fillRect(around.right(), y, 1, 1, Qt::black);
    }
    painter.restore();
}

}  // namespace nuboteru
