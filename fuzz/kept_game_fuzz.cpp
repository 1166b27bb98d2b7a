// The kept game under any bytes, and the game played on from it: a text is
// either refused, or restored into a fresh keeper with strong computers
// whose every later state stays one the rules can reach, until the match
// ends or some hundreds of commands have run. Each input is tried as it is
// and with its check sum made right, so that the checks behind the sum are
// reached as well.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_dir.h"
#include "game/position_check.h"
#include "match/match.h"
#include "store/crc32.h"
#include "store/kept_game.h"
#include "support/match_games.h"

using namespace nuboteru;

namespace {

constexpr int kMostCommands = 300;

// The text with its last line (the check's, or whatever stands there) made
// the right check of everything before it.
std::string Resigned(std::string_view text) {
    std::string body(text);
    if (!body.empty() && body.back() == '\n') {
        body.pop_back();
    }
    const std::size_t last = body.rfind('\n');
    body.resize(last == std::string::npos ? 0 : last + 1);
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    return body + "crc " + crc + "\n";
}

void PlayOn(std::string_view text) {
    if (!std::holds_alternative<KeptGame>(DecodeKeptGame(text))) {
        return;
    }
    fuzz::WriteOnly("Kept.txt", text);
    SeededRandom random(1);
    Match keeper(
        random, fuzz::Dir(), Match::SeedsFrom(1),
        [] { return LocalDateTime{2026, 12, 14, 12, 0, 0}; }, SearchBudget{.deals = 1});
    keeper.SetStrongComputers(true);
    if (!keeper.RestoreKept()) {
        fuzz::Fail("a kept game the reader took was not restored");
    }
    for (int command = 0; command < kMostCommands; ++command) {
        if (keeper.engine().phase() == MatchPhase::kNoMatch) {
            return;
        }
        if (CheckKeptState(keeper.engine().Keep())) {
            fuzz::Fail("a restored game left what the rules reach");
        }
        keeper.Run(test::NextCommand);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A kept game takes some 10 KB: far larger inputs only take time.
    if (size > 64 * 1024) {
        return 0;
    }
    PlayOn(bytes);
    PlayOn(Resigned(bytes));
    return 0;
}

// Texts of kept games to start from: a game under way with strong
// computers, an owed declaration, between games and a deal being chosen.
extern "C" void NuboteruFuzzSeeds(std::vector<std::string>* seeds) {
    SeededRandom random(9);
    Match keeper(
        random, fuzz::Dir(), Match::SeedsFrom(9),
        [] { return LocalDateTime{2026, 12, 14, 12, 0, 0}; }, SearchBudget{.deals = 1});
    keeper.SetStrongComputers(true);
    keeper.Run([](Engine& e) { e.StartMatch(); });
    for (int command = 0; command < 2000 && keeper.engine().phase() != MatchPhase::kNoMatch;
         ++command) {
        const Engine& e = keeper.engine();
        if (command % 97 == 0 || e.DeclarationPending() || e.phase() != MatchPhase::kPlaying) {
            seeds->push_back(EncodeKeptGame(*keeper.Keep()));
        }
        keeper.Run(test::NextCommand);
    }
}
