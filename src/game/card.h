// The card model: 52 cards and the joker, numbered 1 to 53.
#pragma once

#include <string>

namespace nuboteru {

using Card = int;
using Player = int;  // 1 is the human, 2 to 4 the computer players, 0 nobody.
constexpr Player kHuman = 1;

constexpr Card kJoker = 53;
constexpr int kCardCount = 53;
constexpr int kPlayers = 4;

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

// Suit index 0 to 3 of a card 1 to 52. Callers test for the joker first.
constexpr int SuitOf(Card card) {
    return (card - 1) / 13;
}

// Number 1 (A) to 13 (K) of a card 1 to 52.
constexpr int NumberOf(Card card) {
    return (card - 1) % 13 + 1;
}

// Suit and number by table, for the rating's inner loop (cards 1 to 52).
struct CardFacts {
    int suit[kCardCount + 1];
    int number[kCardCount + 1];
};
constexpr CardFacts MakeCardFacts() {
    CardFacts facts{};
    for (Card card = 1; card < kJoker; ++card) {
        facts.suit[card] = SuitOf(card);
        facts.number[card] = NumberOf(card);
    }
    return facts;
}
inline constexpr CardFacts kCardFacts = MakeCardFacts();

constexpr Card MakeCard(int suit, int number) {
    return 13 * suit + number;
}

// A card as a person reads it in a test or a description: "♠9", "♥A",
// "♣10", "JK" for the joker; "#n" for a number that is no card.
std::string CardText(Card card);

}  // namespace nuboteru
