#include "ui/sound_effects.h"

#include <QSoundEffect>

#include "assets.h"

namespace nuboteru {

QtSoundSink::QtSoundSink() {
    for (std::size_t i = 0; i < kSounds; ++i) {
        const auto sound = static_cast<Sound>(i);
        auto effect = std::make_unique<QSoundEffect>();
        // Loaded now, so that the first play of each starts without delay.
        effect->setSource(assets::soundUrl(QString::fromLatin1(SoundName(sound))));
        effects_[i] = std::move(effect);
    }
}

QtSoundSink::~QtSoundSink() = default;

const QSoundEffect* QtSoundSink::effect(Sound sound) const {
    const auto i = static_cast<std::size_t>(sound);
    return i < kSounds ? effects_[i].get() : nullptr;
}

void QtSoundSink::Play(Sound sound) {
    const auto i = static_cast<std::size_t>(sound);
    if (i >= kSounds) {
        return;  // no such effect: nothing plays, nothing is said
    }
    QSoundEffect* next = effects_[i].get();
    if (current_ != nullptr) {
        current_->stop();  // also the same effect: it starts again from its beginning
    }
    next->play();
    current_ = next;
}

}  // namespace nuboteru
