// The player's words for what the game tells as facts: the engine says why
// a card was refused, the table says it, in the game's own short style.
#pragma once

#include <QString>

#include "ai/evaluate.h"

namespace nuboteru {

// What the human's row says when a card of a hand of `handCount` cards is
// refused for `why`.
QString RefusalWords(Refusal why, int handCount);

}  // namespace nuboteru
