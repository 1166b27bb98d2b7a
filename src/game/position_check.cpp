#include "game/position_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "game/numbers.h"
#include "game/rules.h"

namespace nuboteru {

namespace {

using Kind = BrokenRule::Kind;

// How many places of the hands and the stock hold each card.
using Places = std::array<int, kCardCount + 1>;

Places PlacesOf(const Table& table) {
    Places places{};
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card card : table.hand(p).cards()) {
            ++places[card];
        }
    }
    for (int pos = table.deckPos; pos <= kCardCount; ++pos) {
        ++places[table.deck.current[pos]];
    }
    return places;
}

int CardsHeld(const Table& table) {
    int held = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        held += table.hand(p).count();
    }
    return held;
}

bool IsPlayer(Player p) {
    return p >= 1 && p <= kPlayers;
}

// The settings "Option.txt" can give: an A of 1, 11 or 15 points, J, Q and
// K of their numbers or 10 each, a flight of speed 0 to 4. The joker's
// points are the file's own, without limits.
bool SettingsTheOptionsGive(const Settings& settings) {
    const bool ace =
        settings.acePoints == 1 || settings.acePoints == 11 || settings.acePoints == 15;
    const bool faces = settings.facePoints == std::array<int, 3>{11, 12, 13} ||
                       settings.facePoints == std::array<int, 3>{10, 10, 10};
    const bool winner = settings.winnerScore == WinnerScore::kZero ||
                        settings.winnerScore == WinnerScore::kMinusOthersTotal;
    return ace && faces && winner && settings.moveSteps >= 100 &&
           settings.moveSteps <= kSlowestMoveSteps;
}

// The largest score a game can give one player: every card but the one
// turned up in one hand, each at the most points a card can have, doubled
// for four 8s; the winner may score minus the other three's sum.
long long LargestScore(const Settings& settings) {
    const long long most =
        std::max<long long>({settings.acePoints, 13, std::llabs(settings.jokerPoints)});
    return 3 * (kCardCount - 1) * most * kLargestMultiplier;
}

// The human's open offer: on the human's turn, rated for the hand as it is,
// each card marked playable exactly when the rules let it be played (else
// an 8 could leave a hand of two), and the card advised one of them.
bool OfferAsTheRulesMakeIt(const GameState& s) {
    const Hand& hand = s.table.hand(kHuman);
    const CardEval& eval = s.cardEval;
    if (s.curPlayer != kHuman || eval.count() != hand.count() || !eval.Playable(s.offer.advised)) {
        return false;
    }
    for (int pos = 1; pos <= hand.count(); ++pos) {
        if (eval.Playable(pos) !=
            MayPlay(hand.at(pos), s.table.fieldCard, hand.count(), s.settings)) {
            return false;
        }
    }
    return true;
}

