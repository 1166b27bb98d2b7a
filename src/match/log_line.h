// What happened, as the play log and a screen reader tell it: one kind of
// line per thing told, with its values and no words. The window gives each
// kind its words (ui/table/table_words.h), so the middle box decides what is
// told and when, and the words can be another language's.
//
// A kept game keeps its log as these lines, each as words (LogLineWords):
// a word for its kind and one for each value, so that a game kept
// in one language comes back in another. A line kept by a version of the
// program that kept the words themselves comes back as a Literal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ai/evaluate.h"
#include "engine/facts.h"
#include "game/card.h"

namespace nuboteru {

namespace line {

// A game starts: its number, the card in force and who leads.
struct GameStarts {
    int gameNo;
    Card fieldCard;
    std::string leader;
    bool operator==(const GameStarts&) const = default;
};
// Whose turn it is, and which way the order runs (+1 down the table).
struct TurnOf {
    std::string name;
    int direction;
    bool operator==(const TurnOf&) const = default;
};
// A seat played a card (the joker too).
struct Plays {
    std::string name;
    Card card;
    bool operator==(const Plays&) const = default;
};
// A seat called with one card left, or with none (lastCard).
struct Calls {
    std::string name;
    bool lastCard;
    bool operator==(const Calls&) const = default;
};
// The order turned; it now runs this way.
struct Reversed {
    int direction;
    bool operator==(const Reversed&) const = default;
};
// The chain after a play, when one stands.
struct Chain {
    int length;
    bool operator==(const Chain&) const = default;
};
// An 8's or a joker's declaration: the card it changes to, or no change.
struct Declares {
    std::string name;
    Card declared;
    bool changed;
    bool operator==(const Declares&) const = default;
};
// A joker's player names who draws.
struct AimsJoker {
    std::string name;
    std::string target;
    bool operator==(const AimsJoker&) const = default;
};
// A seat draws: why, what the rules asked, what the stock still gave, and
// the cards drawn when the human may see them (its own), else none.
struct Draws {
    std::string name;
    DrawReason why;
    int mustDraw;
    int drawn;
    std::vector<Card> shown;
    bool operator==(const Draws&) const = default;
};
struct StockRanOut {
    bool operator==(const StockRanOut&) const = default;
};
struct WentOut {
    std::string name;
    bool operator==(const WentOut&) const = default;
};
// The 8s left in a hand double its points this many times.
struct DoubledBy8s {
    std::string name;
    long long times;
    bool operator==(const DoubledBy8s&) const = default;
};
// The game's scores, seat by seat.
struct Scores {
    std::array<std::string, kPlayers> names;
    std::array<long long, kPlayers> points;
    bool operator==(const Scores&) const = default;
};
struct Champion {
    std::string name;
    bool operator==(const Champion&) const = default;
};
// One seat's place at a match's end: equal totals share a place.
struct Standing {
    int place;
    std::string name;
    std::string total;  // the score table's total cell, as it shows it
    bool operator==(const Standing&) const = default;
};
// Every seat's place, the lowest total first (equal totals in seat order).
struct Standings {
    std::array<Standing, kPlayers> seats;
    bool operator==(const Standings&) const = default;
};
struct Stopped {
    bool operator==(const Stopped&) const = default;
};
// A game kept when the window closed goes on: during its play, or before it.
struct Restored {
    int gameNo;
    bool playing;
    bool operator==(const Restored&) const = default;
};
// Why the human's card was refused, with the hand's count it was refused in.
struct Refused {
    Refusal why;
    int handCount;
    bool operator==(const Refused&) const = default;
};
// A line as an older kept game held it: its words, shown as they are.
struct Literal {
    std::string text;
    bool operator==(const Literal&) const = default;
};

}  // namespace line

using LogLine =
    std::variant<line::GameStarts, line::TurnOf, line::Plays, line::Calls, line::Reversed,
                 line::Chain, line::Declares, line::AimsJoker, line::Draws, line::StockRanOut,
                 line::WentOut, line::DoubledBy8s, line::Scores, line::Champion, line::Standings,
                 line::Stopped, line::Restored, line::Refused, line::Literal>;

// The places at a match's end from the score table's total cells (seat 1
// first), as game/numbers.h reads a cell's value.
line::Standings StandingsOf(const std::array<std::string, kPlayers>& names,
                            const std::array<std::string, kPlayers>& totals);

// A line in plain English, for tests and tracing: "plays Com1 ♥9".
std::string Describe(const LogLine& line);

// The line as the words a kept game holds: its kind's word, then one word
// a value, a name as it is (the kept game's file escapes what it must):
//     {"plays", "Com1", "35"}
//     {"draws", "You", "nothing-to-play", "1", "1", "14"}
std::vector<std::string> LogLineWords(const LogLine& line);
// The line back from LogLineWords' words; nothing for words that are not
// one (a kind this version does not know, a value out of its range).
std::optional<LogLine> LogLineFromWords(const std::vector<std::string>& words);

}  // namespace nuboteru
