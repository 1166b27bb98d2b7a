// nuboteru-sim: whole matches without a window.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ai/strong_player.h"
#include "app/integer_option.h"
#include "app/sim_files.h"
#include "app/simulator.h"
#include "match/match.h"
#include "nuboteru_version.h"
#include "store/settings_files.h"
#include "store/stats.h"

namespace {

using namespace nuboteru;

// The usage line, also said after a mistake.
constexpr const char* kSynopsis =
    "usage: nuboteru-sim [--matches N] [--seed S | --random-file FILE]\n"
    "                    [--same-card] [--keep-leader] [--trace] [--check] [--quiet]\n"
    "                    [--data-dir DIR] [--stats FILE]\n"
    "                    [--strong SEATS [--strong-deals N] [--strong-times FILE]]\n"
    "                    [--deal-seed D]\n"
    "       nuboteru-sim --help | --version\n";

// What --help says: the usage line, each option, and the exit status, with
// the strong player's default budget in it.
std::string Usage() {
    std::string usage =
        std::string(kSynopsis) +
        "\n"
        "Plays whole matches of nuboteru, all four seats on the computer's rules, and\n"
        "reports each game's end and scores on standard output.\n"
        "\n"
        "  --matches N    plays N matches one after the other (default 1)\n"
        "  --seed S       deals from the generator seeded with the integer S (from\n"
        "                 -9223372036854775808 to 9223372036854775807); by default\n"
        "                 seeded from the clock\n"
        "  --random-file FILE  replays the random values of FILE, one in [0, 1) a\n"
        "                 line; a regular file of at most 64 MiB; not with --seed\n"
        "  --same-card    each next game is dealt from the same arrangement of cards\n"
        "  --keep-leader  the leader stays for the next game; only with --same-card,\n"
        "                 as the window keeps the same leader only with the same cards\n"
        "  --trace        also writes a line for the deal and for every turn step\n"
        "  --check        checks the game's invariants after every turn step\n"
        "  --quiet        writes only the closing \"done\" line, no report of the games\n"
        "  --data-dir DIR reads Option.txt and Gamer.txt from DIR, a folder that must\n"
        "                 exist; by default the current directory\n"
        "  --stats FILE   adds a line to FILE, the game's statistics file (Stats.txt\n"
        "                 in its data folder), as each match ends; the place is checked\n"
        "                 before the first match. The report on standard output stays\n"
        "                 the same\n"
        "  --strong SEATS the strong player sits in these seats (1 to 4, e.g. 1 or 1,3);\n"
        "                 it looks ahead on DEALS sampled deals a decision, the same\n"
        "                 on any machine and under any load (at 800 on two cores: a\n"
        "                 mean 7.1 ms of processor time a decision, 23.7 ms at the\n"
        "                 99th percentile); its processor times go to standard error\n"
        "                 at the end\n"
        "  --strong-deals N  N sampled deals a decision instead (1 to 20000)\n"
        "  --strong-times FILE  writes each decision's processor time in ms to FILE,\n"
        "                 one a line, for a measurement\n"
        "  --deal-seed D  the shuffles draw from a generator of their own, seeded with\n"
        "                 D, so that runs with other players are dealt the same cards\n"
        "  -h, --help     shows this text\n"
        "  --version      shows the version\n"
        "\n"
        "Exit status: 0 when every match was played; 2 for a wrong option, a data\n"
        "folder that is not there or a random file that can't be read; 3 when the\n"
        "random file's values ran out; 4 when --check found an invariant broken;\n"
        "5 when the --stats file can't be written.\n";
    const std::string deals = std::to_string(SearchBudget::kDefaultDeals);
    usage.replace(usage.find("DEALS"), 5, deals);
    return usage;
}

// The most sampled deals a decision --strong-deals allows. A decision at the
// default budget of 800 deals takes a mean 7 ms of processor time, some 9
// microseconds a deal, so 20,000 take about a fifth of a second on the mean: room
// for a study of strength 25 times the window's budget, while a mistyped
// extra digit can no longer hold a run for hours with nothing to show.
constexpr int kMaxStrongDeals = 20'000;

struct UsageError {
    std::string what;
};

struct Arguments {
    bool help = false;
    bool version = false;
    SimulationOptions options;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> randomFile;
    std::string dataDir = ".";  // where Option.txt and Gamer.txt are read
    std::optional<std::string> statsFile;
    std::array<bool, kPlayers + 1> strong{};
    SearchBudget budget;
    bool dealsGiven = false;
    std::optional<std::string> timesFile;  // each decision's processor time
    std::optional<std::uint64_t> dealSeed;
};

// "1" or "1,3": seats 1 to 4, each at most once.
std::array<bool, kPlayers + 1> ParseSeats(std::string_view option, std::string_view text) {
    std::array<bool, kPlayers + 1> seats{};
    const UsageError bad{std::string(option) + " needs seats 1 to 4 separated by commas, not \"" +
                         std::string(text) + "\""};
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view part = text.substr(at, comma - at);
        if (part.size() != 1 || part[0] < '1' || part[0] > '4' || seats[part[0] - '0']) {
            throw bad;
        }
        seats[part[0] - '0'] = true;
        if (comma == text.size()) {
            return seats;
        }
        at = comma + 1;
    }
}

