#include "match/match.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/sim_files.h"
#include "game/rules.h"
#include "store/crc32.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;

constexpr LocalDateTime kNoon{2026, 12, 13, 12, 0, 0};

// A match under autoplay goes on: a turn step, the continuation, or the
// next game's deal.
void NextStepOfAutoplay(Engine& e) {
    if (e.GameRunning()) {
        e.TurnStep();
    } else if (e.phase() == MatchPhase::kBetweenGames) {
        e.Continue();
    } else {
        e.NextGame();
    }
}

// The match as the window runs it: every command through the keeper.
struct Table {
    explicit Table(const std::filesystem::path& dir)
        : random(7), keeper(random, dir, {11, 12, 13, 14, 15}, [] { return kNoon; }) {
        Run([](Engine& e) { e.SetAutoplay(true); });
    }
    void Run(const std::function<void(Engine&)>& command) { keeper.Run(command); }
    void PlayGame() {
        while (keeper.engine().GameRunning()) {
            Run([](Engine& e) { e.TurnStep(); });
        }
    }
    void NextGame() {
        Run([](Engine& e) {
            e.Continue();
            e.NextGame();
        });
        PlayGame();
    }
    void Start() {
        Run([](Engine& e) { e.StartMatch(); });
        PlayGame();
    }
    void PlayMatch() {
        Start();
        for (int game = 2; game <= kGamesPerMatch; ++game) {
            NextGame();
        }
    }
    void Stop() {
        Run([](Engine& e) { e.Stop(); });
    }
    void Resume(int lastGame) {
        RecordToResume record;
        record.name = "rec";
        record.names = {"花子", "B", "C", "D"};
        record.cells.fill("0");
        record.lastGame = lastGame;
        Run([&](Engine& e) { e.ResumeRecord(record); });
    }

    SeededRandom random;
    Match keeper;
};

// A match is written to the statistics once, when the engine tells its end,
// under the names of its own score table and the strength it was played at.
TEST(MatchRunTest, EachMatchIsCountedOnceAsItEnds) {
    struct Line {
        MatchEnd end;
        const char* firstName;
        const char* strength;
    };
    struct Case {
        const char* name;
        std::function<void(Table&)> play;
        std::vector<Line> lines;
    };
    const Line finished{MatchEnd::kFinished, "You", "standard"};
    const Line stopped{MatchEnd::kStopped, "You", "standard"};
    for (const Case& c : {
             Case{"played out", [](Table& t) { t.PlayMatch(); }, {finished}},
             Case{"stopped in its first game",
                  [](Table& t) {
                      t.Run([](Engine& e) { e.StartMatch(); });
                      t.Run([](Engine& e) { e.TurnStep(); });
                      t.Stop();
                  },
                  {stopped}},
             Case{"stopped between games",
                  [](Table& t) {
                      t.Start();
                      t.Stop();
                      t.Stop();  // a second 中断 has no match to stop
                  },
                  {stopped}},
             Case{"replaced by a record, which then is played out",
                  [](Table& t) {
                      t.Start();
                      t.Resume(2);
                      for (int game = 3; game <= kGamesPerMatch; ++game) {
                          t.NextGame();
                      }
                  },
                  {stopped, Line{MatchEnd::kFinished, "花子", "standard"}}},
             Case{"a finished record is only looked at",
                  [](Table& t) {
                      t.Resume(kGamesPerMatch);
                      t.Stop();
                  },
                  {}},
             // A stopped match's line keeps no strength: only a played one's.
             Case{"the computers' strength changed during the match",
                  [](Table& t) {
                      t.Start();
                      t.keeper.SetStrongComputers(true);
                      t.keeper.SetStrongComputers(false);
                      for (int game = 2; game <= kGamesPerMatch; ++game) {
                          t.NextGame();
                      }
                  },
                  {Line{MatchEnd::kFinished, "You", "mixed"}}},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Table table(dir.path());
        c.play(table);
        EXPECT_FALSE(table.keeper.matchOpen());
        EXPECT_FALSE(table.keeper.TakeStatsError());
        const StatsFile stats = ReadStats(dir.path());
        ASSERT_EQ(stats.matches.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const MatchStats& match = stats.matches[i];
            EXPECT_EQ(match.end, c.lines[i].end) << i;
            EXPECT_EQ(match.names[0], c.lines[i].firstName) << i;
            EXPECT_EQ(match.strength[0], c.lines[i].strength) << i;
            EXPECT_EQ(match.when, kNoon);
        }
    }
}

TEST(MatchRunTest, APlayedOutMatchKeepsItsScoresAndWinner) {
    TempDir dir;
    Table table(dir.path());
    table.PlayMatch();
    const Engine& engine = table.keeper.engine();
    const StatsFile stats = ReadStats(dir.path());
    ASSERT_EQ(stats.matches.size(), 1u);
    EXPECT_EQ(stats.matches[0], FinishedMatch(kNoon, engine.headings(), engine.cells(),
                                              engine.MatchWinner(), engine.settings()));
}

TEST(MatchRunTest, AFailedWriteIsToldOnceAndThePlayGoesOn) {
    TempDir dir;
    dir.Write("not-a-folder", "x");
    Table table(dir.path() / "not-a-folder");
    table.Run([](Engine& e) { e.StartMatch(); });
    table.Stop();
    const std::optional<FileError> error = table.keeper.TakeStatsError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, FileReason(SystemRefusal{ENOTDIR})) << FileErrorInEnglish(*error);
    EXPECT_FALSE(table.keeper.TakeStatsError());
    table.Start();  // a new match starts all the same
    EXPECT_TRUE(table.keeper.matchOpen());
}

