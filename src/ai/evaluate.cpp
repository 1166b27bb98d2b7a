#include "ai/evaluate.h"

#include <algorithm>

namespace nuboteru {

RatingTable::RatingTable(const Settings& settings) {
    constexpr std::array<int, 3> kHandSizes = {2, 3, 4};
    for (int size = 0; size < 3; ++size) {
        for (Card field = 1; field < kJoker; ++field) {
            for (Card card = 1; card <= kCardCount; ++card) {
                const int rating = RateCard(card, field, kHandSizes[size], settings);
                const auto key =
                    static_cast<std::uint8_t>(rating > 0 ? std::min(TierOf(rating) + 1, 255) : 0);
                rows_[size][field].card[card] =
                    Entry{rating, key, IsChainCard(card, rating) ? key : std::uint8_t{0}};
            }
        }
    }
}

bool IsChainCard(Card card, int rating) {
    if (card == kJoker || rating <= 0) {
        return false;
    }
    const int kind = rating % 10;
    return (kind == 1 || kind == 2) && NumberOf(card) <= 3;
}

bool SomeoneElseOnOneCard(const Table& table, Player p) {
    // Counted without branches: who holds one card is anybody's guess.
    int onOne = 0;
    for (Player other = 1; other <= kPlayers; ++other) {
        onOne += static_cast<int>(other != p) & static_cast<int>(table.hand(other).count() == 1);
    }
    return onOne > 0;
}

CardSet RuledOutByChoice(const RatingTable& ratings, Card fieldCard, int handCount, int chain,
                         bool someoneElseOnOneCard, int playedKey) {
    const RatingTable::Row& row = ratings.ForField(fieldCard, handCount);
    const int jokerKey = row.card[kJoker].key;
    CardSet ruledOut = 0;
    if (chain == 0 && someoneElseOnOneCard && jokerKey > 0 && playedKey > 0) {
        if (playedKey == jokerKey) {
            return 0;
        }
        ruledOut |= CardBit(kJoker);
    }
    for (Card card = 1; card <= kCardCount; ++card) {
        const RatingTable::Entry& entry = row.card[card];
        const int answer = chain > 0 ? entry.chainKey : entry.key;
        if (answer > playedKey) {
            ruledOut |= CardBit(card);
        }
    }
    return ruledOut;
}

int EvaluateHand(const Table& table, const Settings& settings, Player p, RandomSource& random,
                 CardEval& eval) {
    return EvaluateHand(table, RatingTable(settings), p, random, eval);
}

int EvaluateHand(const Table& table, const RatingTable& ratings, Player p, RandomSource& random,
                 CardEval& eval) {
    const Hand& hand = table.hand(p);
    const int n = hand.count();
    eval.Reset(n);
    // One pass rates every card and finds the highest key among the cards
    // that may answer: all playable cards, or during a chain only the chain
    // cards (an A, 2 or 3 that follows), whose chain key is their key. Only
    // the key of the card chosen matters, not its position: every card of
    // that key is equally likely below. Written without branches on the
    // cards, whose ratings no branch predictor can guess.
    const RatingTable::Row& row = ratings.ForField(table.fieldCard, n);
    const std::uint8_t RatingTable::Entry::*answers =
        table.chain > 0 ? &RatingTable::Entry::chainKey : &RatingTable::Entry::key;
    std::array<int, kMaxHand + 1> keys;  // only positions 1 to n are read
    int key = 0;                         // 0 is no card: nothing may answer
    for (int pos = 1; pos <= n; ++pos) {
        const RatingTable::Entry& entry = row.card[hand.at(pos)];
        eval.Set(pos, entry.rating);
        keys[pos] = entry.key;
        key = std::max<int>(key, entry.*answers);
    }
    // The joker first when it is playable and someone is about to go out.
    // Its key is the same wherever it lies in the hand.
    const int jokerKey = row.card[kJoker].key;
    if (table.chain == 0 && jokerKey > 0 && SomeoneElseOnOneCard(table, p) &&
        std::ranges::find(hand.cards(), kJoker) != hand.cards().end()) {
        key = jokerKey;
    }
    if (key == 0) {
        return 0;
    }

    // Every playable card of the chosen tier is equally likely, whether or not
    // it could have been chosen itself.
    std::array<int, kMaxHand + 1> equals;  // only the first equalCount are read
    int equalCount = 0;
    for (int pos = 1; pos <= n; ++pos) {
        equals[equalCount] = pos;
        equalCount += keys[pos] == key ? 1 : 0;
    }
    return equals[random.Pick(equalCount) - 1];
}

}  // namespace nuboteru
