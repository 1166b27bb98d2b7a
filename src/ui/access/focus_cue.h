// The keyboard's focus as a classic desktop shows it: a dotted black line,
// pixel on, pixel off, inside a button or round a check box's caption.
//
// It shows only once the keyboard has moved the focus in that window (Qt's
// State_KeyboardFocusChange), never after a click: a player with the mouse
// sees the controls as they always were.
#pragma once

#include <QRect>

class QPainter;
class QStyleOption;

namespace nuboteru {

// Draws the cue on `around` when the option has the keyboard's focus.
void DrawFocusCue(QPainter& painter, const QStyleOption& option, const QRect& around);

}  // namespace nuboteru
