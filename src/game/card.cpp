/*
 * Gives a card's printed name, suit mark then number: card 22 has suit 21 / 13 = 1 and number 21 %
 * 13 + 1 = 9, so it reads "♦9".
 */
#include "game/card.h"

#include <array>

namespace nuboteru {

std::string CardText(Card card) {
    static constexpr std::array<const char*, 4> kSuitMarks = {"♣", "♦", "♥", "♠"};
    static constexpr std::array<const char*, 14> kNumberTexts = {
        "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Tested first, since 53 would index suit 4.
    if (card == kJoker) {
        return "JK";
    }
    if (card < 1 || card > kJoker) {
        return "#" + std::to_string(card);
    }
    return std::string(kSuitMarks[SuitOf(card)]) + kNumberTexts[NumberOf(card)];
}

}  // namespace nuboteru
