#include "game/rules.h"

#include <algorithm>
#include <climits>

#include "game/card_points.h"

namespace nuboteru {

namespace {
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
}  // namespace

int RateCard(Card card, Card fieldCard, int handCount, const Settings& settings) {
    if (card == kJoker) {
        if (handCount == 3) {
            return 200;
        }
        // The points come from the settings file without limits.
        return handCount < 3 ? 0 : ClampToInt(10LL * CardPoints(kJoker, settings));
    }
    const int number = kCardFacts.number[card];
    if (number == 8) {
        // An 8 in a hand of one or two cards can't be played.
        return handCount < 3 ? 0 : 210;
    }
    int rating = 0;
    if (number == kCardFacts.number[fieldCard]) {
        rating = 10 * number + 1;
    }
    // Following by suit wins over following by number, and ranks the card by
    // its points in the game score.
    if (kCardFacts.suit[card] == kCardFacts.suit[fieldCard]) {
        rating = 10 * CardPoints(card, settings) + 2;
    }
    return rating;
}

Refusal WhyRefused(Card card, Card fieldCard, int handCount, const Settings& settings) {
    if (RateCard(card, fieldCard, handCount, settings) > 0) {
        return Refusal::kNone;
    }
    if (card == kJoker) {
        return handCount < 3 ? Refusal::kJokerInSmallHand : Refusal::kJokerWithoutPoints;
    }
    return NumberOf(card) == 8 ? Refusal::kEightInSmallHand : Refusal::kDoesNotFollow;
}

}  // namespace nuboteru
