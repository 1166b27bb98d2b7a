// The positions the rules can reach, told apart from those they never
// reach: one check for the simulator's --check after every turn step and for
// a game kept across a restart before it is played on.
//
// The check says which rule a position breaks and the values that break it,
// never a sentence: the simulator tells it in its English report, the kept
// game's reader in the player's words. A kept file may be written by anyone,
// and a position the rules can't reach can make the engine read or write
// past a hand's end (a 50th card), so everything a restored engine relies
// on is checked here, not only what a bug of ours could break.
#pragma once

#include <optional>

#include "game/game_state.h"
#include "game/table.h"

namespace nuboteru {

// Bounds of the table's numbers that the rules set, for the check and for a
// kept file's reader, which refuses a number past them as it reads it.
// A chain is the A, 2 and 3s played on one another: 24 at the very most.
inline constexpr int kLongestChain = 4 * (1 + 2 + 3);
// Each 8 left in a hand doubles its score: four 8s at the most.
inline constexpr long long kLargestMultiplier = 16;

struct BrokenRule {
    enum class Kind {
        // Any table.
        kStockPosition,  // count: the stock's position, outside 22 to 54
        kNoCardInForce,  // card: what stands in force where a turn starts
        kHandTooLarge,   // player, count
        kNoSuchCard,     // player (0 for the stock), card
        kCardTwice,      // card, count: how many places hold it
        kArrangement,    // card, count: how often the last shuffle holds it
        // A kept game.
        kNoMatch,       // nothing is played: no game to keep
        kGameNumber,    // count
        kTurn,          // player: who moves, or who leads
        kNotDealt,      // a game under way without a shuffled deal
        kEmptyHand,     // player: out of cards while the game goes on
        kTooManyCards,  // count: cards held and in the stock
        kCardInForce,   // card: held or in the stock and never declared
        kDeclaration,   // a declaration owed that no play asked for
        kOffer,         // the human's offer, not the human's or not rated by the rules
        kGameEnd,       // how the last game ended, against the hands
        kScore,         // player, count: a score no hand can make
        kSettings,      // a card's points or a speed the options never give
        kNameTooLong,   // player: a heading longer than a name can be
        kKnowledge,     // player: what was noted of a hand, for another hand
    };
    Kind kind;
    Player player = 0;
    Card card = 0;
    long long count = 0;
    bool operator==(const BrokenRule&) const = default;
};

// The table: each of the 53 cards at most once in the hands and the stock
// (the rest lie in the played pile), no hand over 49 cards, the stock's
// position within 22 to 54 once dealt, the last shuffle a whole pack, and
// (when a turn starts) a card of 1 to 52 in force: never the joker itself.
std::optional<BrokenRule> CheckTable(const Table& table, bool turnStarts);

// A match kept between two commands, as the engine leaves it: the table as
// above; a game under way dealt from a shuffle, with a leader and a player
// to move of 1 to 4, every hand holding a card and at least one card played
// (the one turned up); the card in force held elsewhere only as what an 8
// or the joker declared; a declaration owed
// only by the human, right after the 8 or joker it follows; the human's
// offer only on the human's turn, rated for that hand as the rules rate it
// (game/rules.h) and advising a card it may play; between games the
// hands as the last game left them; the settings as "Option.txt" can give
// them; scores no larger than the hands can make; the names no longer than
// kLongestName characters.
std::optional<BrokenRule> CheckKeptState(const GameState& state);

}  // namespace nuboteru
