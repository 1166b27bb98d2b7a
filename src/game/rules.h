// The rules of play that more than one box reads, each stated once: which
// card of a hand may be played (and why not), what a card played asks its
// player to declare, and what a player calls as the hand runs out. The
// engine plays by them, the computer rates its cards by them, and the
// table, the trace and a kept game's check read them from here.
#pragma once

#include <array>
#include <optional>

#include "game/card.h"
#include "game/game_settings.h"
#include "game/table.h"

namespace nuboteru {

// The rating of one card of a hand of handCount cards on fieldCard: the
// card may be played exactly when its rating is positive. A positive rating
// also ranks the card for the computer: 10 * tier + kind, where kind 1
// follows by number, kind 2 by suit (its tier its points in the game
// score), kind 0 is an 8 or the joker, playable on anything.
int RateCard(Card card, Card fieldCard, int handCount, const Settings& settings);

inline bool MayPlay(Card card, Card fieldCard, int handCount, const Settings& settings) {
    return RateCard(card, fieldCard, handCount, settings) > 0;
}

// Why a card may not be played, so that a refused card can be explained:
// the reasons follow RateCard's cases one for one.
enum class Refusal {
    kNone,                // the card may be played
    kDoesNotFollow,       // neither the suit nor the number of the card in force
    kEightInSmallHand,    // an 8 in a hand of one or two cards
    kJokerInSmallHand,    // the joker in a hand of one or two cards
    kJokerWithoutPoints,  // the joker, whose points in the settings are 0 or less
};
Refusal WhyRefused(Card card, Card fieldCard, int handCount, const Settings& settings);

// What a player declares after playing an 8 (a suit) or the joker (a card,
// and the player who draws).
enum class Declaring { kEight = 0, kJokerPlayed = 1 };

// What the card just played asks its player to declare, with cardsLeft
// cards left in the hand: an 8 or the joker asks for a declaration, except
// as the hand's last card, which ends the game before any card's effect.
constexpr std::optional<Declaring> DeclarationAfter(Card card, int cardsLeft) {
    if (cardsLeft == 0) {
        return std::nullopt;
    }
    if (card == kJoker) {
        return Declaring::kJokerPlayed;
    }
    if (NumberOf(card) == 8) {
        return Declaring::kEight;
    }
    return std::nullopt;
}

// Whether a player may declare `declared` after `what`: after the joker any
// of the 52 cards, after an 8 one of the four 8s (it names a suit only).
constexpr bool MayDeclare(Declaring what, Card declared) {
    return declared >= 1 && declared < kJoker &&
           (what == Declaring::kJokerPlayed || NumberOf(declared) == 8);
}

// Whom p's joker may make draw: any other player.
constexpr bool MayAim(Player p, Player target) {
    return target >= 1 && target <= kPlayers && target != p;
}

// What a player calls on playing a card, with cardsLeft cards left in the
// hand: ドミロ！ with one, ストップ！ with none. The call of one card left
// stands on the table while the player holds that one card.
enum class HandCall { kNone, kOneCardLeft, kOut };
constexpr HandCall CallFor(int cardsLeft) {
    return cardsLeft == 1   ? HandCall::kOneCardLeft
           : cardsLeft == 0 ? HandCall::kOut
                            : HandCall::kNone;
}

// Ratings of the hand rated last, by hand position 1 to count: a card may
// be played exactly when its rating is positive. The ratings are part of
// the game's state: the human's open offer is played by them.
class CardEval {
  public:
    int count() const { return count_; }
    int at(int pos) const { return ratings_[pos]; }
    bool Playable(int pos) const { return pos >= 1 && pos <= count_ && ratings_[pos] > 0; }

    // Every position 1 to count is Set() afterwards.
    void Reset(int count) { count_ = count; }
    void Set(int pos, int rating) { ratings_[pos] = rating; }

    // Only the positions rated count: what lies past them is left from a
    // larger hand and never read.
    bool operator==(const CardEval& other) const {
        if (count_ != other.count_) {
            return false;
        }
        for (int pos = 1; pos <= count_; ++pos) {
            if (ratings_[pos] != other.ratings_[pos]) {
                return false;
            }
        }
        return true;
    }

  private:
    std::array<int, kMaxHand + 1> ratings_{};
    int count_ = 0;
};

}  // namespace nuboteru
