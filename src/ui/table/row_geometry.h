// The human's row of cards, in pixels of the table: where each card of the
// hand stands. The window's hit test of a click and its painting of the rows
// must agree on it to the pixel, so both read it here.
#pragma once

namespace nuboteru {

constexpr int kCardWidth = 72;
constexpr int kCardHeight = 96;
constexpr int kRowWidth = 505;  // a row's picture box
constexpr int kRowMargin = 40;  // left of the first card, inside the row
constexpr int kDefaultCardStep = 16;

// How far apart the cards of a row of `count` cards stand: 16 pixels, less
// when a long hand would otherwise run past the row's end.
int CardStep(int count);

// The left edge of the card at position pos (1 to count) in a row of count.
constexpr int CardLeft(int pos, int step) {
    return kRowMargin + step * (pos - 1);
}

}  // namespace nuboteru
