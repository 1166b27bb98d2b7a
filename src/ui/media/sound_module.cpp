// nuboteru-sound: the game's sound effects through Qt Multimedia, in a module
// of their own so that the game loads the sound stack only when it sounds.
#include <QtGlobal>
#include <type_traits>

#include "ui/media/game_module.h"
#include "ui/media/sound_effects.h"

extern "C" Q_DECL_EXPORT nuboteru::SoundSink* nuboteru_new_sound_sink(
    const nuboteru::SoundFiles& files) {
    return new nuboteru::QtSoundSink(files);
}

// The module's entry has the type the game resolves it as.
static_assert(std::is_same_v<decltype(&nuboteru_new_sound_sink), nuboteru::NewSoundSinkFunction>);