TEST(MatchRunTest, TheHintIsTheStrongPlayersAndLeavesTheGameAsItWas) {
    TempDir dir;
    Table table(dir.path());
    table.Run([](Engine& e) {
        e.SetAutoplay(false);
        e.StartMatch();
    });
    // The question asked on copies, as the window asks it off its thread.
    const auto advise = [&] {
        std::unique_ptr<SeatDecision> advice = table.keeper.PrepareAdvice();
        advice->Run();
        return table.keeper.FinishAdvice(*advice);
    };
    EXPECT_EQ(advise(), -1);  // player 1 leads: no offer yet
    for (int step = 0; step < 200 && !table.keeper.engine().HumanToMove(); ++step) {
        table.Run([](Engine& e) { e.TurnStep(); });
    }
    ASSERT_TRUE(table.keeper.engine().HumanToMove());
    const std::uint64_t used = table.random.Used();
    const int advised = advise();
    EXPECT_GE(advised, 0);
    EXPECT_EQ(table.random.Used(), used);
}

// The kept game's file follows the match: written as it goes, gone once no
// match runs, gone when keeping is turned off.
TEST(MatchRunTest, TheKeptFileFollowsTheMatch) {
    struct Case {
        const char* name;
        std::function<void(Table&)> play;
        bool kept;
    };
    for (const Case& c : {
             Case{"a game under way", [](Table& t) { t.Run([](Engine& e) { e.StartMatch(); }); },
                  true},
             Case{"between games", [](Table& t) { t.Start(); }, true},
             Case{"the next deal being chosen",
                  [](Table& t) {
                      t.Start();
                      t.Run([](Engine& e) { e.Continue(); });
                  },
                  true},
             Case{"stopped",
                  [](Table& t) {
                      t.Start();
                      t.Stop();
                  },
                  false},
             Case{"played out", [](Table& t) { t.PlayMatch(); }, false},
             Case{"keeping turned off",
                  [](Table& t) {
                      t.Start();
                      t.keeper.SetKeeping(false);
                  },
                  false},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Table table(dir.path());
        table.keeper.SetKeeping(true);
        c.play(table);
        ASSERT_TRUE(table.keeper.FlushKept());
        EXPECT_EQ(std::filesystem::exists(dir.path() / "Kept.txt"), c.kept);
        EXPECT_FALSE(table.keeper.TakeKeptProblem());
    }
}

// Every step is on disk as soon as it is made: a program killed then loses
// nothing of it.
TEST(MatchRunTest, EachStepIsKeptAsItIsMade) {
    TempDir dir;
    Table table(dir.path());
    table.keeper.SetKeeping(true);
    table.Run([](Engine& e) { e.StartMatch(); });
    for (int step = 0; step < 30 && table.keeper.engine().GameRunning(); ++step) {
        table.Run([](Engine& e) { e.TurnStep(); });
        ASSERT_TRUE(table.keeper.FlushKept());
        const KeptGameRead read = ReadKeptGame(dir.path());
        ASSERT_TRUE(read.game) << step;
        EXPECT_TRUE(read.game->state == table.keeper.engine().Keep()) << step;
    }
}

// A match brought back by a fresh keeper, with the strong computers, plays
// on as the keeper it was kept from: the same table, step by step.
TEST(MatchRunTest, AMatchBroughtBackPlaysOnAsTheOneKept) {
    TempDir dir;
    const auto keeper = [&](std::uint64_t seed, RandomSource& random, const TempDir& in) {
        auto made = std::make_unique<Match>(
            random, in.path(), Match::SeedsFrom(seed), [] { return kNoon; },
            SearchBudget{.deals = 10});
        made->SetStrongComputers(true);
        return made;
    };
    SeededRandom random(3);
    std::unique_ptr<Match> first = keeper(3, random, dir);
    first->SetKeeping(true);
    first->Run([](Engine& e) {
        e.SetAutoplay(true);
        e.StartMatch();
    });
    for (int step = 0; step < 25; ++step) {
        first->Run([](Engine& e) { e.TurnStep(); });
    }
    // The first keeper owns its folder's kept game for as long as it lives:
    // the second, a program started later, reads a copy of it in a folder
    // of its own.
    TempDir later;
    ASSERT_TRUE(first->FlushKept());
    std::filesystem::copy_file(dir.path() / "Kept.txt", later.path() / "Kept.txt");
    SeededRandom otherRandom(4);
    std::unique_ptr<Match> second = keeper(4, otherRandom, later);
    std::optional<std::vector<TableEvent>> restored = second->RestoreKept();
    ASSERT_TRUE(restored);
    const std::vector<TableEvent>& shown = *restored;
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::holds_alternative<MenuInFront>(shown.front()) ||
                std::holds_alternative<ContinuationPanel>(shown.front()));
    EXPECT_TRUE(second->matchOpen());
    const auto describe = [](const std::vector<TableEvent>& events) {
        std::string text;
        for (const TableEvent& event : events) {
            text += Describe(event) + "\n";
        }
        return text;
    };
    while (first->engine().phase() != MatchPhase::kNoMatch) {
        const auto step = NextStepOfAutoplay;
        ASSERT_EQ(describe(second->Run(step)), describe(first->Run(step)));
    }
    EXPECT_EQ(second->engine().cells(), first->engine().cells());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
}

