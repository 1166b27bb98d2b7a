/*
 * Returns 16 pixels between cards, or a smaller rounded step when more than one card would overrun
 * the row.
 */
#include "ui/table/row_geometry.h"

#include "game/numbers.h"

namespace nuboteru {

int CardStep(int count) {
    if (count > 1 && CardLeft(count, kDefaultCardStep) + kCardWidth > kRowWidth) {
        return RoundToInt(static_cast<double>(kRowWidth - kCardWidth - kRowMargin) / (count - 1));
    }
    return kDefaultCardStep;
}

}  // namespace nuboteru
