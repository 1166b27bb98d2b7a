#include "game/rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace nuboteru {
namespace {

// A refusal is given exactly where the rating refuses: every card on every
// card in force in hands of one to five cards, whatever the joker's points.
// (What each reason says is the engine's test.)
TEST(WhyRefusedTest, AgreesWithTheRatingEverywhere) {
    for (int jokerPoints : {15, 0, -3}) {
        Settings settings;
        settings.jokerPoints = jokerPoints;
        for (int handCount = 1; handCount <= 5; ++handCount) {
            for (Card field = 1; field < kJoker; ++field) {
                for (Card card = 1; card <= kCardCount; ++card) {
                    const bool refused =
                        WhyRefused(card, field, handCount, settings) != Refusal::kNone;
                    ASSERT_EQ(refused, !MayPlay(card, field, handCount, settings))
                        << card << " on " << field << " in a hand of " << handCount;
                    ASSERT_EQ(refused, RateCard(card, field, handCount, settings) <= 0);
                }
            }
        }
    }
}

// An 8 asks for a suit and the joker for a card and a victim, but not as
// the hand's last card: the game ends there. No other card asks anything.
TEST(DeclarationAfterTest, OnlyAnEightOrTheJokerAsksAndNeverAsTheLastCard) {
    struct Case {
        const char* what;
        Card card;
        int cardsLeft;
        std::optional<Declaring> asks;
    };
    const Case cases[] = {
        {"an 8 with cards left", MakeCard(kHearts, 8), 3, Declaring::kEight},
        {"the joker with one card left", kJoker, 1, Declaring::kJokerPlayed},
        {"an 8 as the last card", MakeCard(kClubs, 8), 0, std::nullopt},
        {"the joker as the last card", kJoker, 0, std::nullopt},
        {"a 7", MakeCard(kSpades, 7), 4, std::nullopt},
        {"a king", MakeCard(kDiamonds, 13), 2, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeclarationAfter(c.card, c.cardsLeft), c.asks) << c.what;
    }
}

}  // namespace
}  // namespace nuboteru