// A later version's kept game is that program's: neither taken, nor
// overwritten, nor removed, unless the player chooses to set it aside; then
// this version keeps its own games again.
TEST(MatchRunTest, ALaterVersionsKeptGameIsLeftAloneUnlessSetAside) {
    for (const bool setAside : {false, true}) {
        SCOPED_TRACE(setAside ? "set aside" : "left alone");
        TempDir dir;
        const std::string later = "nuboteru-kept-game 7\nnot ours\n";
        dir.Write("Kept.txt", later);
        Table table(dir.path());
        EXPECT_FALSE(table.keeper.RestoreKept());
        EXPECT_TRUE(table.keeper.laterKeptGame());
        EXPECT_EQ(table.keeper.TakeKeptProblem(),
                  KeptGameNotice(KeptGameOfLaterVersion{"Kept.txt"}));
        table.keeper.SetKeeping(true);
        if (setAside) {
            table.keeper.SetLaterKeptGameAside();
        }
        table.Run([](Engine& e) { e.StartMatch(); });
        ASSERT_TRUE(table.keeper.FlushKept());
        EXPECT_EQ(dir.Read("Kept.txt.later"), setAside ? later : "");
        EXPECT_EQ(ReadKeptGame(dir.path()).game.has_value(), setAside);
        table.keeper.SetKeeping(false);
        EXPECT_EQ(dir.Read("Kept.txt"), setAside ? "" : later);
        EXPECT_FALSE(table.keeper.TakeKeptProblem());
    }
}

// A match played to its end is in the statistics before its kept game
// goes: a crash between the two would otherwise lose it from both.
TEST(MatchRunTest, AMatchEndedIsCountedBeforeItsKeptGameGoes) {
    TempDir dir;
    int counted = 0;
    SeededRandom random(7);
    Match keeper(random, dir.path(), {11, 12, 13, 14, 15}, [&] {
        // Asked for the match's time as its line is made.
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "Kept.txt"));
        ++counted;
        return kNoon;
    });
    keeper.SetKeeping(true);
    keeper.Run([](Engine& e) {
        e.SetAutoplay(true);
        e.StartMatch();
    });
    while (keeper.engine().phase() != MatchPhase::kNoMatch) {
        // Each step on disk before the next (the writer would otherwise
        // drop steps overtaken by later ones, the first included).
        ASSERT_TRUE(keeper.FlushKept());
        keeper.Run(NextStepOfAutoplay);
    }
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Stats.txt"));
}

