// The store against what a player, a hostile tester or a second copy of the
// game may leave in the data folder: named pipes where files should be,
// links to files kept elsewhere, and two copies writing at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "app/sim_files.h"
#include "match/options_edit.h"
#include "store/codec.h"
#include "store/files.h"
#include "store/records.h"
#include "store/settings_files.h"
#include "store/stats.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

const LocalDateTime kEvening{2026, 12, 13, 19, 5, 7};

std::string Outcome(const std::optional<FileError>& error) {
    return error ? FileErrorInEnglish(*error) : "no error";
}

// What `run` answers, run in a child process; nothing when it has not
// answered within a bound far beyond any honest file operation. The open of
// a named pipe waits for its other end forever: the child is then killed,
// and the test fails instead of hanging the run.
std::optional<std::string> AnswerUnlessBlocked(const std::function<std::string()>& run) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return "no pipe for the answer";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string answer = run();
        const ssize_t written = ::write(ends[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(ends[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    return answer;
}

// Runs `work(k)` in `copies` processes at once, as copies of the game would,
// and waits for them all; true when each ended well.
bool InCopiesAtOnce(int copies, const std::function<bool(int copy)>& work) {
    std::vector<pid_t> children;
    for (int k = 0; k < copies; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(work(k) ? 0 : 1);
        }
        children.push_back(child);
    }
    bool allWell = true;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return allWell;
}

// A named pipe where a file of the game should be, or a link to one: every
// reader and writer refuses it with the reason, and none waits for the
// pipe's other end.
TEST(HostileDataFolderTest, ANamedPipeIsRefusedAndNeverWaitedOn) {
    // What a refusal of `file` as no file says; `nothingSaved` when the
    // options' save stopped at it.
    const auto notAFile = [](const char* file, bool nothingSaved = false) {
        FileError error{file, SystemRefusal{kNotAFile}};
        error.nothingSaved = nothingSaved;
        return FileErrorInEnglish(error);
    };
    struct Case {
        const char* what;
        const char* pipe;  // made as a named pipe, in the data folder
        const char* link;  // when set, a link to the pipe under this name
        std::function<std::string(const fs::path& dir)> run;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"成績 reads Stats.txt", "Stats.txt", nullptr,
         [](const fs::path& dir) { return Outcome(ReadStats(dir).error); }, notAFile("Stats.txt")},
        {"成績 reads Stats.txt through a link", "pipe", "Stats.txt",
         [](const fs::path& dir) { return Outcome(ReadStats(dir).error); }, notAFile("Stats.txt")},
        {"the end of a match adds to Stats.txt", "Stats.txt", nullptr,
         [](const fs::path& dir) {
             return Outcome(AppendMatches(dir, {StoppedMatch(kEvening, kDefaultNames)}));
         },
         notAFile("Stats.txt")},
        {"the end of a match adds through a link", "pipe", "Stats.txt",
         [](const fs::path& dir) {
             return Outcome(AppendMatches(dir, {StoppedMatch(kEvening, kDefaultNames)}));
         },
         notAFile("Stats.txt")},
        // Told rather than taken for a missing file: the game would start
        // with its defaults without a word.
        {"start-up with Option.txt a pipe", "Option.txt", nullptr,
         [](const fs::path& dir) { return Outcome(LoadSettingsAtStartUp(dir).error); },
         notAFile("Option.txt")},
        {"start-up with Gamer.txt linked to a pipe", "pipe", "Gamer.txt",
         [](const fs::path& dir) { return Outcome(LoadSettingsAtStartUp(dir).error); },
         notAFile("Gamer.txt")},
        {"保存 with Option.txt a pipe", "Option.txt", nullptr,
         [](const fs::path& dir) { return Outcome(OptionsEdit(kDefaultNames, dir).Save()); },
         notAFile("Option.txt", true)},
        {"保存 with Gamer.txt linked to a pipe", "pipe", "Gamer.txt",
         [](const fs::path& dir) { return Outcome(OptionsEdit(kDefaultNames, dir).Save()); },
         notAFile("Gamer.txt", true)},
        {"a record's line read", "x.tos", nullptr,
         [](const fs::path& dir) {
             return Outcome(
                 ForEachRawLine(dir / "x.tos", [](std::string_view, bool) { return true; }));
         },
         notAFile("x.tos")},
        {"a record saved over a pipe", "x.tos", nullptr,
         [](const fs::path& dir) {
             return Outcome(SaveRecord("x", kDefaultNames, {}, kEvening, dir).error);
         },
         notAFile("x.tos")},
        {"start-up with a journal that is a pipe", ".nuboteru-journal", nullptr,
         [](const fs::path& dir) {
             return FinishInterruptedSave(dir) ? "a report" : "nothing to report";
         },
         "nothing to report"},
        {"start-up with a journal naming a pipe", "Option.txt", nullptr,
         [](const fs::path& dir) {
             std::ofstream(dir / ".nuboteru-journal")
                 << ".nuboteru-AAAAAA\tOption.txt\t3\t0123456789abcdef\n";
             return FinishInterruptedSave(dir) ? "a report" : "nothing to report";
         },
         "nothing to report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::mkfifo((dir.path() / c.pipe).c_str(), 0600), 0);
        if (c.link != nullptr) {
            fs::create_symlink(c.pipe, dir.path() / c.link);
        }
        const std::optional<std::string> answer =
            AnswerUnlessBlocked([&] { return c.run(dir.path()); });
        if (!answer) {
            ADD_FAILURE() << "blocked on the named pipe";
            continue;
        }
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(fs::status(dir.path() / c.pipe).type(), fs::file_type::fifo);  // left as it was
    }
}

// Every file the game writes is written through a link to the file it
// names, in that file's folder, and the link stays a link: records and
// statistics kept in a synced folder stay up to date there.
TEST(HostileDataFolderTest, FilesAreWrittenThroughLinksThatStayLinks) {
    struct Writer {
        const char* name;
        std::string before;  // what the linked file holds
        std::function<std::optional<FileError>(const fs::path& dir)> write;
        std::string added;  // what the write adds, or all it writes
        bool replaces;      // the file is written anew rather than added to
    };
    const std::string stopped = MatchLine(StoppedMatch(kEvening, kDefaultNames)) + "\n";
    const std::vector<Writer> writers = {
        {"Stats.txt", "kept\n",
         [](const fs::path& dir) {
             return AppendMatches(dir, {StoppedMatch(kEvening, kDefaultNames)});
         },
         stopped, false},
        {"r.tos", "A,B,C,D\r\n",
         [](const fs::path& dir) {
             return SaveRecord("r", kDefaultNames, {}, kEvening, dir).error;
         },
         EncodeLine(RecordLine(kDefaultNames, {})), true},
        {"Option.txt", "1,1,15,1,4\r\n",
         [](const fs::path& dir) {
             OptionsEdit dialog(kDefaultNames, dir);
             dialog.ChooseJoker(19);
             return dialog.Save();
         },
         "1,1,20,1,4\r\n", true},
        {"Gamer.txt", "A,B,C,D\r\n",
         [](const fs::path& dir) { return OptionsEdit(kDefaultNames, dir).Save(); },
         "You,Com1,Com2,Com3\r\n", false},
    };
    enum class Link { kAbsolute, kRelative, kToALink, kDangling };
    for (const Writer& w : writers) {
        for (const Link link :
             {Link::kAbsolute, Link::kRelative, Link::kToALink, Link::kDangling}) {
            SCOPED_TRACE(std::string(w.name) + " link kind " +
                         std::to_string(static_cast<int>(link)));
            TempDir data;
            TempDir synced;
            const fs::path real = synced.path() / "real";
            if (link != Link::kDangling) {
                synced.Write("real", w.before);
            }
            const fs::path linkPath = data.path() / w.name;
            switch (link) {
                case Link::kAbsolute:
                case Link::kDangling:
                    fs::create_symlink(real, linkPath);
                    break;
                case Link::kRelative:
                    fs::create_symlink(fs::path("..") / synced.path().filename() / "real",
                                       linkPath);
                    break;
                case Link::kToALink:
                    fs::create_symlink("real", synced.path() / "middle");
                    fs::create_symlink(synced.path() / "middle", linkPath);
                    break;
            }
            EXPECT_EQ(w.write(data.path()), std::nullopt);
            EXPECT_TRUE(fs::is_symlink(linkPath));
            const std::string expected =
                w.replaces || link == Link::kDangling ? w.added : w.before + w.added;
            EXPECT_EQ(synced.Read("real"), expected);
            // Nothing of the write is left beside the file.
            std::set<std::string> names;
            for (const auto& entry : fs::directory_iterator(synced.path())) {
                names.insert(entry.path().filename().string());
            }
            const std::set<std::string> left = link == Link::kToALink
                                                   ? std::set<std::string>{"middle", "real"}
                                                   : std::set<std::string>{"real"};
            EXPECT_EQ(names, left);
        }
    }
}

// A link to a folder, or one that goes round in a circle, is refused with
// the reason, naming the link as the player knows it, and stays.
TEST(HostileDataFolderTest, ALinkToNoFileIsRefusedNamingTheLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("folder", dir.path() / "a.tos");
    fs::create_symlink("round.tos", dir.path() / "round.tos");
    const auto intoFolder = WriteFileWhole(dir.path(), "a.tos", "x\r\n");
    EXPECT_EQ(intoFolder, (FileError{"a.tos", SystemRefusal{EISDIR}}));
    const auto round = WriteFileWhole(dir.path(), "round.tos", "x\r\n");
    EXPECT_EQ(round, (FileError{"round.tos", SystemRefusal{ELOOP}}));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "a.tos"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "round.tos"));
}

