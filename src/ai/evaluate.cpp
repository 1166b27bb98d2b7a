#include "ai/evaluate.h"

namespace nuboteru {

int RateCard(Card card, Card fieldCard, int handCount, const Settings& settings) {
    if (card == kJoker) {
        if (handCount == 3) {
            return 200;
        }
        return handCount < 3 ? 0 : 10 * settings.jokerPoints;
    }
    const int number = NumberOf(card);
    if (number == 8) {
        // An 8 in a hand of one or two cards can't be played.
        return handCount < 3 ? 0 : 210;
    }
    int rating = 0;
    if (number == NumberOf(fieldCard)) {
        rating = 10 * number + 1;
    }
    // Following by suit wins over following by number, and ranks the card by
    // its points in the game score.
    if (SuitOf(card) == SuitOf(fieldCard)) {
        int points = number;
        if (number == 1) {
            points = settings.acePoints;
        } else if (number >= 11) {
            points = settings.FacePoints(number);
        }
        rating = 10 * points + 2;
    }
    return rating;
}

bool IsChainCard(Card card, int rating) {
    if (card == kJoker || rating <= 0) {
        return false;
    }
    const int kind = rating % 10;
    return (kind == 1 || kind == 2) && NumberOf(card) <= 3;
}

namespace {

bool SomeoneElseOnOneCard(const Table& table, Player p) {
    for (Player other = 1; other <= kPlayers; ++other) {
        if (other != p && table.hand(other).count() == 1) {
            return true;
        }
    }
    return false;
}

// The first card of the highest tier among those the filter lets through.
template <typename Filter>
int FirstOfHighestTier(const CardEval& eval, Filter&& accepts) {
    int best = 0;
    for (int pos = 1; pos <= eval.count(); ++pos) {
        if (eval.at(pos) > 0 && accepts(pos) &&
            (best == 0 || TierOf(eval.at(pos)) > TierOf(eval.at(best)))) {
            best = pos;
        }
    }
    return best;
}

}  // namespace

int EvaluateHand(const Table& table, const Settings& settings, Player p, RandomSource& random,
                 CardEval& eval) {
    const Hand& hand = table.hand(p);
    const int n = hand.count();
    eval.Reset(n);
    int jokerPos = 0;
    for (int pos = 1; pos <= n; ++pos) {
        eval.Set(pos, RateCard(hand.at(pos), table.fieldCard, n, settings));
        if (hand.at(pos) == kJoker) {
            jokerPos = pos;
        }
    }

    int chosen = 0;
    if (table.chain > 0) {
        chosen = FirstOfHighestTier(
            eval, [&](int pos) { return IsChainCard(hand.at(pos), eval.at(pos)); });
    } else if (jokerPos != 0 && eval.at(jokerPos) > 0 && SomeoneElseOnOneCard(table, p)) {
        chosen = jokerPos;
    } else {
        chosen = FirstOfHighestTier(eval, [](int) { return true; });
    }
    if (chosen == 0) {
        return 0;
    }

    // Every playable card of the chosen tier is equally likely, whether or not
    // it could have been chosen itself.
    const int tier = TierOf(eval.at(chosen));
    std::array<int, kMaxHand> equals{};
    int equalCount = 0;
    for (int pos = 1; pos <= n; ++pos) {
        if (eval.at(pos) > 0 && TierOf(eval.at(pos)) == tier) {
            equals[equalCount++] = pos;
        }
    }
    return equals[random.Pick(equalCount) - 1];
}

}  // namespace nuboteru
