// The match's score table as the window shows it: four headings and 24 text
// cells, cell 4 * (g - 1) + (p - 1) for game g and player p, 20 to 23 the
// totals. Cells are text because a resumed record may bring any text; where
// they are read as numbers, their numeric value counts.
#pragma once

#include <array>
#include <string>

#include "game/card.h"
#include "game/game_settings.h"

namespace nuboteru {

constexpr int kGamesPerMatch = 5;
constexpr int kGameCells = 20;
constexpr int kScoreCells = 24;
constexpr int kTotalCell = 20;

constexpr int CellIndex(int game, Player p) {
    return 4 * (game - 1) + (p - 1);
}

// A match record read back from its file, ready for the engine to resume.
struct RecordToResume {
    std::string name;                           // the record's name, for the frame
    PlayerNames names;                          // the four headings
    std::array<std::string, kGameCells> cells;  // games 1 to 5, as text
    int lastGame = 0;                           // last game played, 0 for none
    Player lowestPlayer = 1;                    // lowest scorer of lastGame (of game 1 when none)
};

}  // namespace nuboteru
