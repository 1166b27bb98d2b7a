// What happened at the table, said once, in the game's own terms.
//
// Every engine command appends the facts of play it caused, in order: who
// drew what and why, who played which card from where, what was declared,
// whose turn it is, the scores, a match's end, and how long the table should
// linger. A fact says nothing of how it looks: no widget, no pixel, no text
// the player reads. Whatever shows the game (the window, a trace, a log)
// turns the facts into its own picture of them, and may keep back what its
// viewer must not see (another seat's drawn cards, for one).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ai/evaluate.h"
#include "game/card.h"
#include "game/game_settings.h"
#include "game/match_state.h"
#include "game/overloaded.h"
#include "game/score_table.h"

namespace nuboteru {

using Hands = std::array<std::vector<Card>, kPlayers + 1>;  // [1] to [4]
using Cells = std::array<std::string, kScoreCells>;
using PerSeat = std::array<long long, kPlayers + 1>;  // [1] to [4]

// A large part of a fact, held behind a pointer so that every fact stays
// small: Played and Drew are told many times a turn, and a list of facts is
// as large as its largest kind times its length, moved whole as it grows.
// Facts are read and never changed, so the copies of one fact share the
// value. It reads as the value it holds: given where a `const T&` is asked
// for, indexed as T is, or through * and ->. (A moved-from fact holds
// nothing; none is read after it is moved.)
template <class T>
class Shared {
  public:
    // Implicit, so that a fact is built from its fields as before.
    Shared(T value = T{})  // NOLINT(google-explicit-constructor)
        : value_(std::make_shared<const T>(std::move(value))) {}

    operator const T&() const { return *value_; }  // NOLINT(google-explicit-constructor)
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }
    decltype(auto) operator[](std::size_t i) const { return (*value_)[i]; }

  private:
    std::shared_ptr<const T> value_;
};

