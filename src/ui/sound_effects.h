// The game's sound effects through Qt Multimedia, and a sink that only
// writes down what it was asked to play.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/sound_sink.h"

class QSoundEffect;

namespace nuboteru {

// Plays the ten effects compiled into the program (assets' "qrc:/sounds/")
// with QSoundEffect. One sounds at a time: a new one stops the one still
// playing. Play returns at once and nothing ever waits for an effect to end;
// without a sound device or server the effects are silent, with no error and
// no delay. Make it once, after the QApplication, and hand it to the window:
//
//     QtSoundSink sound;  // lives as long as the window
//     window.SetSoundSink(&sound);
class QtSoundSink final : public SoundSink {
  public:
    QtSoundSink();
    ~QtSoundSink() override;
    QtSoundSink(const QtSoundSink&) = delete;
    QtSoundSink& operator=(const QtSoundSink&) = delete;

    void Play(Sound sound) override;

    // The effect started last, or null before the first: for tests.
    const QSoundEffect* current() const { return current_; }
    const QSoundEffect* effect(Sound sound) const;

  private:
    static constexpr std::size_t kSounds = 10;
    std::array<std::unique_ptr<QSoundEffect>, kSounds> effects_;
    QSoundEffect* current_ = nullptr;
};

// Writes down every effect it is asked to play, in order: for tests.
class RecordingSink final : public SoundSink {
  public:
    void Play(Sound sound) override { played_.push_back(sound); }
    const std::vector<Sound>& played() const { return played_; }
    void Clear() { played_.clear(); }

  private:
    std::vector<Sound> played_;
};

}  // namespace nuboteru
