// Cards as the tests write them: C(kHearts, 9) is the ♥9.
#pragma once

#include "game/card.h"

namespace nuboteru::test {

constexpr Card C(int suit, int number) {
    return MakeCard(suit, number);
}

}  // namespace nuboteru::test