// Two copies of the game on one data folder: the first owns the kept game
// for as long as it runs. The second plays a match of its own, says once
// that it keeps nothing, and never takes, replaces or removes the first's
// game, whatever it does; what the first shows is kept when it closes,
// also after the file was taken away meanwhile.
TEST(MatchRunTest, OnlyTheFirstCopyKeepsItsGame) {
    TempDir dir;
    auto first = std::make_unique<Table>(dir.path());
    first->keeper.SetKeeping(true);
    first->Run([](Engine& e) { e.StartMatch(); });
    for (int step = 0; step < 12; ++step) {
        first->Run([](Engine& e) { e.TurnStep(); });
    }
    ASSERT_TRUE(first->keeper.FlushKept());
    const std::string firstsGame = dir.Read("Kept.txt");
    ASSERT_FALSE(firstsGame.empty());

    {
        SeededRandom random(99);
        Match second(random, dir.path(), {1, 2, 3, 4, 5}, [] { return kNoon; });
        EXPECT_FALSE(second.RestoreKept());
        EXPECT_EQ(second.engine().phase(), MatchPhase::kNoMatch);
        EXPECT_EQ(second.TakeKeptProblem(), KeptGameNotice(KeptGameOwnedElsewhere{}));
        second.SetKeeping(true);
        EXPECT_FALSE(second.TakeKeptProblem()) << "told once";
        second.Run([](Engine& e) {
            e.SetAutoplay(true);
            e.StartMatch();
        });
        for (int step = 0; step < 12; ++step) {
            second.Run([](Engine& e) { e.TurnStep(); });
        }
        EXPECT_EQ(dir.Read("Kept.txt"), firstsGame);
        second.Run([](Engine& e) { e.Stop(); });
        second.SetKeeping(false);
        second.KeepOnClose();
        EXPECT_EQ(dir.Read("Kept.txt"), firstsGame);
    }

    // The second copy has gone; the first still owns the kept game, and
    // keeps what it shows when it closes, changed or not.
    std::filesystem::remove(dir.path() / "Kept.txt");
    first->keeper.KeepOnClose();
    EXPECT_EQ(dir.Read("Kept.txt"), firstsGame);
    first.reset();

    // The next start brings it back.
    SeededRandom random(5);
    Match next(random, dir.path(), {1, 2, 3, 4, 5}, [] { return kNoon; });
    EXPECT_TRUE(next.RestoreKept());
    EXPECT_FALSE(next.TakeKeptProblem());
}

// A game some turns in, with strong computers (so that what the play showed
// of the hands is kept too), as a keeper keeps it.
KeptGame GameUnderWay() {
    TempDir dir;
    SeededRandom random(9);
    Match keeper(
        random, dir.path(), Match::SeedsFrom(9), [] { return kNoon; }, SearchBudget{.deals = 2});
    keeper.SetStrongComputers(true);
    keeper.Run([](Engine& e) {
        e.SetAutoplay(true);
        e.StartMatch();
    });
    for (int step = 0; step < 3; ++step) {
        keeper.Run([](Engine& e) { e.TurnStep(); });
    }
    return *keeper.Keep();
}

bool Holds(const nuboteru::Table& table, Card card) {
    for (Player p = 1; p <= kPlayers; ++p) {
        for (Card held : table.hand(p).cards()) {
            if (held == card) {
                return true;
            }
        }
    }
    for (int pos = table.deckPos; pos <= kCardCount; ++pos) {
        if (table.deck.current[pos] == card) {
            return true;
        }
    }
    return false;
}

// The human's offer opened on the human's hand as it stands, rated as the
// rules rate it, advising the first card it may play.
void OfferTheHuman(GameState& s) {
    const Hand& hand = s.table.hand(kHuman);
    s.curPlayer = kHuman;
    s.autoplay = false;
    s.cardEval.Reset(hand.count());
    int advised = 0;
    for (int pos = 1; pos <= hand.count(); ++pos) {
        s.cardEval.Set(pos, RateCard(hand.at(pos), s.table.fieldCard, hand.count(), s.settings));
        advised = advised == 0 && s.cardEval.Playable(pos) ? pos : advised;
    }
    s.offer = {true, s.table.chain == 0, advised};
}

