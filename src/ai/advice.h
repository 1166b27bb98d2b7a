// What a player declares after an 8 or the joker, and whom a joker makes draw.
#pragma once

#include "game/random.h"
#include "game/rules.h"
#include "game/table.h"

namespace nuboteru {

// The declared card (1 to 52) for a player holding hand (the 8 or joker
// already taken out): a suit the hand holds most of, chosen at random among
// equals; after an 8 the number is 8, after a joker the highest number held
// exactly once, or a random number when there is none.
Card AdviseDeclaration(const Hand& hand, Declaring what, RandomSource& random);

// The opponent of p who must draw after p's joker: one of the opponents with
// the fewest cards (1 to 12), chosen at random. When nobody holds 1 to 12
// cards, one of the opponents with the fewest cards of all.
Player ChooseDrawTarget(const Table& table, Player p, RandomSource& random);

}  // namespace nuboteru
