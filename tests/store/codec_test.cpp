/*
 * Checks the code page 932 codec and the text-file line reader. The codec tests cover round trips,
 * a replacement character for bad bytes, one "?" for each character the code page lacks, and
 * NotInCp932 naming those characters ahead of any write. The line reader tests cover line endings,
 * the kMaxLineBytes cut, reading only the first line, and what counts as a missing file.
 */
#include "store/codec.h"

#include <gtest/gtest.h>

#include "store/textfile.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

TEST(CodecTest, JapaneseTextRoundTripsThroughCodePage932) {
    // Half-width katakana, kanji, a full-width digit and the characters that
    // differ between Windows' code page and plain Shift_JIS (～, －, ①).
    for (const char* text : {"ｸﾗﾌﾞ", "太郎", "ドミロ！", "１枚引く", "～－①", "You,Com1"}) {
        const std::string bytes = EncodeCp932(text);
        EXPECT_EQ(DecodeCp932(bytes), text);
    }
    // Fixed bytes are checked as well, because a round trip alone would pass if encoding and
    // decoding were wrong in the same way.
    EXPECT_EQ(EncodeCp932("太郎"), "\x91\xBE\x98\x59");
    EXPECT_EQ(EncodeCp932("ｸ"), "\xB8");
    EXPECT_EQ(EncodeCp932("～"), "\x81\x60");  // Windows' wave dash
}

TEST(CodecTest, InvalidBytesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A lead byte with nothing after it becomes one replacement character.
    EXPECT_EQ(DecodeCp932("A\x81"), "A" + replacement);  // a lead byte cut off
    EXPECT_EQ(DecodeCp932("\xA0Z"), replacement + "Z");
    // A NUL inside the string passes through, so strings are handled by length rather than up to a
    // terminator.
    EXPECT_EQ(DecodeCp932(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodecTest, CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
    // The four bytes of the emoji give a single "?", not one per byte.
    EXPECT_EQ(EncodeCp932("a\xF0\x9F\x98\x80z"), "a?z");  // an emoji
    EXPECT_EQ(EncodeCp932("a\xFFz"), "a?z");              // not UTF-8 at all
}

// What a name would lose in the files is found before anything is written.
TEST(CodecTest, TheCharactersTheCodePageLacksAreNamedOnceEach) {
    const struct {
        const char* what;
        std::string text;
        std::string missing;
    } cases[] = {
        {"Japanese, full and half width", "太郎ﾀﾛｳ～①", ""},
        {"plain ASCII, a question mark included", "Who? Me!", ""},
        {"an accent", "José", "é"},
        {"a Polish name, each letter once", "Łukasz Łódź", "Łóź"},
        {"an emoji", "Ann\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each lacking character is named once, in the order first seen: "Łukasz Łódź" has Ł twice
        // but gives "Łóź".
        EXPECT_EQ(NotInCp932(c.text), c.missing);
        // Exactly what EncodeCp932 would write as "?".
        EXPECT_EQ(c.missing.empty(), DecodeCp932(EncodeCp932(c.text)) == c.text);
    }
}

TEST(TextFileTest, LinesEndWithCrLfOrLfAndAreCutAt64KiB) {
    test::TempDir dir;
    const std::string longLine(kMaxLineBytes + 100, 'x');
    // The stream mixes CRLF and LF endings, has an empty line, and ends with a line that has no
    // newline.
    dir.Write("f.txt", "one\r\ntwo\nthree\r\n\r\n" + longLine + "\r\nlast");
    const FileLines file = ReadTextLines(dir.path() / "f.txt", LinesToRead::kAll);
    ASSERT_FALSE(file.error);
    ASSERT_EQ(file.lines.size(), 6u);
    EXPECT_EQ(file.lines[0], "one");
    EXPECT_EQ(file.lines[1], "two");
    EXPECT_EQ(file.lines[2], "three");
    EXPECT_EQ(file.lines[3], "");
    // The long line is kept only up to kMaxLineBytes, and the 100 bytes past that are dropped.
    EXPECT_EQ(file.lines[4], std::string(kMaxLineBytes, 'x'));
    EXPECT_EQ(file.lines[5], "last");
    EXPECT_TRUE(file.cut);

    const FileLines first = ReadTextLines(dir.path() / "f.txt", LinesToRead::kFirst);
    EXPECT_EQ(first.lines, std::vector<std::string>{"one"});
    EXPECT_FALSE(first.cut);  // the long line was never reached
    dir.Write("exact.txt", std::string(kMaxLineBytes, 'y') + "\r\n");
    // A line of exactly kMaxLineBytes is not counted as cut.
    EXPECT_FALSE(ReadTextLines(dir.path() / "exact.txt", LinesToRead::kAll).cut);
}

TEST(TextFileTest, MissingFilesAndDirectoriesAreMissing) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "adir.txt");
    EXPECT_TRUE(ReadTextLines(dir.path() / "none.txt", LinesToRead::kAll).missing);
    // A directory reads as missing, like an absent file.
    EXPECT_TRUE(ReadTextLines(dir.path() / "adir.txt", LinesToRead::kAll).missing);
    dir.Write("empty.txt", "");
    const FileLines empty = ReadTextLines(dir.path() / "empty.txt", LinesToRead::kAll);
    // An empty file is present and has no lines.
    EXPECT_FALSE(empty.missing);
    EXPECT_TRUE(empty.lines.empty());
}

}  // namespace
}  // namespace nuboteru
