// What the table must show, in the order it must show it.
//
// The presenter turns the engine's facts into these; the window plays them
// with timers while the engine's state is already ahead. Each event carries
// copies of what it needs to be drawn, in the table's terms: which message
// and its values (a seat, a card, a count, points, a name), never the words
// (the window gives every message its words: ui/table/table_words.h), never
// a widget or a pixel. The players' names are data from the settings and
// travel as they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ai/evaluate.h"
#include "engine/facts.h"
#include "game/card.h"
#include "match/log_line.h"
#include "match/sounds.h"

namespace nuboteru {

// What a card's place on the table shows: a card's face (1 to 53), the back
// of a card, or nothing (the gap a card leaves as it flies off).
using Picture = int;
constexpr Picture kNoPicture = 0;
constexpr Picture kCardBack = 54;

// The two menus that take turns in front: start a match and quit, or
// continue and stop.
enum class Menu { kStartEnd, kContinueStop };

// The actions whose enabling the game decides: continue to the next game,
// stop the match, open the score frame, save the record, and the
// continuation panel's choices to redo the deal and to keep the leader.
enum class Control { kContinue, kStop, kScoreFrame, kSaveRecord, kRedoDeal, kKeepLeader };

struct PlaySound {
    Sound sound;
};
// What the message beside a seat's row says, or kHidden.
enum class RowNote {
    kHidden,
    kDraws,        // the seat draws `count` cards for its turn
    kPassAndDraw,  // the seat passes and draws one
    kMadeToDraw,   // a joker makes the seat draw one
    kChain,        // the chain is `count` long after the seat's play
    kDoubled,      // the 8s left in the hand double its points `count` times
    kRefused,      // the human's card is refused for `why` in a hand of `count` cards
};
// The message beside a seat's row.
struct Message {
    Player player;
    RowNote note = RowNote::kHidden;
    long long count = 0;
    Refusal why = Refusal::kNone;
};
// What a seat calls as its row empties, or kNone.
enum class Calling { kNone, kOneCard, kStop };
// The call beside a seat's row.
struct Call {
    Player player;
    Calling call = Calling::kNone;
};
// The seat's points for the game just ended beside its row, or hidden.
struct ScoreLabel {
    Player player;
    std::optional<long long> points{};
};
// A hand row cleared and painted again: the pictures in hand order, the
// faces or kCardBack.
struct PaintHand {
    Player player;
    std::vector<Picture> pictures;
};
// A drawn card flies from the stock to hand position `position` of player.
struct FlyFromStock {
    Player player;
    int position;
    Picture picture;
};
// The card at `position` flies to the field; meanwhile the row shows the
// other cards closed up, with a gap where it stood (`rowPictures` holds
// kNoPicture at the gap).
struct FlyToField {
    Player player;
    int position;
    Picture picture;
    std::vector<Picture> rowPictures;
};
struct FieldCard {
    Card card;
};
// The draw chain that stands, kept in sight by the field card until it
// ends: its length (cards the next player who can't answer must draw), or
// 0 when no chain stands.
struct ChainCount {
    int length;
};
// The card an 8 or a joker declared shows beside the field, in front.
struct ShowDeclaredCard {
    Card card;
};
// The decoration comes back in front of the declared card.
struct CoverDeclaredCard {};
// What the banner across the table says, or kHidden.
enum class BannerNote {
    kHidden,
    kChangedTo,   // a declaration changes the card in force to `card`
    kNotChanged,  // a declaration keeps the card in force
    kResumed,     // a game kept when the program last ended plays on
};
struct Banner {
    BannerNote note = BannerNote::kHidden;
    Card card = 0;
};
// The stock pile for this many cards left.
struct StockPile {
    int cardsLeft;
};
// The stock's count under the pile, or none.
struct StockText {
    std::optional<int> cardsLeft{};
};
// One score cell of the score table (score_table.h numbers them): what it
// holds, as the engine keeps it (a resumed record may bring any text).
struct ScoreCell {
    int index;
    std::string text;
};
// The score table's heading of a game: red while that game is played, else
// black.
struct GameHeading {
    int game;
    bool red;
};
// The score table's heading of a seat: the seat's name. The colours stay as
// they are.
struct NameHeading {
    Player player;
    std::string text;
};
// The colours of a seat's heading in the score table: white on red for the
// match winner, from the end of a match until the next game starts; the
// usual colours otherwise.
struct WinnerHeading {
    Player player;
    bool winner;
};
// The name beside a seat's row; `direction` is the order's way, +1 (down
// the table) or -1, in the row whose turn it is (its name shows it), and 0
// in any other row.
struct RowName {
    Player player;
    std::string name;
    int direction = 0;
};
// The turn marker beside the row of player (0: out of sight).
struct TurnMarker {
    Player player;
};
// One of the two menus comes to the front.
struct MenuInFront {
    Menu menu;
};
struct Enable {
    Control control;
    bool enabled;
};
// The human's row: open for a move (with the pass button when `pass`), or
// closed again. While open, `playable` holds one flag per card of the
// human's hand, in hand order: whether the rules let that card be played.
// `advised` is the position (1 to the hand's count) the computer's rating
// would play, where a choice by keyboard starts; 0 while closed.
struct Offer {
    bool open;
    bool pass;
    std::vector<bool> playable;
    int advised;
};
// The continuation panel and its shadow.
struct ContinuationPanel {
    bool shown;
};
// The continuation panel's "same cards" choice, ticked or not by the game
// (unticked when the panel opens).
struct SameCardTick {
    bool ticked;
};
// The score frame's caption: the record last saved or resumed.
struct FrameCaption {
    std::string text;
};
// What the score table says beside its headings: who went out of the game
// just ended (or that the stock ran out), or who won the match; kNone while
// a game is played.
enum class OutcomeNote { kNone, kWentOut, kStockRanOut, kChampion };
struct Outcome {
    OutcomeNote note = OutcomeNote::kNone;
    std::string name{};  // who went out or won
};
// The window waits this long before it plays the next event.
struct Pause {
    int milliseconds;
};
// What happened: a line of the play log (`logged`) that a screen reader also
// says, or only said (whose turn it is, a refusal's reason).
// A game's first line (`opensGame`) starts the log of that game. A line of a
// kept game's log brought back with it (`retold`) goes into the log again
// but is not said again.
struct Said {
    LogLine line;
    bool logged;
    bool opensGame = false;
    bool retold = false;
};
// The human must declare: the question opens with these presets. After an 8
// only a suit is asked; after a joker also a number and the player who draws.
struct DeclarationQuestion {
    bool joker;
    int suit;                                // 0 to 3
    int number;                              // 1 to 13; 8 after an 8
    Player target;                           // 2 to 4 after a joker, 0 after an 8
    std::array<std::string, 3> targetNames;  // players 2 to 4
};

using TableEvent =
    std::variant<PlaySound, Message, Call, ScoreLabel, PaintHand, FlyFromStock, FlyToField,
                 FieldCard, ChainCount, ShowDeclaredCard, CoverDeclaredCard, Banner, StockPile,
                 StockText, ScoreCell, GameHeading, NameHeading, WinnerHeading, RowName, TurnMarker,
                 MenuInFront, Enable, Offer, ContinuationPanel, SameCardTick, FrameCaption, Outcome,
                 Pause, Said, DeclarationQuestion>;

// A picture as a person reads it: "♠9", "JK", "back", or "-" for none.
std::string PictureText(Picture picture);

// A one-line description in plain English, for tests and for tracing:
// "sound PUT", "message 2 chain 2", "hand 3 back back back", "field ♥A",
// "enable continue".
std::string Describe(const TableEvent& event);

}  // namespace nuboteru