// The first card of the human's hand that the rules refuse, rated as one
// they allow.
void MarkARefusedCardPlayable(GameState& s) {
    for (int pos = 1; pos <= s.cardEval.count(); ++pos) {
        if (!s.cardEval.Playable(pos)) {
            s.cardEval.Set(pos, 10);
            return;
        }
    }
}

// The human has just played an 8 and owes its declaration, with `advised`
// preselected.
void OweTheHumansDeclaration(GameState& s, Card advised) {
    s.curPlayer = kHuman;
    s.offer = {};
    s.table.chain = 0;
    s.table.fieldCard = s.playedCard = MakeCard(kHearts, 8);
    s.pending = PendingDeclaration{false, advised, 0};
}

// Whether two reasons tell the player the same: a broken rule by its kind,
// and a card twice by its card and count too; any other reason whole.
bool TellsTheSame(const FileReason& told, const FileReason& expected) {
    const auto* a = std::get_if<BrokenRule>(&told);
    const auto* b = std::get_if<BrokenRule>(&expected);
    if (a == nullptr || b == nullptr) {
        return told == expected;
    }
    return a->kind == b->kind && (a->kind != BrokenRule::Kind::kCardTwice ||
                                  (a->card == b->card && a->count == b->count));
}

// A kept file whose check sum is right but whose game the rules can't reach
// is refused with its reason and set aside, and the game starts fresh and
// keeps its new match: a restored engine never plays such a game (a 50th
// card in a hand would be written past its end).
TEST(MatchRunTest, AnImpossibleKeptGameIsRefusedSetAsideAndTheGameStartsFresh) {
    const KeptGame base = GameUnderWay();
    const nuboteru::Table& table = base.state.table;
    ASSERT_EQ(base.state.phase, MatchPhase::kPlaying);
    ASSERT_TRUE(base.state.inferring);
    ASSERT_TRUE(Holds(table, kJoker)) << "the cases below need the joker unplayed";
    const Card heldByTwo = table.hand(2).at(1);
    ASSERT_NE(NumberOf(heldByTwo), 8);
    using Kind = BrokenRule::Kind;
    const auto broken = [](Kind kind) { return FileReason(BrokenRule{kind}); };
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        std::optional<FileReason> reason;  // none: the game is taken
    };
    const Case cases[] = {
        {"as kept", [](GameState&) {}, std::nullopt},
        {"the others out of cards while the human holds 49",
         [](GameState& s) {
             nuboteru::Table& t = s.table;
             for (Player p = 2; p <= kPlayers; ++p) {
                 for (Card card : t.hand(p).cards()) {
                     t.hand(1).Append(card);
                 }
                 t.hand(p).Clear();
             }
             while (t.hand(1).count() < kMaxHand && !t.StockExhausted()) {
                 t.DrawFromStock(1);
             }
             s.knowledge = {};
             s.inferring = false;
         },
         broken(Kind::kEmptyHand)},
        {"a card in two hands", [&](GameState& s) { s.table.hand(3).Append(heldByTwo); },
         BrokenRule{Kind::kCardTwice, 0, heldByTwo, 2}},
        {"the card in force held and never declared",
         [&](GameState& s) { s.table.fieldCard = heldByTwo; }, broken(Kind::kCardInForce)},
        {"the joker in force with nothing to declare",
         [](GameState& s) {
             s.table.fieldCard = kJoker;
             for (Player p = 1; p <= kPlayers; ++p) {
                 s.table.hand(p).Clear();
             }
         },
         broken(Kind::kNoCardInForce)},
        {"every card of the deck in play",
         [](GameState& s) { s.table.deckPos = kFirstStockPos - 1; }, broken(Kind::kStockPosition)},
        // Its line alone is enough to refuse it.
        {"a sixth game", [](GameState& s) { s.gameNo = 6; }, BadValueOnLine{3}},
        {"nobody to move", [](GameState& s) { s.curPlayer = 0; }, broken(Kind::kTurn)},
        {"the human's offer on a computer's turn",
         [](GameState& s) {
             s.curPlayer = 3;
             s.offer = {true, false, 1};
         },
         broken(Kind::kOffer)},
        {"the human's offer as the rules make it", [](GameState& s) { OfferTheHuman(s); },
         std::nullopt},
        {"the human offered a card the rules refuse",
         [](GameState& s) {
             OfferTheHuman(s);
             MarkARefusedCardPlayable(s);
         },
         broken(Kind::kOffer)},
        {"the human's declaration owed after an 8",
         [](GameState& s) { OweTheHumansDeclaration(s, MakeCard(kSpades, 8)); }, std::nullopt},
        {"an 8's declaration advising a card it can't name",
         [](GameState& s) { OweTheHumansDeclaration(s, MakeCard(kSpades, 5)); },
         broken(Kind::kDeclaration)},
        {"a declaration owed by a computer",
         [](GameState& s) {
             s.curPlayer = 3;
             s.pending = PendingDeclaration{false, MakeCard(kSpades, 8), 0};
             s.playedCard = MakeCard(kHearts, 8);
             s.table.fieldCard = MakeCard(kHearts, 8);
         },
         broken(Kind::kDeclaration)},
        {"an ace of INT_MAX points", [](GameState& s) { s.settings.acePoints = INT_MAX; },
         broken(Kind::kSettings)},
        {"a flight faster than the fastest", [](GameState& s) { s.settings.moveSteps = 1; },
         broken(Kind::kSettings)},
        {"a score no hand can make", [](GameState& s) { s.gameScores[2] = 1'000'000'000'000; },
         broken(Kind::kScore)},
        {"a score trebled", [](GameState& s) { s.multipliers[3] = 3; }, broken(Kind::kScore)},
        {"a total that is no number",
         [](GameState& s) { s.cellValues[kTotalCell] = std::numeric_limits<double>::infinity(); },
         broken(Kind::kScore)},
        {"a name of 300,000 characters",
         [](GameState& s) { s.headings[1] = std::string(300'000, 'x'); },
         broken(Kind::kNameTooLong)},
        {"a name a character longer than the options allow",
         [](GameState& s) {
             s.headings[0].clear();
             for (int i = 0; i <= kLongestName; ++i) {
                 s.headings[0] += "名";
             }
         },
         broken(Kind::kNameTooLong)},
        {"what was noted of a hand, for a larger hand",
         [](GameState& s) { ++s.knowledge.counts[2]; }, broken(Kind::kKnowledge)},
        {"a game under way that was never dealt",
         [](GameState& s) {
             s.table = nuboteru::Table{};
             s.table.fieldCard = 1;
         },
         broken(Kind::kNotDealt)},
        {"between games, a hand emptied and none empty",
         [](GameState& s) {
             s.phase = MatchPhase::kBetweenGames;
             s.stopped = true;
             s.lastEnd = GameEnd::kEmptyHand;
             s.gameNo = 2;
         },
         broken(Kind::kGameEnd)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        KeptGame kept = base;
        c.change(kept.state);
        dir.Write("Kept.txt", EncodeKeptGame(kept));
        Table fresh(dir.path());
        fresh.keeper.SetStrongComputers(true);
        const bool taken = fresh.keeper.RestoreKept().has_value();
        const std::optional<KeptGameNotice> problem = fresh.keeper.TakeKeptProblem();
        if (!c.reason) {
            EXPECT_TRUE(taken);
            EXPECT_FALSE(problem);
            continue;
        }
        EXPECT_FALSE(taken);
        ASSERT_TRUE(problem);
        const auto* setAside = std::get_if<KeptGameSetAside>(&*problem);
        ASSERT_TRUE(setAside);
        EXPECT_TRUE(TellsTheSame(setAside->reason, *c.reason)) << ReasonInEnglish(setAside->reason);
        EXPECT_EQ(setAside->asName, "Kept.txt.damaged");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "Kept.txt.damaged"));
        EXPECT_EQ(fresh.keeper.engine().phase(), MatchPhase::kNoMatch);
        // The game starts fresh and keeps its new match.
        fresh.keeper.SetKeeping(true);
        fresh.Run([](Engine& e) { e.StartMatch(); });
        ASSERT_TRUE(fresh.keeper.FlushKept());
        EXPECT_EQ(fresh.keeper.engine().phase(), MatchPhase::kPlaying);
        EXPECT_TRUE(ReadKeptGame(dir.path()).game);
        EXPECT_FALSE(fresh.keeper.TakeKeptProblem());
    }
}

