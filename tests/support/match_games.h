// The games of a match played one after another, as the window starts them.
#pragma once

#include "engine/engine.h"

namespace nuboteru::test {

// Starts game `game` (1 to kGamesPerMatch) of a match: the match itself
// first, and each later game as 継続 and 次のｹﾞｰﾑ start it.
inline void StartGame(Engine& engine, int game) {
    if (game == 1) {
        engine.StartMatch();
    } else {
        engine.Continue();
        engine.NextGame();
    }
}

}  // namespace nuboteru::test