// ｹﾞｰﾑ開始: a new match begins (its first game follows).
struct MatchBegins {};
// A game begins: the table is cleared for it. In a new match the score
// table is cleared too (its cells follow as ScoreCellSet).
struct GameBegins {
    int gameNo;
    bool newMatch;
};
// The cards are dealt: every hand in hand order, the card in force, the
// stock's count and any chain left standing. leader moves first.
struct Dealt {
    Player leader;
    Shared<Hands> hands;
    Card fieldCard;
    int stockLeft;
    int chain;
};
// The deal has been seen; the game's play is under way.
struct GameUnderWay {
    int gameNo;
};
// The turn moves from `from` (0: the turn was nobody's, or stays marked) to
// `to` (0: nobody), in the order given by direction (+1 down the seats, -1
// after a reversal).
struct TurnMoves {
    Player from;
    Player to;
    int direction;
};
// A seat's turn starts with this card in force; what the last turn left on
// the table (its declaration, its messages) is over.
struct TurnStarts {
    Player player;
    Card fieldCard;
};
// Why a seat drew.
enum class DrawReason {
    kChain,          // a chain stood and it had no A, 2 or 3 to answer with
    kNothingToPlay,  // no card could be played
    kPass,           // it chose to pass
    kJokerVictim,    // a joker's player made it draw
};
// player drew `cards` (in order, each to the end of its hand) and now holds
// `hand`; mustDraw is what the rules asked, more than it got once the stock
// ran out. After it, stockLeft cards remain, and stockExhausted tells
// whether that ends the game (a chain's or a blocked seat's draw only).
struct Drew {
    Player player;
    DrawReason why;
    int mustDraw;
    std::vector<Card> cards;
    std::vector<Card> hand;
    int stockLeft;
    bool stockExhausted;
};
// A joker's player aimed it at target, who draws one card next.
struct JokerAimed {
    Player player;
    Player target;
};
// player played `card` from hand position `position` and now holds `hand`;
// one card left is the one-card call, none the stop call that ends the game.
struct Played {
    Player player;
    int position;
    Card card;
    std::vector<Card> hand;
};
// A J turned the order round; direction is the new one.
struct Reversed {
    int direction;
};
// After an 8 or a joker: the card in force is now `declared` (unchanged
// when it equals the card in force before), and after
// a joker target drew `drew` (nothing when the stock was empty).
struct Declared {
    Player player;
    Card played;
    Card declared;
    bool changed;
    Player target;
    std::optional<Card> drew;
};
// The human must declare after an 8 (joker false) or a joker; the rules
// advise `advised` and, after a joker, target.
struct DeclarationAsked {
    bool joker;
    Card advised;
    Player target;
};
// The chain after player's play: its length, or 0 when none stands.
struct ChainStands {
    Player player;
    int length;
};
// The human's move is offered (open) or not. While open, `playable` holds
// one flag per card of the hand, in hand order, `pass` whether パス is one
// of the moves, and `advised` the position the rules would play.
struct OfferChanged {
    bool open;
    bool pass;
    std::vector<bool> playable;
    int advised;
};
// The human chose a card the rules refuse, and why.
struct Refused {
    Refusal why;
    int handCount;
};
// A game ended: by an empty hand (wentOut is that seat) or by the stock
// running out (wentOut 0). Every hand as it ended, each seat's game score
// and the doubling its 8s brought.
struct GameEnded {
    int gameNo;
    Player wentOut;
    bool stockExhausted;
    Shared<Hands> hands;
    Shared<PerSeat> scores;
    Shared<PerSeat> multipliers;
};
// A score cell of the match's table holds this text now.
struct ScoreCellSet {
    int index;
    std::string text;
};
// A game of the match is over and nextGame is the next one to play.
struct BetweenGames {
    int finishedGame;
    int nextGame;
};
// How a match came to its end.
enum class MatchOver {
    kPlayedOut,        // its last game was played
    kStopped,          // 中断
    kReplacedByRecord  // a record was resumed in its place between its games
};
// The match is over. names and cells are the score table as it stands,
// winner the seat with the lowest total (0 unless played out).
struct MatchEnded {
    MatchOver how;
    Player winner;
    Shared<PlayerNames> names;
    Shared<Cells> cells;
};
// 継続: the choice of how the next game is dealt is open, the same-card
// choice unticked.
struct ContinuationOpen {};
// 今と同じ配列のｶｰﾄﾞを使う ticked or not; the choices that depend on it
// count only while it is.
struct SameCardChosen {
    bool ticked;
};
// The names on the score table: the players' own (`players`) or a record's.
struct NamesSet {
    Shared<PlayerNames> names;
    bool players;
};
// A match record was resumed: its name, its names and the game it goes on
// with (0: a finished match, or one with no game played). previousGame is
// the game the table had been at (0: none).
struct RecordResumed {
    std::string name;
    int previousGame;
    int nextGame;
};
// The match was saved as a record of this name.
struct RecordSaved {
    std::string name;
};
// A game kept across a restart was brought back: the whole table as it
// stood, for whoever shows it to show at once. hands are every seat's cards
// (a viewer shows what its seat may see); scores and multipliers are the
// last game's, which stay on show between games; playable holds the open
// offer's flags in hand order, and pending a declaration the human still
// owes. The largest fact by far and the rarest: the list holds it behind a
// pointer (Shared<GameRestored>).
struct GameRestored {
    MatchPhase phase;
    int gameNo;
    PlayerNames headings;
    Cells cells;
    Hands hands;
    Card fieldCard;
    int stockLeft;
    int chain;
    int direction;
    Player toMove;
    bool saved;
    DealChoice dealChoice;
    PerSeat scores;
    PerSeat multipliers;
    bool autoplay;
    HumanOffer offer;
    std::vector<bool> playable;
    std::optional<PendingDeclaration> pending;
};
// The table lingers this long before it goes on.
struct Linger {
    int milliseconds;
};

using Fact = std::variant<MatchBegins, GameBegins, Dealt, GameUnderWay, TurnMoves, TurnStarts, Drew,
                          JokerAimed, Played, Reversed, Declared, DeclarationAsked, ChainStands,
                          OfferChanged, Refused, GameEnded, ScoreCellSet, BetweenGames, MatchEnded,
                          ContinuationOpen, SameCardChosen, NamesSet, RecordResumed, RecordSaved,
                          Shared<GameRestored>, Linger>;

// Appends a Kind built from its fields to a list of variants (facts, table
// events). Where the compiler builds an aggregate from parentheses (C++20's
// rule, which GCC has and Clang 14 has not), it is built in its place in the
// list; else it is built and then moved in, a move of each of its strings and
// lists that costs as much as building them again for the many small kinds.
template <typename Kind, typename List, typename... Fields>
void AppendKind(List& list, Fields&&... fields) {
#if defined(__cpp_aggregate_paren_init) && __cpp_aggregate_paren_init >= 201902L
    list.emplace_back(std::in_place_type<Kind>, std::forward<Fields>(fields)...);
#else
    list.emplace_back(std::in_place_type<Kind>, Kind{std::forward<Fields>(fields)...});
#endif
}

}  // namespace nuboteru
