// Where the window's sound effects go.
//
// The event player hands every PlaySound event to a sink and never waits for
// it: a sound is started and forgotten. The game plays through Qt Multimedia;
// tests substitute a sink that records which effects a game played, in order.
#pragma once

#include "engine/events.h"

namespace nuboteru {

class SoundSink {
  public:
    virtual ~SoundSink() = default;
    // Starts the effect, cutting the one still playing, and returns at once.
    virtual void Play(Sound sound) = 0;
};

// A game without sound: the default until a real sink is given.
class SilentSink final : public SoundSink {
  public:
    void Play(Sound) override {}
};

}  // namespace nuboteru