std::optional<BrokenRule> CheckGameUnderWay(const GameState& s, const Places& places) {
    const Table& table = s.table;
    if (!table.deck.shuffled) {
        return BrokenRule{Kind::kNotDealt};
    }
    if (!IsPlayer(s.curPlayer) || !IsPlayer(s.dealer)) {
        return BrokenRule{Kind::kTurn, IsPlayer(s.curPlayer) ? s.dealer : s.curPlayer};
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        if (table.hand(p).empty()) {
            return BrokenRule{Kind::kEmptyHand, p};
        }
    }
    // The card turned up at the deal is out of the hands and the stock.
    const int inPlay = CardsHeld(table) + table.StockLeft();
    if (inPlay > kCardCount - 1) {
        return BrokenRule{Kind::kTooManyCards, 0, 0, inPlay};
    }
    if (s.stopped || s.lastEnd != GameEnd::kNone) {
        return BrokenRule{Kind::kGameEnd};
    }
    const Card field = table.fieldCard;
    if (s.pending) {
        // Only the human is asked, right after the 8 or joker just played;
        // the card advised is one it may declare, and the joker's victim
        // another player.
        const Declaring what = s.pending->joker ? Declaring::kJokerPlayed : Declaring::kEight;
        const bool played = DeclarationAfter(field, table.hand(kHuman).count()) == what;
        const bool declares =
            MayDeclare(what, s.pending->advised) &&
            (s.pending->joker ? MayAim(kHuman, s.pending->target) : s.pending->target == 0);
        if (s.curPlayer != kHuman || !played || s.playedCard != field || !declares ||
            table.chain != 0 || s.offer.open) {
            return BrokenRule{Kind::kDeclaration};
        }
        return std::nullopt;
    }
    // Held or in the stock, the card in force can only be one an 8 (another
    // 8) or the joker declared.
    if (places[field] > 0) {
        const bool jokerPlayed = places[kJoker] == 0;
        bool otherEightPlayed = false;
        for (int suit = kClubs; suit <= kSpades; ++suit) {
            const Card eight = MakeCard(suit, 8);
            otherEightPlayed = otherEightPlayed || (eight != field && places[eight] == 0);
        }
        if (!jokerPlayed && !(NumberOf(field) == 8 && otherEightPlayed)) {
            return BrokenRule{Kind::kCardInForce, 0, field};
        }
    }
    if (s.offer.open && !OfferAsTheRulesMakeIt(s)) {
        return BrokenRule{Kind::kOffer};
    }
    return std::nullopt;
}

// After a game: the hands as it left them, and its scores entered.
std::optional<BrokenRule> CheckBetweenGames(const GameState& s) {
    const Table& table = s.table;
    if (s.gameNo == 1 || !IsPlayer(s.curPlayer)) {
        return BrokenRule{s.gameNo == 1 ? Kind::kGameNumber : Kind::kTurn, s.curPlayer, 0,
                          s.gameNo};
    }
    if (!s.stopped || s.pending || s.offer.open) {
        return BrokenRule{Kind::kGameEnd};
    }
    int empty = 0;
    for (Player p = 1; p <= kPlayers; ++p) {
        empty += table.hand(p).empty() ? 1 : 0;
    }
    // A game played out here left one empty hand, or an exhausted stock and
    // none; a record resumed has no game of its own behind it.
    const bool fits = s.lastEnd == GameEnd::kEmptyHand        ? empty == 1
                      : s.lastEnd == GameEnd::kStockExhausted ? empty == 0 && table.StockExhausted()
                                                              : true;
    if (!fits) {
        return BrokenRule{Kind::kGameEnd};
    }
    if (table.deck.shuffled && CardsHeld(table) + table.StockLeft() > kCardCount - 1) {
        return BrokenRule{Kind::kTooManyCards, 0, 0, CardsHeld(table) + table.StockLeft()};
    }
    return std::nullopt;
}

}  // namespace

std::optional<BrokenRule> CheckTable(const Table& table, bool turnStarts) {
    if (table.deckPos < kFirstStockPos || table.deckPos > kStockEnd) {
        return BrokenRule{Kind::kStockPosition, 0, 0, table.deckPos};
    }
    if (turnStarts && (table.fieldCard < 1 || table.fieldCard >= kJoker)) {
        return BrokenRule{Kind::kNoCardInForce, 0, table.fieldCard};
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        if (table.hand(p).count() > kMaxHand) {
            return BrokenRule{Kind::kHandTooLarge, p, 0, table.hand(p).count()};
        }
        for (Card card : table.hand(p).cards()) {
            if (card < 1 || card > kCardCount) {
                return BrokenRule{Kind::kNoSuchCard, p, card};
            }
        }
    }
    for (int pos = table.deckPos; pos <= kCardCount; ++pos) {
        const Card card = table.deck.current[pos];
        if (card < 1 || card > kCardCount) {
            return BrokenRule{Kind::kNoSuchCard, 0, card};
        }
    }
    // A card neither held nor in the stock lies in the played pile (the joker
    // rule's copy at 21 is passed over, before the stock).
    const Places places = PlacesOf(table);
    for (Card card = 1; card <= kCardCount; ++card) {
        if (places[card] > 1) {
            return BrokenRule{Kind::kCardTwice, 0, card, places[card]};
        }
    }
    // And the deck itself still holds every card once, so none can vanish.
    Places inDeck{};
    for (int pos = 1; pos <= kCardCount; ++pos) {
        const Card card = table.deck.arrangement[pos];
        if (card < 1 || card > kCardCount) {
            return BrokenRule{Kind::kArrangement, 0, card, 0};
        }
        ++inDeck[card];
    }
    for (Card card = 1; card <= kCardCount; ++card) {
        if (inDeck[card] != 1) {
            return BrokenRule{Kind::kArrangement, 0, card, inDeck[card]};
        }
    }
    return std::nullopt;
}