// A kept file that can't be read, or is no file at all, is set aside like
// a damaged one: kept in its place, the next game would be lost the same
// way. One that can't be set aside is never written over: it may be a link
// to a file of someone else's. Nothing is kept then, and the message says so.
TEST(MatchRunTest, ARefusedKeptFileIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    TempDir dir;
    TempDir elsewhere;
    // Open to the user the test acts as (see AsNobody).
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(elsewhere.path(), fs::perms::all);
    struct Case {
        const char* what;
        std::function<void()> place;
        bool readOnlyFolder;
        bool setAside;  // else told that it stays and nothing is kept
    };
    const std::string precious = "someone else's file\n";
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo((dir.path() / "Kept.txt").c_str(), 0600), 0); },
         false, true},
        {"a file no one may read",
         [&] {
             dir.Write("Kept.txt", "nuboteru-kept-game 1\n");
             fs::permissions(dir.path() / "Kept.txt", fs::perms::none);
         },
         false, true},
        {"a link to someone else's file, in a folder where it can't be renamed",
         [&] {
             elsewhere.Write("theirs.txt", precious);
             fs::permissions(elsewhere.path() / "theirs.txt",
                             fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::group_write |
                                 fs::perms::others_read | fs::perms::others_write);
             fs::create_symlink(elsewhere.path() / "theirs.txt", dir.path() / "Kept.txt");
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
            fs::remove(entry.path());
        }
        c.place();
        std::optional<test::ReadOnlyDir> readOnly;
        std::optional<test::AsNobody> asNobody;
        if (c.readOnlyFolder) {
            readOnly.emplace(dir.path());
        } else {
            asNobody.emplace();
        }
        {
            Table table(dir.path());
            EXPECT_FALSE(table.keeper.RestoreKept());
            const std::optional<KeptGameNotice> problem = table.keeper.TakeKeptProblem();
            ASSERT_TRUE(problem);
            if (c.setAside) {
                const auto* setAside = std::get_if<KeptGameSetAside>(&*problem);
                ASSERT_TRUE(setAside);
                EXPECT_EQ(setAside->asName, "Kept.txt.damaged");
            } else {
                EXPECT_TRUE(std::holds_alternative<KeptGameNotSetAside>(*problem));
            }
            table.keeper.SetKeeping(true);
            table.Start();
            table.keeper.KeepOnClose();
        }
        if (c.readOnlyFolder) {
            EXPECT_EQ(elsewhere.Read("theirs.txt"), precious);
            EXPECT_TRUE(fs::is_symlink(dir.path() / "Kept.txt"));
        } else {
            // The next game is kept in a file of the game's own, and read back.
            EXPECT_TRUE(fs::exists(dir.path() / "Kept.txt.damaged") ||
                        fs::is_fifo(fs::symlink_status(dir.path() / "Kept.txt.damaged")));
            EXPECT_TRUE(ReadKeptGame(dir.path()).game);
        }
    }
}