template <typename Number>
Number ParseNumber(std::string_view option, const char* text, std::string_view what) {
    auto parsed = ParseIntegerOption<Number>(option, text, what);
    if (std::string* problem = std::get_if<std::string>(&parsed)) {
        throw UsageError{std::move(*problem)};
    }
    return std::get<Number>(parsed);
}

// --strong-deals's count: 1 to kMaxStrongDeals.
int ParseStrongDeals(std::string_view option, const char* text) {
    const auto parsed = ParseIntegerOption<std::int64_t>(option, text, "a count of deals");
    const std::int64_t* deals = std::get_if<std::int64_t>(&parsed);
    if (deals == nullptr || *deals < 1 || *deals > kMaxStrongDeals) {
        throw UsageError{"--strong-deals needs a count of 1 to " + std::to_string(kMaxStrongDeals) +
                         ", not \"" + text + "\""};
    }
    return static_cast<int>(*deals);
}

// Reads the option `arg` into args; `value()` takes the option's value from
// the command line.
template <typename Value>
void ParseOption(Arguments& args, std::string_view arg, Value&& value) {
    if (arg == "--help" || arg == "-h") {
        args.help = true;
    } else if (arg == "--version") {
        args.version = true;
    } else if (arg == "--matches") {
        args.options.matches = ParseNumber<std::uint64_t>(arg, value(), "a count of matches");
    } else if (arg == "--seed") {
        args.seed = static_cast<std::uint64_t>(ParseNumber<std::int64_t>(arg, value(), "a seed"));
    } else if (arg == "--random-file") {
        args.randomFile = value();
    } else if (arg == "--data-dir") {
        args.dataDir = value();
        if (args.dataDir.empty()) {
            throw UsageError{"--data-dir needs a folder"};
        }
    } else if (arg == "--stats") {
        args.statsFile = value();
    } else if (arg == "--same-card") {
        args.options.sameCard = true;
    } else if (arg == "--keep-leader") {
        args.options.keepLeader = true;
    } else if (arg == "--trace") {
        args.options.trace = true;
    } else if (arg == "--check") {
        args.options.check = true;
    } else if (arg == "--quiet") {
        args.options.quiet = true;
    } else if (arg == "--strong") {
        args.strong = ParseSeats(arg, value());
    } else if (arg == "--strong-deals") {
        args.budget.deals = ParseStrongDeals(arg, value());
        args.dealsGiven = true;
    } else if (arg == "--strong-times") {
        args.timesFile = value();
    } else if (arg == "--deal-seed") {
        args.dealSeed =
            static_cast<std::uint64_t>(ParseNumber<std::int64_t>(arg, value(), "a seed"));
    } else {
        throw UsageError{"unknown option " + std::string(arg)};
    }
}

// The options that only make sense together, or never do.
void CheckTogether(const Arguments& args) {
    if (args.seed && args.randomFile) {
        throw UsageError{"--seed and --random-file exclude each other"};
    }
    const bool anyStrong =
        std::any_of(args.strong.begin(), args.strong.end(), [](bool seat) { return seat; });
    if (args.dealsGiven && !anyStrong) {
        throw UsageError{"--strong-deals needs --strong: only the strong player samples deals"};
    }
    if (args.timesFile && !anyStrong) {
        throw UsageError{"--strong-times needs --strong: only the strong player is timed"};
    }
}

Arguments ParseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        ParseOption(args, arg, [&]() -> const char* {
            if (i + 1 >= argc) {
                throw UsageError{std::string(arg) + " needs a value"};
            }
            return argv[++i];
        });
    }
    CheckTogether(args);
    return args;
}

// What a run needs from outside before its first match.
struct Sources {
    std::unique_ptr<RandomSource> random;
    std::uint64_t seed = 0;  // the strong players' streams are derived from it
    std::optional<StatsPlace> statsPlace;
};

