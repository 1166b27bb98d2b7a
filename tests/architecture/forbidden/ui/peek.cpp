// The window must not reach behind the match.
#include "engine/engine.h"
void Peek(Match& match) {
    match.engine().TurnStep();
}