// A game brought back brings the log of its game so far, marked so that a
// screen reader does not say it all again, and then says that it goes on;
// a game the player declines goes without a stopped match in the
// statistics.
TEST(MatchRunTest, AGameBroughtBackBringsItsLogAndADeclinedOneCountsNothing) {
    TempDir dir;
    Table first(dir.path());
    first.keeper.SetKeeping(true);
    std::vector<LogLine> logged;
    const auto run = [&](const std::function<void(Engine&)>& command) {
        for (const TableEvent& event : first.keeper.Run(command)) {
            if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->logged) {
                if (said->opensGame) {
                    logged.clear();
                }
                logged.push_back(said->line);
            }
        }
    };
    run([](Engine& e) { e.StartMatch(); });
    for (int step = 0; step < 10; ++step) {
        run([](Engine& e) { e.TurnStep(); });
    }
    ASSERT_TRUE(first.keeper.FlushKept());
    ASSERT_GT(logged.size(), 5u);

    TempDir later;
    std::filesystem::copy_file(dir.path() / "Kept.txt", later.path() / "Kept.txt");
    Table second(later.path());
    const std::optional<KeptGameFound> found = second.keeper.FindKept();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameNo, 1);
    EXPECT_TRUE(found->playing);
    std::vector<LogLine> retold;
    std::vector<LogLine> toldAfter;
    std::optional<std::vector<TableEvent>> restored = second.keeper.RestoreKept();
    ASSERT_TRUE(restored);
    for (const TableEvent& event : *restored) {
        if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->logged) {
            (said->retold ? retold : toldAfter).push_back(said->line);
        }
    }
    EXPECT_EQ(retold, logged);
    ASSERT_FALSE(toldAfter.empty());
    EXPECT_EQ(toldAfter.front(), LogLine(line::Restored{1, true}));

    TempDir declined;
    std::filesystem::copy_file(dir.path() / "Kept.txt", declined.path() / "Kept.txt");
    Table third(declined.path());
    ASSERT_TRUE(third.keeper.FindKept());
    third.keeper.DeclineKept();
    EXPECT_EQ(third.keeper.engine().phase(), MatchPhase::kNoMatch);
    EXPECT_FALSE(std::filesystem::exists(declined.path() / "Kept.txt"));
    EXPECT_FALSE(std::filesystem::exists(declined.path() / "Stats.txt"));
    EXPECT_FALSE(third.keeper.RestoreKept());
}

