// The 54 card pictures and the card mask.
//
// Card pictures are 72 x 96 pixels (times the scale for high-DPI screens),
// indexed 1-13 clubs, 14-26 diamonds, 27-39 hearts, 40-52 spades (A, 2-10, J,
// Q, K), 53 the joker and 54 the back. The three pixels outside the rounded
// outline at each corner are black, and the mask is black everywhere but
// there, so a card painted through the mask leaves those corners to the table.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace art {

inline constexpr int kCardWidth = 72;
inline constexpr int kCardHeight = 96;
inline constexpr int kJoker = 53;
inline constexpr int kBack = 54;

// True for the twelve corner pixels (in 72 x 96 coordinates) outside the outline.
bool isCornerPixel(int x, int y);

// The deck's element id for a card 1-52, e.g. "queen_heart", or "back" for 54.
QString deckElementId(int index);

// Card picture `index` (1-54) at `scale` (1 or 2). `deck` draws the faces and
// the back; `fontFamily` writes the word on the joker.
QImage cardPicture(QSvgRenderer& deck, int index, int scale, const QString& fontFamily);
// The same drawn for any size of device pixels, as the window needs it at
// every table scale and screen; at a whole-number multiple of 72 x 96 it is
// the picture above, pixel for pixel.
// `fourColour` inks the clubs green and the diamonds blue.
QImage cardPicture(QSvgRenderer& deck, int index, QSize size, const QString& fontFamily,
                   bool fourColour = false);

// Inks a clubs card (1-13) green and a diamonds card (14-26) blue, shade for
// shade, as the four-colour deck does; other cards stay. `img` is RGB32 or
// ARGB32 (not premultiplied), and its alpha stays.
void inkFourColours(QImage& img, int index);

// The mask shared by all cards at `scale`, or for any size.
QImage cardMask(int scale);
QImage cardMask(QSize size);

}  // namespace art
