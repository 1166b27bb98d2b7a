#include "store/kept_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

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
    for (int i = 0; i < 9; ++i) {
        engine.TurnStep();
    }
    KeptGame game;
    game.state = engine.Keep();
    game.state.cells[3] = "a\\b\nc\x01";
    game.random = *random.State();
    for (Player p = 1; p <= kPlayers; ++p) {
        game.strong[p] = *SeededRandom(100 + p).State();
    }
    game.strength = "mixed";
    return game;
}

// The text with its check made right again, so that only the change counts.
std::string Rechecked(std::string text) {
    const std::size_t last = text.rfind("crc ");
    text.resize(last);
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(text));
    return text + "crc " + crc + "\n";
}

// The text with the first line that starts with `key` replaced.
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
    const std::size_t at = text.find("\n" + key) + 1;
    const std::size_t end = text.find('\n', at);
    return Rechecked(text.replace(at, end - at, line));
}

std::string Reason(const std::string& text, bool* later = nullptr) {
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    if (std::holds_alternative<KeptGame>(decoded)) {
        return "(taken)";
    }
    if (later != nullptr) {
        *later = std::get<KeptGameFault>(decoded).later;
    }
    return std::get<KeptGameFault>(decoded).reason;
}

TEST(KeptGameTest, TheTextGivesBackTheGameExactly) {
    const KeptGame game = GameUnderWay();
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(EncodeKeptGame(game));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << std::get<KeptGameFault>(decoded).reason;
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

// The game's log came with version 2; a file of version 1 is read as the
// same game without one.
TEST(KeptGameTest, AFileOfTheFirstVersionIsReadWithoutALog) {
    KeptGame game = GameUnderWay();
    game.log = {{"第1ｹﾞｰﾑ開始"}, {"Com1：♠5"}};
    const std::string text = EncodeKeptGame(game);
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
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(Rechecked(first));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << std::get<KeptGameFault>(decoded).reason;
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
    EXPECT_NE(text.find("\nline 1 went-out a\\x20b\\\\x20 \n"), std::string::npos) << text;
    const std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << std::get<KeptGameFault>(decoded).reason;
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

TEST(KeptGameTest, AFileOfTheSecondVersionKeepsItsLogInWords) {
    KeptGame game = GameUnderWay();
    game.log = {{"第1ｹﾞｰﾑ　場のｶｰﾄﾞ with spaces"}, {"Com1：ﾊｰﾄの9"}};
    std::string text = EncodeKeptGame(game);
    std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(text);
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded));
    EXPECT_FALSE(std::get<KeptGame>(decoded).logInWords);
    text.replace(0, text.find('\n'), "nuboteru-kept-game 2");
    decoded = DecodeKeptGame(Rechecked(text));
    ASSERT_TRUE(std::holds_alternative<KeptGame>(decoded))
        << std::get<KeptGameFault>(decoded).reason;
    game.logInWords = true;
    EXPECT_TRUE(std::get<KeptGame>(decoded) == game);
}

