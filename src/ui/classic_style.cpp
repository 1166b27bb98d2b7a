/*
 * A proxy style over Fusion that paints command-button panels itself, flat in the palette's Button
 * colour inside two bevel rings. It sends every focus rectangle to DrawFocusCue and hands all
 * other primitives to Fusion.
 */
#include "ui/classic_style.h"
#include "ui/focus_cue.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace nuboteru {

namespace {

// One ring of a bevel: top and left in one colour, bottom and right in another.
void Ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The later pen wins at shared pixels, so the top-right and bottom-left corners take the
    // bottom-right colour.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

ClassicButtonStyle::ClassicButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {  // round a check box's caption, an item of a list
        // The rectangle loses one pixel on its right and bottom before the cue is drawn.
        DrawFocusCue(*painter, *option, option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    painter->save();
    // Without antialiasing, the one-pixel ring lines land on whole pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, option->palette.button());
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor face(0xD4, 0xD0, 0xC8);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor dark(0x40, 0x40, 0x40);
    // Pressed or checked buttons swap the ring colours so the edge looks sunken.
    if (option->state & (State_Sunken | State_On)) {
        Ring(*painter, r, dark, light);
        Ring(*painter, r.adjusted(1, 1, -1, -1), shadow, face);
    } else {
        Ring(*painter, r, light, dark);
        Ring(*painter, r.adjusted(1, 1, -1, -1), face, shadow);
    }
    painter->restore();
    // Drawn after restore, outside the saved painter state, 3 pixels inside the two rings at top
    // and left and 4 at right and bottom.
    DrawFocusCue(*painter, *option, r.adjusted(3, 3, -4, -4));
}

}  // namespace nuboteru
