// A benchmark program's short run, for the tests: with NUBOTERU_BENCH_SHORT
// set, every benchmark runs on small inputs, so that `make test` runs each
// one in a few seconds and one that breaks fails the tests. Nothing a short
// run prints is a figure to quote; speed is never checked.
#pragma once

#include <cstdlib>

namespace nuboteru {

inline bool ShortRun() {
    static const bool on = std::getenv("NUBOTERU_BENCH_SHORT") != nullptr;
    return on;
}

// `full` in a real run, `small` in a short one.
template <typename Count>
Count FullOrShort(Count full, Count small) {
    return ShortRun() ? small : full;
}

}  // namespace nuboteru
