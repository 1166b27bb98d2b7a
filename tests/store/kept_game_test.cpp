/*
 * Checks the kept-game text format and the file that holds it. GameUnderWay plays a seeded engine
 * some turns to get a game to keep. The tests then encode it and decode it back, rebuild older
 * format versions from a current text, and damage a text in chosen ways. Rechecked rewrites the
 * trailing "crc " line after an edit, so the decoder sees only the change that was meant. The file
 * tests cover setting aside damaged files under numbered names, leaving a later version's file in
 * place, and writing and removing a good one.
 */
#include "store/kept_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/sim_files.h"
#include "engine/engine.h"
#include "store/crc32.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;

// A game some turns in, with a Japanese name and a cell that needs escaping.
KeptGame GameUnderWay() {
    SeededRandom random(11);
    Engine engine(random);
    engine.SetPlayerNames({"花子", "Com1", "Com2", "Com3"});
    engine.SetAutoplay(true);
    engine.StartMatch();
    // With autoplay, nine steps take the match past its start, and the fixed seed makes the kept
    // state the same on every run.
    for (int i = 0; i < 9; ++i) {
        engine.TurnStep();
    }
    KeptGame game;
    game.state = engine.Keep();
    // A backslash, a newline and a control byte in one cell: the round trip compares equal only if
    // encoding escapes all three and decoding undoes it.
    game.state.cells[3] = "a\\b\nc\x01";
    game.random = *random.State();
    for (Player p = 1; p <= kPlayers; ++p) {
        // Each player's random gets a seed of its own, 101 to 104, so a mix-up between players
        // shows as a mismatch.
        game.strong[p] = *SeededRandom(100 + p).State();
    }
    game.strength = "mixed";
    return game;
}

// The text with its check made right again, so that only the change counts.
std::string Rechecked(std::string text) {
    // rfind takes the last "crc ", so the check line is found even if that text appears earlier.
    // Everything from there on is dropped, and the check of what is left is appended as eight
    // lowercase hex digits. Tests that append "crc 0" use it as a line for this step to replace.
    const std::size_t last = text.rfind("crc ");
    text.resize(last);
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(text));
    return text + "crc " + crc + "\n";
}

// The text with the first line that starts with `key` replaced.
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
    // Searching for a line break before the key matches the key only at the start of a line. The
    // line's own break is kept, and the check is then made right again.
    const std::size_t at = text.find("\n" + key) + 1;
    const std::size_t end = text.find('\n', at);
    return Rechecked(text.replace(at, end - at, line));
}

// The line of text that starts with `key`, counted from 1.
int LineOf(const std::string& text, const std::string& key) {
    // Newlines before the line's start, plus one: "phase" on the second line has one newline
    // before it, giving 2, which is the line the phase cases expect.
    const std::size_t at = text.find("\n" + key) + 1;
    return static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
}

// Why the text is no kept game; nothing when it is one.
std::optional<KeptGameFault> FaultOf(const std::string& text) {
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    if (std::holds_alternative<KeptGame>(decoded)) {
        return std::nullopt;
    }
    return std::get<KeptGameFault>(decoded);
}

TEST(KeptGameTest, TheTextGivesBackTheGameExactly) {
    const KeptGame game = GameUnderWay();
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(EncodeKeptGame(game));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << ReasonInEnglish(std::get<KeptGameFault>(decoded).reason);
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

// The game's log came with version 2; a file of version 1 is read as the
// same game without one.
TEST(KeptGameTest, AFileOfTheFirstVersionIsReadWithoutALog) {
    KeptGame game = GameUnderWay();
    game.log = {{"第1ｹﾞｰﾑ開始"}, {"Com1：♠5"}};
    const std::string text = EncodeKeptGame(game);
    // The encoder writes version 3; the loop below keeps every line except those of the log, which
    // version 1 did not have.
    ASSERT_EQ(text.substr(0, text.find('\n')), "nuboteru-kept-game 3");
    std::string first = "nuboteru-kept-game 1\n";
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at) + 1;
        const std::string_view line(text.data() + at, end - at);
        if (!line.starts_with("log ") && !line.starts_with("line ")) {
            first += line;
        }
        at = end;
    }
    // The old check line is carried along by the loop and replaced here, so only the version and
    // the missing log differ.
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(Rechecked(first));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << ReasonInEnglish(std::get<KeptGameFault>(decoded).reason);
    game.log.clear();
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

