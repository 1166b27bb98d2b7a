// A match kept across a restart plays on exactly as the match played
// through: stopped at a step, written to the kept file's text, read back and
// restored into a fresh engine with fresh random sources, it ends with the
// same trace and the same scores.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ai/strong_player.h"
#include "app/sim_files.h"
#include "engine/engine.h"
#include "match/trace.h"
#include "store/kept_game.h"

namespace nuboteru {
namespace {

// How the continuations of a match are dealt.
enum class Deals { kShuffled, kSameCardsSameLeader, kSameCardsOverScores };

// One match under autoplay, driven a step at a time: a turn step while a
// game runs, else the continuation and the next game's deal.
class Match {
  public:
    Match(std::uint64_t seed, Deals deals, int strongDeals)
        : random_(std::make_unique<SeededRandom>(seed)), deals_(deals) {
        engine_ = std::make_unique<Engine>(*random_);
        if (strongDeals > 0) {
            for (Player p = 2; p <= kPlayers; ++p) {
                strong_[p] = std::make_unique<StrongPlayer>(seed * 31 + p,
                                                            SearchBudget{.deals = strongDeals});
                engine_->SetStrategy(p, strong_[p].get());
            }
        }
        engine_->SetAutoplay(true);
        engine_->StartMatch();
        Take();
    }

    // The match taken from `kept` into a fresh engine, fresh sources and
    // fresh strong players (seeded otherwise: only the kept streams count).
    // The driver's own memory (whether the match was already dealt over its
    // scores) is the test's, not the game's: it is handed over as it was.
    Match(const KeptGame& kept, Deals deals, int strongDeals, bool redone)
        : random_(std::make_unique<SeededRandom>(0xDEAD)), deals_(deals), redone_(redone) {
        EXPECT_TRUE(random_->Restore(kept.random));
        engine_ = std::make_unique<Engine>(*random_);
        if (strongDeals > 0) {
            for (Player p = 2; p <= kPlayers; ++p) {
                strong_[p] = std::make_unique<StrongPlayer>(99, SearchBudget{.deals = strongDeals});
                EXPECT_TRUE(strong_[p]->RestoreStream(kept.strong[p]));
                engine_->SetStrategy(p, strong_[p].get());
            }
        }
        EXPECT_TRUE(engine_->Restore(kept.state));
        Take();
        trace_.clear();
    }

    bool redone() const { return redone_; }
    bool Over() const { return engine_->phase() == MatchPhase::kNoMatch; }

    // The trace lines the step made.
    std::string Step() {
        switch (engine_->phase()) {
            case MatchPhase::kPlaying:
                engine_->TurnStep();
                break;
            case MatchPhase::kBetweenGames:
                engine_->Continue();
                break;
            case MatchPhase::kChoosingDeal:
                // The same cards for games 2 and 4; over the scores once
                // (again and again, the match would never end).
                if (deals_ != Deals::kShuffled && engine_->gameNo() % 2 == 0) {
                    const bool redo = deals_ == Deals::kSameCardsOverScores && !redone_;
                    engine_->SetSameCard(true);
                    engine_->SetKeepLeader(deals_ == Deals::kSameCardsSameLeader);
                    engine_->SetRedo(redo);
                    redone_ = redone_ || redo;
                }
                engine_->NextGame();
                break;
            case MatchPhase::kNoMatch:
                break;
        }
        trace_.clear();
        Take();
        return trace_;
    }

    // The rest of the match: its trace and the score table at its end.
    std::string PlayOut() {
        std::string rest;
        // A match of five games takes some hundreds of steps; one that stops
        // going on is cut off rather than left to hang.
        for (int step = 0; !Over(); ++step) {
            if (step == 100'000) {
                ADD_FAILURE() << "the match does not end";
                break;
            }
            rest += Step();
        }
        for (const std::string& cell : engine_->cells()) {
            rest += "|" + cell;
        }
        return rest;
    }

    // What a window closed now would keep, as the file's text.
    std::string KeptText() const {
        KeptGame kept;
        kept.state = engine_->Keep();
        kept.random = *random_->State();
        for (Player p = 2; p <= kPlayers; ++p) {
            if (strong_[p]) {
                kept.strong[p] = strong_[p]->StreamState();
            }
        }
        for (Player p = 1; p <= kPlayers; ++p) {
            if (!strong_[p]) {
                kept.strong[p] = *SeededRandom(p).State();
            }
        }
        return EncodeKeptGame(kept);
    }

  private:
    void Take() {
        for (const Fact& fact : engine_->TakeFacts()) {
            AppendTrace(fact, trace_);
        }
    }

    std::unique_ptr<SeededRandom> random_;
    std::array<std::unique_ptr<StrongPlayer>, kPlayers + 1> strong_;
    std::unique_ptr<Engine> engine_;
    Deals deals_;
    bool redone_ = false;
    std::string trace_;
};

KeptGame Decoded(const std::string& text) {
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    if (const auto* fault = std::get_if<KeptGameFault>(&decoded)) {
        ADD_FAILURE() << "the kept text was refused: " << ReasonInEnglish(fault->reason);
        return {};
    }
    return std::get<KeptGame>(decoded);
}

// Plays the match through once, recording each step's trace; then, from
// every `every`-th step, keeps it, restores it and plays the copy out.
void ExpectEveryStopPlaysOn(std::uint64_t seed, Deals deals, int strongDeals, int every) {
    std::vector<std::string> steps;
    std::vector<std::string> kept;
    std::vector<bool> redone;
    {
        Match through(seed, deals, strongDeals);
        while (!through.Over()) {
            kept.push_back(through.KeptText());
            redone.push_back(through.redone());
            steps.push_back(through.Step());
        }
        steps.push_back(through.PlayOut());  // the score table
    }
    ASSERT_GT(steps.size(), 100u) << "a match of five games has more steps";
    for (std::size_t k = 0; k < kept.size(); k += static_cast<std::size_t>(every)) {
        std::string expected;
        for (std::size_t i = k; i < steps.size(); ++i) {
            expected += steps[i];
        }
        Match restored(Decoded(kept[k]), deals, strongDeals, redone[k]);
        ASSERT_EQ(restored.PlayOut(), expected) << "seed " << seed << ", stopped before step " << k;
    }
}

TEST(KeptMatchTest, AMatchStoppedBeforeAnyStepPlaysOnAsPlayedThrough) {
    struct Case {
        std::uint64_t seed;
        Deals deals;
    };
    for (const Case& c :
         {Case{1, Deals::kShuffled}, Case{7, Deals::kShuffled},
          Case{42, Deals::kSameCardsSameLeader}, Case{1234, Deals::kSameCardsOverScores}}) {
        ExpectEveryStopPlaysOn(c.seed, c.deals, 0, 1);
    }
}

TEST(KeptMatchTest, AMatchOfStrongComputersStoppedAtSomeTurnsPlaysOnAsPlayedThrough) {
    // The strong players' own streams are kept: with the game's alone, their
    // look-ahead would sample other deals and choose other moves.
    ExpectEveryStopPlaysOn(5, Deals::kShuffled, 12, 23);
}

}  // namespace
}  // namespace nuboteru
