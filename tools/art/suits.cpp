/*
 * Paints one suit sign into a square transparent image, choosing its inks from the suit index and
 * the four-colour flag and scaling the unit outline from shapes.h to the requested size.
 */
#include "suits.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "shapes.h"

namespace art {

QImage suitPicture(int suit) {
    return suitPicture(suit, 32, false);
}

QImage suitPicture(int suit, int pixels, bool fourColour) {
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The inks of the cards' suits: black and red, or in the four-colour
    // deck the clubs' green and the diamonds' blue.
    QColor line(0, 0, 0);
    QColor fill(0x10, 0x10, 0x10);
    if (suit == 1 || suit == 2) {
        line = QColor(0x90, 0, 0);
        fill = QColor(0xE0, 0x00, 0x00);
    }
    if (fourColour && suit == 0) {
        line = QColor(0x00, 0x80, 0x20);
        fill = QColor(0x10, 0x88, 0x2E);
    } else if (fourColour && suit == 1) {
        line = QColor(0, 0, 0x90);
        fill = QColor(0x00, 0x00, 0xE0);
    }
    // The path is mapped before drawing, so the pen is not scaled with it and its width is scaled
    // by hand; at 32 pixels the unit box lands on 3.5 to 28.5, a 3.5 pixel margin.
    const double scale = pixels / 32.0;
    QTransform t;
    t.translate(16 * scale, 16 * scale);
    t.scale(12.5 * scale, 12.5 * scale);
    p.setPen(QPen(line, 0.8 * scale));
    p.setBrush(fill);
    p.drawPath(t.map(suitPath(static_cast<Suit>(suit))));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace art
