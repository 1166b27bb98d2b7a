// The whole state of the engine's game as one plain value. The engine holds
// its game as this value and changes it only through its commands; a game
// kept across a restart is this value too: what the engine gives
// (Engine::Keep) and takes back (Engine::Restore), and what the store writes
// to the kept game's file. A field added here is added to the file's
// encoding (store/kept_game.cpp) and nowhere else.
//
// It is everything the rules read on from here: a game restored from it
// into a fresh engine, with the random source restored beside it, plays on
// exactly as the game it was taken from. Left out is only what a window or a
// simulation sets again (the random sources, the facts not yet taken, the
// strategies, whether facts are recorded) and what follows from the
// settings (the rating and points tables). It lives below the engine because
// the store, which may not see the engine, reads and writes it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/card.h"
#include "game/game_settings.h"
#include "game/hand_knowledge.h"
#include "game/match_state.h"
#include "game/rules.h"
#include "game/score_table.h"
#include "game/table.h"

namespace nuboteru {

struct GameState {
    Table table;
    // The ratings of the hand rated last: the human's open offer is played
    // by them.
    CardEval cardEval;
    Settings settings;
    PlayerNames headings = kDefaultNames;  // the score table's names
    std::array<std::string, kScoreCells> cells{};
    // What each cell counts as, exactly as the engine worked it out.
    std::array<double, kScoreCells> cellValues{};
    std::array<long long, kPlayers + 1> gameScores{};
    std::array<long long, kPlayers + 1> multipliers{};
    Player curPlayer = 0;
    Player dealer = 0;
    int gameNo = 0;
    bool stopped = true;  // no game runs
    bool saved = true;
    GameEnd lastEnd = GameEnd::kNone;
    MatchPhase phase = MatchPhase::kNoMatch;
    DealChoice dealChoice;
    HumanOffer offer;
    bool autoplay = false;
    std::optional<PendingDeclaration> pending;
    Card playedCard = 0;  // the 8 or joker whose declaration is awaited
    // What the play has shown of the hands, noted only while a strategy may
    // ask (inferring); while it is not, it is never read, and a kept game
    // holds none.
    bool inferring = false;
    HandKnowledge knowledge;
    bool operator==(const GameState&) const = default;
};

}  // namespace nuboteru
