// A sound sink that only writes down every effect it is asked to play, in
// order, for the tests to read.
#pragma once

#include <vector>

#include "ui/media/sound_sink.h"

namespace nuboteru::test {

class RecordingSink final : public SoundSink {
  public:
    void Play(Sound sound) override { played_.push_back(sound); }
    const std::vector<Sound>& played() const { return played_; }
    void Clear() { played_.clear(); }

  private:
    std::vector<Sound> played_;
};

}  // namespace nuboteru::test