// A log line as one text: a line kept as text, as it is; any other, its
// kept words joined with spaces (which the kept file escapes).
std::string LineText(const LogLine& line) {
    if (const auto* literal = std::get_if<line::Literal>(&line)) {
        return literal->text;
    }
    std::string text;
    for (const std::string& word : LogLineWords(line)) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// A game kept by the version that kept the log's words comes back with
// them as they were shown, each line as it is; played on, it is kept again
// with those lines among the new ones, and comes back the same.
TEST(MatchRunTest, AGameKeptWithTheLogsWordsBringsThemBackAsTheyAre) {
    TempDir dir;
    {
        Table first(dir.path());
        first.keeper.SetKeeping(true);
        first.Run([](Engine& e) { e.StartMatch(); });
        for (int step = 0; step < 10; ++step) {
            first.Run([](Engine& e) { e.TurnStep(); });
        }
        ASSERT_TRUE(first.keeper.FlushKept());
    }
    // The file as that version wrote it: version 2, each line in words.
    std::optional<KeptGame> game = ReadKeptGame(dir.path()).game;
    ASSERT_TRUE(game);
    ASSERT_GT(game->log.size(), 5u);
    std::vector<std::string> words;
    for (std::vector<std::string>& kept : game->log) {
        const std::optional<LogLine> line = LogLineFromWords(kept);
        ASSERT_TRUE(line) << kept.front();
        words.push_back(LineText(*line));
        kept = {words.back()};
    }
    std::string text = EncodeKeptGame(*game);
    const std::string head = "nuboteru-kept-game " + std::to_string(kKeptGameVersion) + "\n";
    ASSERT_TRUE(text.starts_with(head));
    text.replace(0, head.size(), "nuboteru-kept-game 2\n");
    text.resize(text.rfind("crc "));
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(text));
    ASSERT_FALSE(WriteKeptGame(dir.path(), text + "crc " + crc + "\n"));

    // The lines retold, in words; the words kept come back as they are.
    const auto retoldIn = [](const std::vector<TableEvent>& shown) {
        std::vector<std::string> retold;
        for (const TableEvent& event : shown) {
            if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->retold) {
                retold.push_back(LineText(said->line));
            }
        }
        return retold;
    };
    {
        Table second(dir.path());
        second.keeper.SetKeeping(true);
        const std::vector<TableEvent> shown =
            second.keeper.RestoreKept().value_or(std::vector<TableEvent>{});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(retoldIn(shown), words);
        for (const TableEvent& event : shown) {
            if (const auto* said = std::get_if<Said>(&event); said != nullptr && said->retold) {
                EXPECT_TRUE(std::holds_alternative<line::Literal>(said->line));
            }
        }
        second.Run([](Engine& e) { e.TurnStep(); });
        ASSERT_TRUE(second.keeper.FlushKept());
    }
    Table third(dir.path());
    const std::vector<std::string> again =
        retoldIn(third.keeper.RestoreKept().value_or(std::vector<TableEvent>{}));
    ASSERT_GE(again.size(), words.size());
    EXPECT_EQ(std::vector<std::string>(again.begin(), again.begin() + words.size()), words);
}

}  // namespace
}  // namespace nuboteru