TEST(KeptGameTest, ADamagedOrForeignTextIsRefusedWithItsReason) {
    const std::string good = EncodeKeptGame(GameUnderWay());
    const std::string hand2 = good.substr(good.find("\nhand 2 ") + 1);
    const std::string firstOfHand2 = hand2.substr(9, hand2.find(' ', 9) - 9);
    std::string binary(300, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 37 + 11);
    }
    std::string allOnes = "arrangement";
    for (int pos = 1; pos <= kCardCount; ++pos) {
        allOnes += " 1";
    }
    std::string flipped = good;
    flipped[flipped.find("\nscores ") + 9] ^= 1;  // a digit of a score, the check left as it was
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", "", "中身がありません"},
        {"binary", binary, "続きのｹﾞｰﾑのﾌｧｲﾙではありません"},
        {"another file of the folder", "1,1,15,1,4\r\n", "続きのｹﾞｰﾑのﾌｧｲﾙではありません"},
        {"no version", "nuboteru-kept-game\n", "続きのｹﾞｰﾑのﾌｧｲﾙではありません"},
        {"cut in half", good.substr(0, good.size() / 2), "途中で切れています"},
        {"cut before its check", good.substr(0, good.rfind("crc ")), "途中で切れています"},
        {"cut in its check", good.substr(0, good.size() - 3), "途中で切れています"},
        {"lines missing, check made right",
         Rechecked(good.substr(0, good.find("\nhand 3")) + "\ncrc 0\n"), "途中で切れています"},
        {"a changed digit", flipped, "中身が書いたときと違います（検査の値が合いません）"},
        {"a word for a number", WithLine(good, "phase", "phase x"), "2行目の値が正しくありません"},
        {"a phase that is none", WithLine(good, "phase", "phase 7"), "2行目の値が正しくありません"},
        {"no match under way", WithLine(good, "phase", "phase 0"), "2行目の値が正しくありません"},
        {"a number past its type", WithLine(good, "scores", "scores 99999999999999999999 0 0 0"),
         "行目の値が正しくありません"},
        {"a card out of range", WithLine(good, "hand 1", "hand 1 1 54"),
         "行目の値が正しくありません"},
        {"a card twice", WithLine(good, "hand 1", "hand 1 1 " + firstOfHand2),
         "ｶｰﾄﾞの並びがあり得ないものです（" + CardText(std::stoi(firstOfHand2)) +
             "が2か所にあります）"},
        {"a huge count", WithLine(good, "hand 1", "hand 1 4000000000 1 2"),
         "行目の値が正しくありません"},
        {"a count beyond its values", WithLine(good, "hand 1", "hand 1 3 1 2"),
         "行目の値が正しくありません"},
        {"more buffered values than a buffer holds",
         WithLine(good, "random", "random 1 1 1 1 0 1000000"), "行目の値が正しくありません"},
        {"a deck with a card twice", WithLine(good, "arrangement", allOnes),
         "ｶｰﾄﾞの並びがあり得ないものです（範囲外か重複）"},
        {"an unknown strength", WithLine(good, "strength", "strength godlike"),
         "行目の値が正しくありません"},
        {"a line too many", Rechecked(good.substr(0, good.rfind("crc ")) + "more 1\ncrc 0\n"),
         "行目の値が正しくありません"},
        {"a control character in a name", WithLine(good, "heading 1", "heading 1 a\tb"),
         "行目の値が正しくありません"},
    };
    for (const Case& c : cases) {
        bool later = true;
        EXPECT_NE(Reason(c.text, &later).find(c.reason), std::string::npos)
            << c.what << ": " << Reason(c.text);
        EXPECT_FALSE(later) << c.what;
    }
    // A later version of the format: not ours to judge, whatever follows.
    bool later = false;
    EXPECT_EQ(
        Reason("nuboteru-kept-game " + std::to_string(kKeptGameVersion + 1) + "\nsomething new\n",
               &later),
        "この版より新しい新ヌボテルが残したﾌｧｲﾙです");
    EXPECT_TRUE(later);
}

TEST(KeptGameTest, ADamagedFileIsSetAsideBesideTheEarlierOnesAndTold) {
    TempDir dir;
    dir.Write("Kept.txt", "first damaged");
    KeptGameRead read = ReadKeptGame(dir.path());
    EXPECT_FALSE(read.game);
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged");
    EXPECT_EQ(KeptGameMessage(read),
              "前回のｹﾞｰﾑの続きをﾌｧｲﾙ「Kept.txt」から読めませんでした。\n"
              "続きのｹﾞｰﾑのﾌｧｲﾙではありません\n"
              "ﾌｧｲﾙは「Kept.txt.damaged」という名前で残してあります。\n新しく始めます。");
    dir.Write("Kept.txt", "");
    read = ReadKeptGame(dir.path());
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged-2");
    EXPECT_EQ(dir.Read("Kept.txt.damaged"), "first damaged");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Kept.txt"));
    // One too large to be a kept game is not read into memory at all.
    dir.Write("Kept.txt", "nuboteru-kept-game 1\n" + std::string(kMaxKeptGameBytes, 'x'));
    read = ReadKeptGame(dir.path());
    EXPECT_EQ(read.problem->reason, "ﾌｧｲﾙが大きすぎます");
    EXPECT_EQ(read.setAsideAs, "Kept.txt.damaged-3");
}

TEST(KeptGameTest, ALaterVersionsFileStaysAsItIs) {
    TempDir dir;
    dir.Write("Kept.txt", "nuboteru-kept-game 9\nwhatever it keeps\n");
    const KeptGameRead read = ReadKeptGame(dir.path());
    EXPECT_FALSE(read.game);
    EXPECT_TRUE(read.later);
    EXPECT_EQ(read.setAsideAs, "");
    EXPECT_EQ(dir.Read("Kept.txt"), "nuboteru-kept-game 9\nwhatever it keeps\n");
    EXPECT_NE(
        KeptGameMessage(read).find("このﾌｧｲﾙを別の名前にして、この版で終了時のｹﾞｰﾑを残しますか"),
        std::string::npos);
}

TEST(KeptGameTest, AGoodFileIsReadAndAMissingOneIsNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadKeptGame(dir.path()).game);
    EXPECT_FALSE(ReadKeptGame(dir.path()).problem);
    const KeptGame game = GameUnderWay();
    ASSERT_FALSE(WriteKeptGame(dir.path(), EncodeKeptGame(game)));
    const KeptGameRead read = ReadKeptGame(dir.path());
    ASSERT_TRUE(read.game);
    EXPECT_TRUE(*read.game == game);
    EXPECT_FALSE(RemoveKeptGame(dir.path()));
    EXPECT_FALSE(RemoveKeptGame(dir.path())) << "one that is not there is no error";
}

}  // namespace
}  // namespace nuboteru
