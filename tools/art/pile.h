// The stock pile's pictures: the face-down stock seen from the table, from
// the full stock after the deal to a single card. Drawn at build time from
// the built-in deck's back, and by the game from the back of a desktop deck.
#pragma once

#include <QImage>

namespace art {

inline constexpr int kStages = 12;

// Pile stage 1 (thickest) to 12 (one card), 160 x 107, on exact black, and
// its mask, the pile's silhouette in black on exact white. `back` is the card
// back at scale 2 or more; `background` is the stock area's background, 170 x
// 110, which the edge pixels are blended with.
struct Pile {
    QImage picture;
    QImage mask;
};
Pile pileStage(int stage, const QImage& back, const QImage& background);

}  // namespace art