// Version 3 keeps each line of the log as the words the middle box gave
// it, whatever a word holds; a file of version 2 kept the text the log
// showed, one to a line, and says so.
TEST(KeptGameTest, TheLogsLinesComeBackWordForWord) {
    KeptGame game = GameUnderWay();
    game.log = {{"plays", "Com1", "35"},
                {"went-out", "a b\\x20", ""},
                {"literal", "line\nbreak\ttab"},
                {"stopped"}};
    const std::string text = EncodeKeptGame(game);
    // The second log line's words, "went-out", "a b\x20" and "", come out as went-out a\x20b\\x20
    // followed by a space: a space becomes \x20, a backslash is doubled, and the empty word leaves
    // only its separator.
    EXPECT_NE(text.find("\nline 1 went-out a\\x20b\\\\x20 \n"), std::string::npos) << text;
    const std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << ReasonInEnglish(std::get<KeptGameFault>(decoded).reason);
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

TEST(KeptGameTest, AFileOfTheSecondVersionKeepsItsLogInWords) {
    KeptGame game = GameUnderWay();
    game.log = {{"第1ｹﾞｰﾑ　場のｶｰﾄﾞ with spaces"}, {"Com1：ﾊｰﾄの9"}};
    std::string text = EncodeKeptGame(game);
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded));
    EXPECT_FALSE(std::get<KeptGame>(decoded).logInWords);
    // Only the header changes: read as version 2, the same lines set logInWords, and everything
    // else must decode as before.
    text.replace(0, text.find('\n'), "nuboteru-kept-game 2");
    decoded = DecodeKeptGame(Rechecked(text));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << ReasonInEnglish(std::get<KeptGameFault>(decoded).reason);
    game.logInWords = true;
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

TEST(KeptGameTest, ADamagedOrForeignTextIsRefusedWithItsReason) {
    const std::string good = EncodeKeptGame(GameUnderWay());
    // The card list of hand 2 begins nine characters in, after "hand 2 " and a one-digit count.
    // firstOfHand2 is its first card, which the "a card twice" case puts into hand 1.
    const std::string hand2 = good.substr(good.find("\nhand 2 ") + 1);
    const std::string firstOfHand2 = hand2.substr(9, hand2.find(' ', 9) - 9);
    std::string binary(300, '\0');
    // A fixed arithmetic fill, so the text starts with no header at all.
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 37 + 11);
    }
    std::string allOnes = "arrangement";
    for (int pos = 1; pos <= kCardCount; ++pos) {
        allOnes += " 1";
    }
    std::string flipped = good;
    // Flips the low bit of a byte nine past the line break before "scores", keeping the old check.
    // The decoder must report the failing check rather than judge the value.
    flipped[flipped.find("\nscores ") + 9] ^= 1;  // a digit of a score, the check left as it was
    using Flaw = KeptGameFlaw::Kind;
    // Edits made with WithLine keep the line count, so a key's line number in the good text is the
    // line the fault must name.
    const auto line = [&good](const std::string& key) { return BadValueOnLine{LineOf(good, key)}; };
    struct Case {
        const char* what;
        std::string text;
        FileReason reason;
    };
    // Cuts of any length, and lines missing even under a correct check, are all reported as cut
    // short. A changed byte under the old check is reported as a failing check.
    const Case cases[] = {
        {"empty", "", KeptGameFlaw{Flaw::kEmpty}},
        {"binary", binary, KeptGameFlaw{Flaw::kForeign}},
        {"another file of the folder", "1,1,15,1,4\r\n", KeptGameFlaw{Flaw::kForeign}},
        {"no version", "nuboteru-kept-game\n", KeptGameFlaw{Flaw::kForeign}},
        {"cut in half", good.substr(0, good.size() / 2), KeptGameFlaw{Flaw::kCutShort}},
        {"cut before its check", good.substr(0, good.rfind("crc ")), KeptGameFlaw{Flaw::kCutShort}},
        {"cut in its check", good.substr(0, good.size() - 3), KeptGameFlaw{Flaw::kCutShort}},
        {"lines missing, check made right",
         Rechecked(good.substr(0, good.find("\nhand 3")) + "\ncrc 0\n"),
         KeptGameFlaw{Flaw::kCutShort}},
        {"a changed digit", flipped, KeptGameFlaw{Flaw::kCheckFails}},
        {"a word for a number", WithLine(good, "phase", "phase x"), BadValueOnLine{2}},
        {"a phase that is none", WithLine(good, "phase", "phase 7"), BadValueOnLine{2}},
        {"no match under way", WithLine(good, "phase", "phase 0"), BadValueOnLine{2}},
        {"a number past its type", WithLine(good, "scores", "scores 99999999999999999999 0 0 0"),
         line("scores")},
        {"a card out of range", WithLine(good, "hand 1", "hand 1 1 54"), line("hand 1")},
        {"a card twice", WithLine(good, "hand 1", "hand 1 1 " + firstOfHand2),
         BrokenRule{BrokenRule::Kind::kCardTwice, 0, std::stoi(firstOfHand2), 2}},
        {"a huge count", WithLine(good, "hand 1", "hand 1 4000000000 1 2"), line("hand 1")},
        {"a count beyond its values", WithLine(good, "hand 1", "hand 1 3 1 2"), line("hand 1")},
        {"more buffered values than a buffer holds",
         WithLine(good, "random", "random 1 1 1 1 0 1000000"), line("random")},
        {"a deck with a card twice", WithLine(good, "arrangement", allOnes),
         BrokenRule{BrokenRule::Kind::kArrangement, 0, 1, kCardCount}},
        {"an unknown strength", WithLine(good, "strength", "strength godlike"), line("strength")},
        {"a line too many", Rechecked(good.substr(0, good.rfind("crc ")) + "more 1\ncrc 0\n"),
         line("crc")},
        {"a control character in a name", WithLine(good, "heading 1", "heading 1 a\tb"),
         line("heading 1")},
    };
    for (const Case& c : cases) {
        const std::optional<KeptGameFault> fault = FaultOf(c.text);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_EQ(fault->reason, c.reason) << c.what << ": " << ReasonInEnglish(fault->reason);
        // None of these texts claims a later version, so none may be treated as a file that a
        // newer game could still read.
        EXPECT_FALSE(fault->later()) << c.what;
    }
    // A later version of the format: not ours to judge, whatever follows.
    const std::optional<KeptGameFault> later =
        FaultOf("nuboteru-kept-game " + std::to_string(kKeptGameVersion + 1) + "\nsomething new\n");
    // Only the version number is judged; the line after it is never parsed.
    ASSERT_TRUE(later);
    EXPECT_EQ(later->reason, FileReason(KeptGameFlaw{Flaw::kLater}));
    EXPECT_TRUE(later->later());
}

