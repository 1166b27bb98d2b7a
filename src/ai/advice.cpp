#include "ai/advice.h"

#include <algorithm>
#include <array>

namespace nuboteru {

Card AdviseDeclaration(const Hand& hand, Declaring what, RandomSource& random) {
    // Counted and chosen without branches on the cards, which no branch
    // predictor can guess. The joker counts for no suit; in the card table its
    // number is 0, a count nobody reads.
    std::array<int, 4> suitCounts{};
    std::array<int, 14> numberCounts{};
    for (Card card : hand.cards()) {
        suitCounts[kCardFacts.suit[card]] += static_cast<int>(card != kJoker);
        ++numberCounts[kCardFacts.number[card]];
    }

    const int most = *std::ranges::max_element(suitCounts);
    std::array<int, 4> suits{};
    int suitChoices = 0;
    for (int suit = kClubs; suit <= kSpades; ++suit) {
        suits[suitChoices] = suit;  // kept only when the suit has the most
        suitChoices += static_cast<int>(suitCounts[suit] == most);
    }
    const int suit = suits[random.Pick(suitChoices) - 1];

    if (what == Declaring::kEight) {
        return MakeCard(suit, 8);
    }
    for (int number = 13; number >= 1; --number) {
        if (numberCounts[number] == 1) {
            return MakeCard(suit, number);
        }
    }
    return MakeCard(suit, random.Pick(13));
}

Player ChooseDrawTarget(const Table& table, Player p, RandomSource& random) {
    constexpr int kLargestTallied = 12;
    int fewest = 0;  // the fewest cards held by an opponent, within 1 to 12 if anyone is
    int fewestOfAll = kMaxHand + 1;
    for (Player other = 1; other <= kPlayers; ++other) {
        if (other == p) {
            continue;
        }
        const int count = table.hand(other).count();
        fewestOfAll = std::min(fewestOfAll, count);
        if (count >= 1 && count <= kLargestTallied && (fewest == 0 || count < fewest)) {
            fewest = count;
        }
    }
    if (fewest == 0) {
        fewest = fewestOfAll;
    }

    std::array<Player, 3> candidates{};
    int candidateCount = 0;
    for (Player other = 1; other <= kPlayers; ++other) {
        if (other != p && table.hand(other).count() == fewest) {
            candidates[candidateCount++] = other;
        }
    }
    return candidates[random.Pick(candidateCount) - 1];
}

}  // namespace nuboteru
