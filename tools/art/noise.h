// A small seeded generator for the textures, so every build makes the same pictures.
#pragma once

#include <cstdint>

namespace art {

class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Roughly normal, mean 0 and deviation 1 (sum of four uniforms).
    double gauss() {
        double s = uniform() + uniform() + uniform() + uniform();
        return (s - 2.0) * 1.7320508;
    }

  private:
    std::uint64_t state_;
};

}  // namespace art
