// What a card counts: in the game score of the hand that holds it when the
// game ends, and in the computer's choice among the cards that follow by suit
// (the one that counts most goes first).
#pragma once

#include <array>

#include "game/card.h"
#include "game/game_settings.h"

namespace nuboteru {

// A (1, 11 or 15), J, Q and K (10 each or 11, 12, 13) and the joker as the
// settings say, every other card its number. An 8 counts 8; that it doubles
// its hand's score is the scoring's own rule.
constexpr int CardPoints(Card card, const Settings& settings) {
    if (card == kJoker) {
        return settings.jokerPoints;
    }
    const int number = NumberOf(card);
    if (number == 1) {
        return settings.acePoints;
    }
    return number >= 11 ? settings.FacePoints(number) : number;
}

// CardPoints of every card, by card, for a loop over many cards: the
// scoring of four hands reads a table, not the settings.
using CardPointsTable = std::array<int, kCardCount + 1>;
constexpr CardPointsTable MakeCardPointsTable(const Settings& settings) {
    CardPointsTable table{};
    for (Card card = 1; card <= kCardCount; ++card) {
        table[card] = CardPoints(card, settings);
    }
    return table;
}

}  // namespace nuboteru
