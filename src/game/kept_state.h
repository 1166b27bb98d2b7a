// The whole state of the engine's game as one plain value, for a game kept
// across a restart: what the engine gives (Engine::Keep) and takes back
// (Engine::Restore), and what the store writes to the kept game's file.
//
// It is everything the rules read on from here: a game restored from it
// into a fresh engine, with the random source restored beside it, plays on
// exactly as the game it was taken from. Left out is only what a window or a
// simulation sets again (the random source itself, the facts not yet taken,
// the strategies) and what follows from the settings (the rating and points
// tables). It lives below the engine because the store, which may not see
// the engine, reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/card.h"
#include "game/game_settings.h"
#include "game/match_state.h"
#include "game/score_table.h"
#include "game/table.h"

namespace nuboteru {

// What the play has shown of the hands (ai/seat_view.h's HandKnowledge), as
// plain values: per player and hand position, the cards (as bits, card c at
// bit c) that can't lie there, and how many positions each hand has.
struct KeptKnowledge {
    std::array<std::array<std::uint64_t, kMaxHand>, kPlayers + 1> excluded{};
    std::array<int, kPlayers + 1> counts{};
    bool operator==(const KeptKnowledge&) const = default;
};

struct KeptState {
    Table table;
    // The ratings of the hand rated last, by hand position 1 to ratedCount:
    // the human's open offer is played by them.
    int ratedCount = 0;
    std::array<int, kMaxHand + 1> ratings{};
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
    bool stopped = true;
    bool saved = true;
    GameEnd lastEnd = GameEnd::kNone;
    MatchPhase phase = MatchPhase::kNoMatch;
    DealChoice dealChoice;
    HumanOffer offer;
    bool autoplay = false;
    std::optional<PendingDeclaration> pending;
    Card playedCard = 0;     // the 8 or joker whose declaration is awaited
    bool inferring = false;  // what the play showed was being noted
    KeptKnowledge knowledge;
    bool operator==(const KeptState&) const = default;
};

}  // namespace nuboteru