// Copies of the game ending matches at once into one Stats.txt: every line
// of each is kept, whole and in its own order.
TEST(HostileDataFolderTest, CopiesAddingToStatsAtOnceKeepEveryLine) {
    constexpr int kCopies = 4;
    constexpr int kMatches = 40;
    TempDir dir;
    ASSERT_TRUE(InCopiesAtOnce(kCopies, [&](int copy) {
        for (int m = 0; m < kMatches; ++m) {
            const PlayerNames names = {"copy" + std::to_string(copy), std::to_string(m), "", ""};
            if (AppendMatches(dir.path(), {StoppedMatch(kEvening, names)})) {
                return false;
            }
        }
        return true;
    }));
    const StatsFile file = ReadStats(dir.path());
    EXPECT_TRUE(file.skippedLines.empty());
    ASSERT_EQ(file.matches.size(), static_cast<std::size_t>(kCopies * kMatches));
    std::array<int, kCopies> next{};
    for (const MatchStats& match : file.matches) {
        const int copy = match.names[0].back() - '0';
        EXPECT_EQ(match.names[1], std::to_string(next[copy]++));
    }
}

// Two copies of the game saving the options at once: both copies' names
// stay in the history, each after the other's, and the settings are those
// of the copy whose names came last.
TEST(HostileDataFolderTest, CopiesSavingTheOptionsAtOnceKeepEveryName) {
    constexpr int kSaves = 40;
    TempDir dir;
    ASSERT_TRUE(InCopiesAtOnce(2, [&](int copy) {
        for (int s = 0; s < kSaves; ++s) {
            OptionsEdit dialog(kDefaultNames, dir.path());
            dialog.TypeName(1, std::string(1, static_cast<char>('A' + copy)) + std::to_string(s));
            dialog.ChooseJoker(copy == 0 ? 4 : 9);
            if (dialog.Save()) {
                return false;
            }
        }
        return true;
    }));
    const FileLines history = ReadTextLines(dir.path() / kGamerFile, LinesToRead::kAll);
    ASSERT_EQ(history.lines.size(), static_cast<std::size_t>(2 * kSaves));
    std::array<int, 2> next{};
    for (const std::string& line : history.lines) {
        const int copy = line[0] - 'A';
        ASSERT_TRUE(copy == 0 || copy == 1) << line;
        EXPECT_EQ(ParseNamesLine(line)[0], line.substr(0, 1) + std::to_string(next[copy]++));
    }
    const int lastCopy = history.lines.back()[0] - 'A';
    EXPECT_EQ(dir.Read(kOptionFile), lastCopy == 0 ? "1,1,5,1,4\r\n" : "1,1,10,1,4\r\n");
}

