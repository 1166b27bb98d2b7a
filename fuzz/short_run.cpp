// A fuzz target's short run without libFuzzer, for `make test`: the target
// is called on its seeds, then on a fixed number of their mutations drawn
// from a fixed seed, so that a run is the same on every machine and a
// reader that breaks fails the tests. It finds less than libFuzzer's
// coverage-guided search (`make fuzz`), but every build runs it, under the
// sanitizers too.
//
//     nuboteru-fuzz-short-kept-game ITERATIONS
//     nuboteru-fuzz-short-kept-game FILE...     (each file once, as libFuzzer
//                                               runs a crash it found)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// A target may give texts to start from; without them, the run starts from
// nothing and a few short texts.
extern "C" __attribute__((weak)) void NuboteruFuzzSeeds(std::vector<std::string>* seeds);

namespace {

// One change of the kinds that make a reader's inputs go wrong: a byte
// flipped, set, added or taken away, a digit changed, a line doubled or
// dropped, a piece of the text copied elsewhere.
std::string Mutated(std::string text, std::mt19937_64& random) {
    const auto pick = [&](std::size_t n) {
        return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n);
    };
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int change = 0; change < changes; ++change) {
        const std::size_t at = pick(text.size() + 1);
        switch (random() % 8) {
            case 0:
                if (at < text.size()) {
                    text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
                }
                break;
            case 1:
                if (at < text.size()) {
                    text[at] = static_cast<char>(random());
                }
                break;
            case 2:
                text.insert(at, 1, static_cast<char>(random()));
                break;
            case 3:
                if (at < text.size()) {
                    text.erase(at, 1 + pick(8));
                }
                break;
            case 4: {
                // A digit for a digit: a number that is still a number.
                const std::size_t digit = text.find_first_of("0123456789", at);
                if (digit != std::string::npos) {
                    text[digit] = static_cast<char>('0' + random() % 10);
                }
                break;
            }
            case 5: {
                // A number of another size: 0, -1, huge, or one more.
                static const char* const kNumbers[] = {"0",  "-1",          "49",        "50",
                                                       "53", "99999999999", "2147483647"};
                const std::size_t digit = text.find_first_of("0123456789", at);
                if (digit != std::string::npos) {
                    const std::size_t end = text.find_first_not_of("0123456789", digit);
                    text.replace(digit, (end == std::string::npos ? text.size() : end) - digit,
                                 kNumbers[random() % std::size(kNumbers)]);
                }
                break;
            }
            case 6: {
                const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
                const std::size_t from = start == std::string::npos ? 0 : start + 1;
                const std::size_t end = text.find('\n', from);
                if (end != std::string::npos) {
                    const std::string line = text.substr(from, end + 1 - from);
                    if (random() % 2 == 0) {
                        text.erase(from, line.size());
                    } else {
                        text.insert(from, line);
                    }
                }
                break;
            }
            default: {
                const std::size_t from = pick(text.size());
                const std::string piece = text.substr(from, 1 + pick(32));
                text.insert(pick(text.size() + 1), piece);
                break;
            }
        }
    }
    return text;
}

int Run(const std::string& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                  input.size());
}

}  // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const long iterations = argc > 1 ? std::strtol(argv[1], &end, 10) : 1000;
    if (argc > 1 && *end != '\0') {
        for (int i = 1; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(in), {}};
            std::printf("%s: %zu bytes\n", argv[i], input.size());
            std::fflush(stdout);
            Run(input);
        }
        return 0;
    }
    std::vector<std::string> seeds = {"", "\n", "0", "a,b,c,d\r\n"};
    if (NuboteruFuzzSeeds != nullptr) {
        NuboteruFuzzSeeds(&seeds);
    }
    for (const std::string& seed : seeds) {
        Run(seed);
    }
    std::mt19937_64 random(20261214);
    for (long i = 0; i < iterations; ++i) {
        Run(Mutated(seeds[random() % seeds.size()], random));
    }
    std::printf("%zu seeds and %ld mutations read\n", seeds.size(), iterations);
    return 0;
}
