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

// The next command a player gives: the advised declaration or card while
// the human must choose, else the table's next step, 継続 or 次のｹﾞｰﾑ.
inline void NextCommand(Engine& e) {
    if (e.DeclarationPending()) {
        const PendingDeclaration& pending = *e.pendingDeclaration();
        e.Declare(SuitOf(pending.advised), NumberOf(pending.advised), pending.target);
    } else if (e.offer().open) {
        e.PlayPosition(e.offer().advised);
    } else if (e.phase() == MatchPhase::kPlaying) {
        e.TurnStep();
    } else if (e.phase() == MatchPhase::kBetweenGames) {
        e.Continue();
    } else {
        e.NextGame();
    }
}

}  // namespace nuboteru::test
