// Where the window's sound effects go.
//
// The playback hands every PlaySound event to a sink and never waits for
// it: a sound is started and forgotten. The game plays through Qt Multimedia;
// until that sink is ready, or without one, the game is silent. Tests give
// a sink that records which effects a game played, in order.
#pragma once

#include "match/table_events.h"

namespace nuboteru {

class SoundSink {
  public:
    virtual ~SoundSink() = default;
    // Starts the effect, cutting the one still playing, and returns at once.
    virtual void Play(Sound sound) = 0;
};

}  // namespace nuboteru
