/*
 * Lists each effect's resource path by its index in Sound, and opens the sound module only when
 * the first effect is played: that call resolves the module's entry, makes the real sink from
 * those paths, and this and every later effect go to it.
 */
#include "ui/media/module_sound_sink.h"

#include <cstdio>

#include "assets.h"

namespace nuboteru {

SoundFiles GameSoundFiles() {
    SoundFiles files;
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        files[i] = assets::soundPath(QString::fromLatin1(SoundName(static_cast<Sound>(i))));
    }
    return files;
}

void ModuleSoundSink::Play(Sound sound) {
    if (sink_ == nullptr && !failed_) {
        const auto make = reinterpret_cast<NewSoundSinkFunction>(module_.Resolve(kNewSoundSink));
        if (make != nullptr) {
            sink_.reset(make(GameSoundFiles()));
        }
        // Reached both when the entry is missing and when it returns no sink; failed_ keeps the
        // module from being tried, and the line printed, again on each later effect.
        if (sink_ == nullptr) {
            failed_ = true;  // said once; the game plays on in silence
            std::fprintf(stderr, "nuboteru: no sound: %s: %s\n", qPrintable(module_.filePath()),
                         qPrintable(module_.error()));
        }
    }
    if (sink_ != nullptr) {
        sink_->Play(sound);
    }
}

}  // namespace nuboteru