TEST(KeptGameTest, ADamagedFileIsSetAsideBesideTheEarlierOnesAndTold) {
    TempDir dir;
    dir.Write("Kept.txt", "first damaged");
    KeptGameRead read = ReadKeptGame(dir.path());
    EXPECT_FALSE(read.game);
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged");
    EXPECT_EQ(KeptGameNoticeOf(read),
              KeptGameNotice(KeptGameSetAside{
                  "Kept.txt", KeptGameFlaw{KeptGameFlaw::Kind::kForeign}, "Kept.txt.damaged"}));
    // An empty file is damaged too, and the name already taken moves it on to the suffix -2.
    dir.Write("Kept.txt", "");
    read = ReadKeptGame(dir.path());
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged-2");
    EXPECT_EQ(dir.Read("Kept.txt.damaged"), "first damaged");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
    // One too large to be a kept game is not read into memory at all.
    dir.Write("Kept.txt", "nuboteru-kept-game 1\n" + std::string(kMaxKeptGameBytes, 'x'));
    read = ReadKeptGame(dir.path());
    EXPECT_EQ(read.problem->reason, FileReason(KeptGameFlaw{KeptGameFlaw::Kind::kTooLarge}));
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged-3");
}

TEST(KeptGameTest, ALaterVersionsFileStaysAsItIs) {
    TempDir dir;
    dir.Write("Kept.txt", "nuboteru-kept-game 9\nwhatever it keeps\n");
    const KeptGameRead read = ReadKeptGame(dir.path());
    EXPECT_FALSE(read.game);
    // A later version's file is told as such but neither set aside nor changed, so the newer game
    // that wrote it can still read it.
    EXPECT_TRUE(read.later);
    EXPECT_EQ(read.setAsideAs, "");
    EXPECT_EQ(dir.Read("Kept.txt"), "nuboteru-kept-game 9\nwhatever it keeps\n");
    EXPECT_EQ(KeptGameNoticeOf(read), KeptGameNotice(KeptGameOfLaterVersion{"Kept.txt"}));
}

TEST(KeptGameTest, AGoodFileIsReadAndAMissingOneIsNothing) {
    TempDir dir;
    // With no file there is neither a game nor a problem: a missing kept game is a normal start.
    EXPECT_FALSE(ReadKeptGame(dir.path()).game);
    EXPECT_FALSE(ReadKeptGame(dir.path()).problem);
    const KeptGame game = GameUnderWay();
    ASSERT_FALSE(WriteKeptGame(dir.path(), EncodeKeptGame(game)));
    const KeptGameRead read = ReadKeptGame(dir.path());
    ASSERT_TRUE(read.game);
    EXPECT_TRUE(*read.game == game);
    // A falsy answer means the removal worked; removing again when nothing is there must also
    // report no error.
    EXPECT_FALSE(RemoveKeptGame(dir.path()));
    EXPECT_FALSE(RemoveKeptGame(dir.path())) << "one that is not there is no error";
}

}  // namespace
}  // namespace nuboteru
