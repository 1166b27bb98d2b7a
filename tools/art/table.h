// The pictures of the table around the cards: felt, turn marker, stock pile,
// and the application icon (the declaration dialog's suits are in suits.h).
#pragma once

#include <QByteArray>
#include <QImage>

#include "pile.h"

class QSvgRenderer;

namespace art {

// The felt under the hand rows, 500 x 115, bright green.
QImage felt();

// The turn marker, 12 x 93, red with the title written down it.
QImage turnMarker();

// The stock area's background, 170 x 110.
QImage stockBackground();

// The application icon at `size` pixels: the ace of spades over a card back.
QImage appIcon(QSvgRenderer& deck, int size);

// The same icon as an SVG document, for the desktop's scalable icons.
QByteArray appIconSvg(QSvgRenderer& deck);

// The sizes a menu or a panel shows the icon at, drawn for each of them
// rather than scaled down from the big one.
inline constexpr int kSmallIconSizes[] = {16, 22, 24};

// The icon at one of kSmallIconSizes: the same two cards, but upright and on
// whole pixels, with edges one pixel wide, the back in its mean colour with a
// light frame and the ace as a plain spade. At 16 pixels the big icon's
// tilted cards and the deck's fine pattern blur into a smudge.
QImage smallAppIcon(QSvgRenderer& deck, int size);

}  // namespace art
