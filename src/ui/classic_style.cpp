#include "ui/classic_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace nuboteru {

namespace {

// One ring of a bevel: top and left in one colour, bottom and right in another.
void Ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// The focus cue of a classic desktop: a dotted line, pixel on, pixel off.
void DottedRect(QPainter& painter, const QRect& r) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int x = r.left(); x <= r.right(); x += 2) {
        painter.fillRect(x, r.top(), 1, 1, Qt::black);
        painter.fillRect(x, r.bottom(), 1, 1, Qt::black);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        painter.fillRect(r.left(), y, 1, 1, Qt::black);
        painter.fillRect(r.right(), y, 1, 1, Qt::black);
    }
    painter.restore();
}

// The keyboard's focus is shown once the keyboard moves it, never after a
// click: a player with the mouse sees the buttons as they always were.
bool ShowsFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

ClassicButtonStyle::ClassicButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        if (ShowsFocus(option)) {
            DottedRect(*painter, option->rect.adjusted(0, 0, -1, -1));
        }
        return;
    }
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, option->palette.button());
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor face(0xD4, 0xD0, 0xC8);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor dark(0x40, 0x40, 0x40);
    if (option->state & (State_Sunken | State_On)) {
        Ring(*painter, r, dark, light);
        Ring(*painter, r.adjusted(1, 1, -1, -1), shadow, face);
    } else {
        Ring(*painter, r, light, dark);
        Ring(*painter, r.adjusted(1, 1, -1, -1), face, shadow);
    }
    if (ShowsFocus(option)) {
        DottedRect(*painter, r.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}

}  // namespace nuboteru
