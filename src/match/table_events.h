// What the table must show, in the order it must show it.
//
// The presenter turns the engine's facts into these; the window plays them
// with timers while the engine's state is already ahead. Each event carries
// copies of what it needs to be drawn, its texts included.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "ai/evaluate.h"
#include "engine/facts.h"
#include "game/card.h"
#include "match/sounds.h"

namespace nuboteru {

// What a card's place on the table shows: a card's face (1 to 53), the back
// of a card, or nothing (the gap a card leaves as it flies off).
using Picture = int;
constexpr Picture kNoPicture = 0;
constexpr Picture kCardBack = 54;

// The two menus that take turns in front: ｹﾞｰﾑ開始 and 終了, or 継続 and 中断.
enum class Menu { kStartEnd, kContinueStop };

// The controls whose enabling the game decides.
enum class Control { kCont, kStop, kScoreFrame, kDataSave, kRedo, kKeepLeader };

struct PlaySound {
    Sound sound;
};
// lblMESSAGE(p): text shown, or hidden when text is empty and !shown. (The
// texts of these events are empty unless given: a hidden label is told with
// none, which costs nothing to make.)
struct Message {
    Player player;
    bool shown;
    std::string text{};
};
// lblDOMIRO(p): "ドミロ！" or "ストップ！", or hidden.
struct Call {
    Player player;
    bool shown;
    std::string text{};
};
// lblSCORE(p): the game score after a game, or hidden.
struct ScoreLabel {
    Player player;
    bool shown;
    std::string text{};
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
// other cards 16 pixels apart with a gap where it stood (`rowPictures`
// holds kNoPicture at the gap).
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
// The declared card box (picEIGHT(1)) shows card and comes to the front.
struct ShowDeclaredCard {
    Card card;
};
// The decoration (picEIGHT(0)) comes back in front of the declared card.
struct CoverDeclaredCard {};
// The banner picCHANGE with its text, raised and shown; or hidden.
struct Banner {
    bool shown;
    std::string text{};
};
// The stock pile for this many cards left.
struct StockPile {
    int cardsLeft;
};
// lblREMAIN: "残り32枚", or empty.
struct StockText {
    std::string text{};
};
// One score cell's text.
struct ScoreCell {
    int index;
    std::string text;
};
// lblGAME(game): red while that game is played, else black.
struct GameHeading {
    int game;
    bool red;
};
// lblNAME(p) of the score table: its caption. The colours stay as they are.
struct NameHeading {
    Player player;
    std::string text;
};
// lblNAME(p)'s colours: white on red for the match winner, from the end of a
// match until the next game starts; the usual colours otherwise.
struct WinnerHeading {
    Player player;
    bool winner;
};
// lblNAME(p + 4): the row's name label, with an arrow for the current player.
struct RowName {
    Player player;
    std::string text;
    int direction = 0;
};
// The turn marker beside the row of player (0: out of sight).
// (RowName's `direction` is the order's way, +1 or -1, in the name of the
// row whose turn it is, and 0 in any other row's.)
struct TurnMarker {
    Player player;
};
// picMENU(0) (kStartEnd) or picMENU(1) (kContinueStop) comes to the front.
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
// chkSAMECARD's tick set by the game (unticked when the panel opens).
struct SameCardTick {
    bool ticked;
};
// The score frame's caption: the record last saved or resumed.
struct FrameCaption {
    std::string text;
};
// Beside the score table's headings, in words: who went out of the game
// just ended, or who won the match; empty while a game is played.
struct Outcome {
    std::string text{};
};
// The window waits this long before it plays the next event.
struct Pause {
    int milliseconds;
};
// What happened, in words: a line of the play log (`logged`) that a screen
// reader also says, or only said (whose turn it is, a refusal's reason).
// A game's first line (`opensGame`) starts the log of that game. A line of a
// kept game's log brought back with it (`retold`) goes into the log again
// but is not said again.
struct Said {
    std::string text;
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

// A one-line description, for tests and for tracing: "sound PUT",
// "message 2 ﾁｪｰﾝ2", "hand 3 back back back", "field ♥A".
std::string Describe(const TableEvent& event);

}  // namespace nuboteru
