/*
 * Builds the suit signs, a star and the title's pen strokes as QPainterPath outlines in unit
 * coordinates, leaving size, position and ink to the caller's transform and pen. The suit builders
 * are private to the file and reached through suitPath. The spade and the club take the shared
 * stem by union, so each comes back as one filled outline.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

// Traced from the bottom point up the left lobe to the notch at (0, -0.58), then down the right
// side with the same control points, their x negated.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0, 0.95);
    p.cubicTo(-0.25, 0.62, -1.0, 0.18, -1.0, -0.35);
    p.cubicTo(-1.0, -0.9, -0.3, -1.08, 0, -0.58);
    p.cubicTo(0.3, -1.08, 1.0, -0.9, 1.0, -0.35);
    p.cubicTo(1.0, 0.18, 0.25, 0.62, 0, 0.95);
    p.closeSubpath();
    return p;
}

// The flared stem under a spade or a club.
QPainterPath stem() {
    QPainterPath p;
    p.moveTo(-0.07, 0.2);
    p.cubicTo(-0.07, 0.62, -0.25, 0.86, -0.5, 0.98);
    p.lineTo(0.5, 0.98);
    p.cubicTo(0.25, 0.86, 0.07, 0.62, 0.07, 0.2);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p;
    p.moveTo(0, -1.0);
    p.cubicTo(0.3, -0.6, 1.0, -0.28, 1.0, 0.2);
    p.cubicTo(1.0, 0.66, 0.36, 0.78, 0.0, 0.36);
    p.cubicTo(-0.36, 0.78, -1.0, 0.66, -1.0, 0.2);
    p.cubicTo(-1.0, -0.28, -0.3, -0.6, 0, -1.0);
    p.closeSubpath();
    // The stem begins at y 0.2, above the point where the lobes meet at (0, 0.36), so the two
    // overlap and the union leaves a single outline with no seam.
    return p.united(stem());
}

QPainterPath club() {
    QPainterPath p;
    const double r = 0.44;
    p.addEllipse(QPointF(0, -0.52), r, r);
    p.addEllipse(QPointF(-0.52, 0.12), r, r);
    p.addEllipse(QPointF(0.52, 0.12), r, r);
    p.addEllipse(QPointF(0, -0.02), 0.3, 0.3);
    // With the default odd-even fill the overlaps of the four circles would be left empty;
    // simplified() then merges them into one outline before the stem is added.
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(stem());
}

QPainterPath diamond() {
    QPainterPath p;
    // The control points lie inside the straight edges, so the sides bow inward; the sign is 1.56
    // wide and 2 tall.
    p.moveTo(0, -1.0);
    p.quadTo(0.32, -0.38, 0.78, 0);
    p.quadTo(0.32, 0.38, 0, 1.0);
    p.quadTo(-0.32, 0.38, -0.78, 0);
    p.quadTo(-0.32, -0.38, 0, -1.0);
    p.closeSubpath();
    return p;
}

}  // namespace

QPainterPath suitPath(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return club();
        case Suit::Diamonds:
            return diamond();
        case Suit::Hearts:
            return heart();
        case Suit::Spades:
            return spade();
    }
    // Reached only for a value outside the four enumerators, such as an int cast to Suit, and
    // gives an empty path.
    return {};
}

QPainterPath starPath() {
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        // Even vertices are the points on the unit circle and odd ones the inner corners at radius
        // 0.4, each 36 degrees on from the last, with i = 0 straight up.
        const double r = (i % 2 == 0) ? 1.0 : 0.4;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            p.moveTo(pt);
        } else {
            p.lineTo(pt);
        }
    }
    p.closeSubpath();
    return p;
}

QPainterPath titleStrokes() {
    // Each stroke starts with moveTo and no subpath is closed, so stroking draws no line back to a
    // stroke's start.
    QPainterPath p;
    // ヌ: a hooked stroke and the short stroke across it.
    p.moveTo(0.16, 0.16);
    p.lineTo(0.8, 0.16);
    p.cubicTo(0.72, 0.5, 0.5, 0.76, 0.14, 0.92);
    p.moveTo(0.34, 0.44);
    p.cubicTo(0.55, 0.56, 0.72, 0.7, 0.84, 0.88);

    // ボ: ホ, kept to the left, with the voicing marks at its top right.
    p.moveTo(0.04, 1.34);
    p.lineTo(0.7, 1.34);
    p.moveTo(0.38, 1.08);
    p.lineTo(0.38, 1.9);
    p.lineTo(0.26, 1.82);
    p.moveTo(0.2, 1.56);
    p.lineTo(0.04, 1.8);
    p.moveTo(0.56, 1.56);
    p.lineTo(0.72, 1.8);
    p.moveTo(0.7, 1.0);
    p.lineTo(0.78, 1.2);
    p.moveTo(0.92, 0.98);
    p.lineTo(1.0, 1.18);

    // テ: two bars and the falling stroke.
    p.moveTo(0.2, 2.14);
    p.lineTo(0.8, 2.14);
    p.moveTo(0.06, 2.42);
    p.lineTo(0.94, 2.42);
    p.moveTo(0.5, 2.42);
    p.cubicTo(0.5, 2.7, 0.4, 2.84, 0.18, 2.94);

    // ル: the falling left stroke and the right stroke with its flick.
    p.moveTo(0.3, 3.12);
    p.cubicTo(0.3, 3.5, 0.26, 3.74, 0.06, 3.92);
    p.moveTo(0.58, 3.08);
    p.lineTo(0.58, 3.88);
    p.lineTo(0.94, 3.62);
    return p;
}

}  // namespace art
