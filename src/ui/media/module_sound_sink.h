// The game's sounds from the module nuboteru-sound, opened at the first one.
#pragma once

#include <memory>

#include "ui/media/game_module.h"
#include "ui/media/sound_sink.h"

namespace nuboteru {

// The resource paths of the ten effects compiled into the program.
SoundFiles GameSoundFiles();

// Opens `module` and makes its sink when the first effect is played, then
// hands every effect to it. Without the module the game is silent: one line
// on stderr names the file and why it could not be opened, once.
//
//     ModuleSoundSink sound(SoundModule());  // outlives the window
//     window.SetSoundSink(&sound);
class ModuleSoundSink final : public SoundSink {
  public:
    explicit ModuleSoundSink(GameModule& module) : module_(module) {}

    void Play(Sound sound) override;

    // Whether the module's sink is there (after the first effect).
    bool Loaded() const { return sink_ != nullptr; }

  private:
    GameModule& module_;
    std::unique_ptr<SoundSink> sink_;
    bool failed_ = false;
};

}  // namespace nuboteru