// A save that ran while another was between its journal and its end (an
// older game, or a save of other files), then crashed: its own journal is
// still there for the next start, which makes both its files new.
TEST(HostileDataFolderTest, EachSaveKeepsAJournalOfItsOwn) {
    TempDir dir;
    dir.Write("Option.txt", "old 1\r\n");
    dir.Write("Gamer.txt", "old 2\r\n");
    const std::vector<FileReplacement> first = {{"Option.txt", "old 1\r\n", "new 1\r\n"},
                                                {"Gamer.txt", "old 2\r\n", "new 2\r\n"}};
    const std::vector<FileReplacement> second = {{"a.txt", std::nullopt, "a\r\n"},
                                                 {"b.txt", std::nullopt, "b\r\n"}};
    ASSERT_TRUE(InCopiesAtOnce(1, [&](int) {
        ReplaceFilesTogether(dir.path(), first, [&](SaveStep step, std::string_view file) {
            if (step == SaveStep::kJournalWritten) {
                ReplaceFilesTogether(dir.path(), second);
            }
            if (step == SaveStep::kReplaced && file == "Option.txt") {
                ::_exit(0);  // a crash, halfway
            }
        });
        return false;
    }));
    EXPECT_EQ(FinishInterruptedSave(dir.path()), std::nullopt);
    EXPECT_EQ(dir.Read("Option.txt"), "new 1\r\n");
    EXPECT_EQ(dir.Read("Gamer.txt"), "new 2\r\n");
    EXPECT_EQ(dir.Read("a.txt"), "a\r\n");
}

// The journal an older game left (one name for every save) is finished at
// start-up like any other.
TEST(HostileDataFolderTest, AnOlderGamesJournalIsFinished) {
    TempDir dir;
    dir.Write("Option.txt", "old 1\r\n");
    dir.Write("Gamer.txt", "old 2\r\n");
    ASSERT_TRUE(InCopiesAtOnce(1, [&](int) {
        ReplaceFilesTogether(
            dir.path(),
            {{"Option.txt", "old 1\r\n", "new 1\r\n"}, {"Gamer.txt", "old 2\r\n", "new 2\r\n"}},
            [&](SaveStep step, std::string_view) {
                if (step == SaveStep::kJournalWritten) {
                    for (const auto& entry : fs::directory_iterator(dir.path())) {
                        const std::string name = entry.path().filename().string();
                        if (name.starts_with(".nuboteru-journal")) {
                            fs::rename(entry.path(), dir.path() / ".nuboteru-journal");
                        }
                    }
                    ::_exit(0);
                }
            });
        return false;
    }));
    EXPECT_EQ(FinishInterruptedSave(dir.path()), std::nullopt);
    EXPECT_EQ(dir.Read("Option.txt"), "new 1\r\n");
    EXPECT_EQ(dir.Read("Gamer.txt"), "new 2\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / ".nuboteru-journal"));
}

}  // namespace
}  // namespace nuboteru