std::optional<BrokenRule> CheckKeptState(const GameState& s) {
    if (!SettingsTheOptionsGive(s.settings)) {
        return BrokenRule{Kind::kSettings};
    }
    for (int p = 0; p < kPlayers; ++p) {
        if (CutName(s.headings[p]).size() != s.headings[p].size()) {
            return BrokenRule{Kind::kNameTooLong, p + 1};
        }
    }
    const Table& table = s.table;
    const bool playing = s.phase == MatchPhase::kPlaying;
    switch (s.phase) {
        case MatchPhase::kPlaying:
        case MatchPhase::kBetweenGames:
        case MatchPhase::kChoosingDeal:
            break;
        default:
            return BrokenRule{Kind::kNoMatch};
    }
    // A game is played, or the next one waits: never a sixth.
    if (s.gameNo < 1 || s.gameNo > kGamesPerMatch) {
        return BrokenRule{Kind::kGameNumber, 0, 0, s.gameNo};
    }
    if (table.deck.shuffled) {
        if (std::optional<BrokenRule> broken = CheckTable(table, playing && !s.pending)) {
            return broken;
        }
    } else {
        // Before the first shuffle (a record resumed and nothing dealt yet)
        // the table is empty.
        const bool empty =
            table.deck == Deck{} && table.deckPos == kStockEnd && CardsHeld(table) == 0;
        if (playing || !empty) {
            return BrokenRule{Kind::kNotDealt};
        }
    }
    const std::optional<BrokenRule> broken =
        playing ? CheckGameUnderWay(s, PlacesOf(table)) : CheckBetweenGames(s);
    if (broken) {
        return broken;
    }
    if (s.cardEval.count() > kMaxHand) {
        return BrokenRule{Kind::kOffer};
    }
    const long long largest = LargestScore(s.settings);
    for (Player p = 1; p <= kPlayers; ++p) {
        if (std::llabs(s.gameScores[p]) > largest) {
            return BrokenRule{Kind::kScore, p, 0, s.gameScores[p]};
        }
        // Each 8 left in a hand doubles: 1 to 16, or 0 before any game is scored.
        const long long m = s.multipliers[p];
        const bool doubled = m == 0 || (m >= 1 && m <= kLargestMultiplier &&
                                        std::has_single_bit(static_cast<unsigned long long>(m)));
        if (!doubled) {
            return BrokenRule{Kind::kScore, p, 0, m};
        }
        if (s.inferring && s.knowledge.counts[p] != table.hand(p).count()) {
            return BrokenRule{Kind::kKnowledge, p};
        }
    }
    // A total of five cells, each as large as a record's cell may be.
    for (int cell = 0; cell < kScoreCells; ++cell) {
        const double value = s.cellValues[cell];
        if (!std::isfinite(value) || std::fabs(value) > kGamesPerMatch * kLargestScoreCell) {
            return BrokenRule{Kind::kScore, 0, 0, cell};
        }
    }
    return std::nullopt;
}

}  // namespace nuboteru
