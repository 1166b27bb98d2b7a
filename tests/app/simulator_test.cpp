/*
 * Checks RunSimulation, which plays whole matches on an Engine driven by one RandomSource and
 * writes a text report to a FILE. Simulate runs it into a MemoryFile and returns the report.
 * RecordingRandom keeps every value it hands out, so that a ScriptedRandom can replay exactly the
 * ones taken. The tests compare the reports of runs fed the same values, match the report's lines
 * against the statistics given to onMatchEnd, and check the error raised when scripted values run
 * out.
 */
#include "app/simulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace nuboteru {
namespace {

// The generator's values, to be replayed: the first Used() of them are those
// the simulation took.
class RecordingRandom final : public RandomSource {
  public:
    explicit RecordingRandom(std::uint64_t seed) : seeded_(seed) {}
    // The copy carries the generator's state and the values recorded so far.
    std::unique_ptr<RandomSource> Clone() const override {
        return std::make_unique<RecordingRandom>(*this);
    }
    std::vector<double> Taken() {
        return {produced_.begin(), produced_.begin() + static_cast<std::ptrdiff_t>(Used())};
    }

  protected:
    // Every value handed out is appended, so produced_ keeps the order in which the generator gave
    // them.
    std::size_t Produce(std::span<double> out) override {
        for (double& value : out) {
            value = seeded_.Next();
            produced_.push_back(value);
        }
        return out.size();
    }

  private:
    SeededRandom seeded_;
    std::vector<double> produced_;
};

// A FILE that writes into memory, closed and freed also when the simulation
// throws.
class MemoryFile {
  public:
    // open_memstream keeps buffer_ and size_ up to date as the stream is flushed or closed.
    MemoryFile() : file_(open_memstream(&buffer_, &size_)) {}
    ~MemoryFile() {
        Close();
        // The stream is closed before its buffer is freed, and the buffer is freed even if Text()
        // was never called.
        std::free(buffer_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    FILE* get() { return file_; }
    std::string Text() {
        // Closing first makes buffer_ and size_ hold everything written; after Text() nothing more
        // can be written.
        Close();
        return std::string(buffer_, size_);
    }

  private:
    void Close() {
        if (file_ != nullptr) {
            std::fclose(file_);
            file_ = nullptr;
        }
    }
    char* buffer_ = nullptr;
    size_t size_ = 0;
    FILE* file_;
};

// The engine and RunSimulation share random, so every value the run takes comes from it.
std::string Simulate(RandomSource& random, SimulationOptions options) {
    Engine engine(random);
    MemoryFile out;
    RunSimulation(engine, random, options, out.get());
    return out.Text();
}

TEST(SimulatorTest, AMatchReplaysExactlyFromItsRandomValues) {
    SimulationOptions options;
    options.matches = 3;
    options.trace = true;
    options.check = true;
    // Runs once with sameCard and keepLeader off, then once with both on.
    for (bool sameCard : {false, true}) {
        options.sameCard = sameCard;
        options.keepLeader = sameCard;
        RecordingRandom recording(99);
        const std::string first = Simulate(recording, options);
        ScriptedRandom replay(recording.Taken());
        EXPECT_EQ(Simulate(replay, options), first);
        // The replay must take every recorded value and no more.
        EXPECT_EQ(replay.Remaining(), 0u);
        EXPECT_NE(first.find("total "), std::string::npos);
        // Three matches report 15 games, five per match.
        EXPECT_NE(first.find("done matches 3 games 15 "), std::string::npos);
    }
}

TEST(SimulatorTest, TheReportDescribesEveryGame) {
    SeededRandom random(4);
    SimulationOptions options;
    const std::string report = Simulate(random, options);
    // Five games of seven lines, the total and the closing line.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 5 * 7 + 2);
    // rfind at position 0 matches only at the start, so the report must open with the first game's
    // line.
    EXPECT_EQ(report.rfind("game 1.1 leader 1\nhand 1", 0), 0u);
    EXPECT_EQ(report.find(" \n"), std::string::npos);  // no trailing blanks

    options.quiet = true;
    SeededRandom again(4);
    const std::string quiet = Simulate(again, options);
    EXPECT_EQ(quiet.rfind("done matches 1 games 5 steps ", 0), 0u);
    // The quiet report is just the closing line of the full report.
    EXPECT_EQ(quiet, report.substr(report.rfind("done")));
}

// The score and total lines of a report, as numbers: what the statistics
// must agree with.
std::vector<std::vector<long long>> NumbersOfLines(const std::string& report,
                                                   const std::string& start) {
    std::vector<std::vector<long long>> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(start, 0) != 0) {
            continue;
        }
        std::istringstream fields(line.substr(start.size()));
        std::vector<long long> numbers;
        std::string word;
        while (fields >> word) {
            // The word winner is skipped; every other word is parsed as a number.
            if (word != "winner") {
                numbers.push_back(std::stoll(word));
            }
        }
        lines.push_back(numbers);
    }
    return lines;
}

TEST(SimulatorTest, KeepsTheStatisticsOfEveryMatchWithoutChangingTheReport) {
    SimulationOptions options;
    options.matches = 4;
    SeededRandom plain(8);
    const std::string report = Simulate(plain, options);

    std::vector<MatchStats> stats;
    options.onMatchEnd = [&stats](MatchStats match) { stats.push_back(std::move(match)); };
    SeededRandom again(8);
    EXPECT_EQ(Simulate(again, options), report);
    ASSERT_EQ(stats.size(), 4u);
    const auto scores = NumbersOfLines(report, "score ");
    const auto totals = NumbersOfLines(report, "total ");
    for (std::size_t m = 0; m < stats.size(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(stats[m].end, MatchEnd::kFinished);
        EXPECT_EQ(stats[m].names, kDefaultNames);
        for (std::size_t g = 0; g < 5; ++g) {
            EXPECT_EQ(std::vector<long long>(stats[m].rows[g].begin(), stats[m].rows[g].end()),
                      scores[5 * m + g]);
        }
        std::vector<long long> line(stats[m].totals.begin(), stats[m].totals.end());
        // A total line ends with the winner after the totals.
        line.push_back(stats[m].winner);
        EXPECT_EQ(line, totals[m]);
    }
}

TEST(SimulatorTest, RunningOutOfValuesStopsWithTheirCount) {
    // Sixty values are fewer than a default simulation takes, so RandomExhausted is expected, with
    // the count in its message.
    ScriptedRandom random(std::vector<double>(60, 0.5));
    try {
        Simulate(random, SimulationOptions{});
        FAIL() << "no exhaustion reported";
    } catch (const RandomExhausted& e) {
        EXPECT_EQ(std::string(e.what()), "random values exhausted after 60 values");
    }
}

}  // namespace
}  // namespace nuboteru
