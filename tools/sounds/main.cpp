// nuboteru-sounds: synthesises the game's ten sound effects.
//
//   nuboteru-sounds DIR      writes DIR/START.wav, DIR/PUT.wav, ...

#include <cstdio>
#include <string>

#include "effects.h"
#include "wav.h"

// Renders each effect listed by sound::effects() in turn and writes it as DIR/<name>.wav. It exits
// with 2 on a wrong argument count, with 1 at the first file that cannot be written, and with 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nuboteru-sounds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const sound::Effect& e : sound::effects()) {
        const std::string path = dir + "/" + nuboteru::SoundName(e.sound) + ".wav";
        if (!sound::writeWav(path, sound::render(e))) {
            std::fprintf(stderr, "nuboteru-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
