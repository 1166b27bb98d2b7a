// The suit pictures of the declaration dialog: drawn at build time for the
// resources, and by the game at run time for other sizes and for the
// four-colour deck.
#pragma once

#include <QImage>

namespace art {

// A suit picture, 32 x 32 on a transparent background (0 clubs ... 3 spades).
QImage suitPicture(int suit);
// The same picture drawn for `pixels` x `pixels`; `fourColour` inks it as
// the four-colour deck does (clubs green, diamonds blue).
QImage suitPicture(int suit, int pixels, bool fourColour);

}  // namespace art