// The data folder checked, the random values read or seeded and the place of
// the statistics checked; a problem is said on standard error and gives the
// exit status instead.
std::variant<Sources, int> PrepareSources(const Arguments& args) {
    Sources sources;
    // A folder mistyped would play with the default settings, as if the
    // run had been asked for them.
    if (const std::optional<SimFileProblem> problem = CheckDataFolder(args.dataDir)) {
        std::fprintf(stderr, "nuboteru-sim: %s\n", problem->message.c_str());
        return 2;
    }
    if (args.randomFile) {
        auto values = ReadRandomValues(*args.randomFile);
        if (const auto* problem = std::get_if<SimFileProblem>(&values)) {
            std::fprintf(stderr, "nuboteru-sim: %s\n", problem->message.c_str());
            return 2;
        }
        sources.random =
            std::make_unique<ScriptedRandom>(std::move(std::get<std::vector<double>>(values)));
    } else {
        sources.seed = args.seed.value_or(ClockSeed());
        sources.random = std::make_unique<SeededRandom>(sources.seed);
    }
    if (args.statsFile) {
        auto place = CheckStatsPlace(*args.statsFile);
        if (const auto* problem = std::get_if<SimFileProblem>(&place)) {
            std::fprintf(stderr, "nuboteru-sim: %s (no statistics written)\n",
                         problem->message.c_str());
            return 5;
        }
        sources.statsPlace = std::get<StatsPlace>(place);
    }
    return sources;
}

// The times go to standard error and to --strong-times: the report stays the
// same from run to run.
void ReportTimes(const Match& match, const Arguments& args) {
    std::FILE* file = nullptr;
    if (args.timesFile) {
        file = std::fopen(args.timesFile->c_str(), "w");
        if (file == nullptr) {
            std::fprintf(stderr, "nuboteru-sim: --strong-times \"%s\": %s\n",
                         args.timesFile->c_str(), std::strerror(errno));
        }
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        if (args.strong[p]) {
            const DecisionTimes& times = match.decisionTimes(p);
            std::fprintf(stderr,
                         "nuboteru-sim: strong player %d: %llu decisions looked ahead, "
                         "processor time a decision: mean %.3f ms, p99 %.3f ms, "
                         "p99.9 %.3f ms, max %.3f ms\n",
                         p, static_cast<unsigned long long>(times.decisions()), times.MeanMs(),
                         times.PercentileMs(0.99), times.PercentileMs(0.999), times.MaxMs());
            if (file != nullptr) {
                for (const float ms : times.samples()) {
                    std::fprintf(file, "%.4f\n", static_cast<double>(ms));
                }
            }
        }
    }
    if (file != nullptr) {
        std::fclose(file);
    }
}

// Plays the matches; the exit status says how the run ended.
int Play(Match& match, const Arguments& args) {
    try {
        match.Simulate(args.options, stdout);
        ReportTimes(match, args);
    } catch (const RandomExhausted& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    } catch (const InvariantBroken& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "nuboteru-sim: invariant broken: %s\n", Describe(e.broken()).c_str());
        return 4;
    } catch (const MatchNotCounted& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "nuboteru-sim: %s (the run stopped there)\n",
                     StatsNotAdded(*args.statsFile, e.error.Errno()).message.c_str());
        return 5;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    try {
        args = ParseArguments(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "nuboteru-sim: %s\n%s(--help describes each option)\n", e.what.c_str(),
                     kSynopsis);
        return 2;
    }
    if (args.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (args.version) {
        std::fputs("nuboteru-sim " NUBOTERU_VERSION "\n", stdout);
        return 0;
    }
    auto prepared = PrepareSources(args);
    if (const int* status = std::get_if<int>(&prepared)) {
        return *status;
    }
    Sources& sources = std::get<Sources>(prepared);

    const LoadedSettings loaded = LoadSettings(NamesSource::kHistory, "", args.dataDir);
    if (loaded.error) {
        std::fprintf(stderr, "nuboteru-sim: %s (playing with the defaults)\n",
                     FileErrorInEnglish(*loaded.error).c_str());
    }
    // The same match as the window's, every seat played by the computer:
    // each strong seat draws from a stream of its own, derived from the seed.
    Match match(*sources.random, args.dataDir, Match::SeedsFrom(sources.seed), LocalDateTimeNow,
                args.budget);
    match.ApplySettings(loaded.settings, loaded.names);
    match.SetStrongSeats(args.strong);
    // Each match's line goes in as the match ends, so that a run cut short
    // keeps the matches it played, and none is held in memory.
    match.SetStatsFile(sources.statsPlace
                           ? std::optional(sources.statsPlace->dir / sources.statsPlace->name)
                           : std::nullopt);
    std::optional<SeededRandom> deals;
    if (args.dealSeed) {
        deals.emplace(*args.dealSeed);
        match.SetDealSource(&*deals);
    }
    return Play(match, args);
}
