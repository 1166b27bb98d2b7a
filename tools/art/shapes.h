// Vector shapes the pictures are built from: suit signs, stars, and the
// katakana of the title written with a pen.
#pragma once

#include <QPainterPath>

namespace art {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// A suit sign filling the box from (-1, -1) to (1, 1), y pointing down.
QPainterPath suitPath(Suit suit);

// A five-pointed star centred on (0, 0) with its top point at (0, -1).
QPainterPath starPath();

// The word "ヌボテル" as pen strokes, one character per unit square, the
// squares stacked from (0, 0) downwards; stroke the path, do not fill it.
QPainterPath titleStrokes();

}  // namespace art
