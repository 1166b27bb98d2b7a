/*
 * Turns a kept game into a line-based text file and back, and finds, sets aside, writes and
 * removes that file in the data folder. EncodeKeptGame has one Encode step per section add lines
 * through Lines, which ends the text with a CRC-32 check line over everything before it.
 * DecodeKeptGame checks the magic line, the version and that check before a Reader walks the body
 * through Decode steps that read the same keys in the same order, so each Encode step and its
 * Decode step must change together. A bad value throws Bad, which becomes a KeptGameFault carrying
 * the file's line number, and the state read whole is then judged by CheckKeptState. ReadKeptGame
 * moves a file that is not a readable game aside under a new name, but leaves a later version's
 * file where it is.
 */
#include "store/kept_game.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <system_error>
#include <vector>

#include "game/position_check.h"
#include "store/crc32.h"
#include "store/files.h"
#include "store/hex.h"

namespace nuboteru {

namespace {

// First word of the first line; with the version number after it, this tells a kept game from any
// other file.
constexpr std::string_view kMagic = "nuboteru-kept-game";
// Key of the last line, whose eight hex digits are the CRC-32 of all the text before that line,
// the magic line included.
constexpr std::string_view kCheckKey = "crc ";
constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr std::string_view kLaterSuffix = ".later";
// How many names SetAside tries per suffix: when the suffix alone and -2 up to -100 are all taken,
// the file stays and EEXIST is reported.
constexpr int kMostSetAside = 100;

using Flaw = KeptGameFlaw::Kind;

KeptGameFault Fault(Flaw kind) {
    return KeptGameFault{KeptGameFlaw{kind}};
}

// --- Writing ---

// A double exactly, as the bits that make it.
std::string Bits(double value) {
    // Example: 1.0 is written as 3ff0000000000000. The bit pattern brings back the very same
    // double, -0.0 and NaN included, where std::to_string would keep six decimals.
    return Hex(std::bit_cast<std::uint64_t>(value), 16);
}

// The text of a name or a cell on one line: the backslash and every control
// character escaped, the rest (UTF-8 included) as it is. A word among others
// escapes its spaces too.
std::string Escaped(std::string_view text, bool word = false) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F || (word && c == ' ')) {
            out += "\\x" + Hex(byte, 2);
        } else {
            out += c;
        }
    }
    return out;
}

// Collects the file's text, each line a key followed by space-separated words. Done adds the check
// line and hands the text over, so it is called once, last.
class Lines {
  public:
    // A line of a key and numbers.
    template <typename... Values>
    void Row(std::string_view key, Values... values) {
        text_ += key;
        ((text_ += ' ', text_ += std::to_string(values)), ...);
        text_ += '\n';
    }
    template <typename Range>
    void RowOf(std::string_view key, const Range& values) {
        text_ += key;
        for (const auto value : values) {
            text_ += ' ';
            text_ += std::to_string(value);
        }
        text_ += '\n';
    }
    void Text(std::string_view key, int index, std::string_view text) {
        text_ += key;
        text_ += ' ' + std::to_string(index) + ' ' + Escaped(text) + '\n';
    }
    // A line of a key, its index and texts, each escaped as a word.
    void Texts(std::string_view key, int index, const std::vector<std::string>& texts) {
        text_ += key;
        text_ += ' ' + std::to_string(index);
        for (const std::string& text : texts) {
            text_ += ' ' + Escaped(text, true);
        }
        text_ += '\n';
    }
    // The words go in unescaped, so none may hold a space or a line end if Reader is to split them
    // back; the callers pass numbers, hex words and the strength word.
    void Words(std::string_view key, const std::vector<std::string>& words) {
        text_ += key;
        for (const std::string& word : words) {
            text_ += ' ' + word;
        }
        text_ += '\n';
    }
    std::string Done() {
        // The check covers text_ as it stands, every line before the crc line, which is the span
        // DecodeKeptGame recomputes it over.
        const std::uint32_t crc = Crc32(text_);
        text_ += kCheckKey;
        text_ += Hex(crc, 8) + '\n';
        return std::move(text_);
    }

  private:
    std::string text_;
};

// Line layout: key, the seat when above 0 (the shared random stream has none), each generator word
// as 16 hex digits, the used count, the number of buffered values and their bits; ReadStream reads
// exactly this order.
void WriteStream(Lines& lines, std::string_view key, int seat, const RandomState& state) {
    std::vector<std::string> words;
    if (seat > 0) {
        words.push_back(std::to_string(seat));
    }
    for (std::uint64_t word : state.generator) {
        words.push_back(Hex(word, 16));
    }
    words.push_back(std::to_string(state.used));
    words.push_back(std::to_string(state.buffered.size()));
    for (double value : state.buffered) {
        words.push_back(Bits(value));
    }
    lines.Words(key, words);
}

// --- Reading ---

// Thrown inside the decoder only, and turned into a fault at its edge.
struct Bad {
    FileReason reason;
};

// Cuts at every single space, so two spaces in a row give an empty word and an empty line gives
// one empty word; the result is never empty, which Line relies on when it reads front(). Example:
// "a  b" gives a, an empty word, b.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

class Reader {
  public:
    // Every line of body must end with '\n', as the loop steps past the line end it finds;
    // DecodeKeptGame passes the text up to the check line, which does.
    explicit Reader(std::string_view body) {
        std::size_t start = 0;
        while (start < body.size()) {
            const std::size_t end = body.find('\n', start);
            lines_.push_back(body.substr(start, end - start));
            start = end + 1;
        }
    }

    // The next line, which must begin with key; its words after the key.
    void Line(std::string_view key) {
        if (at_ >= lines_.size()) {
            throw Bad{KeptGameFlaw{Flaw::kCutShort}};
        }
        line_ = lines_[at_++];
        // Example: the first body line sets at_ to 1 and lineNo_ to 2, its line in the whole file,
        // which Fail then reports.
        lineNo_ = static_cast<int>(at_) + 1;  // the first line was the magic's
        words_ = Split(line_);
        if (words_.front() != key) {
            Fail();
        }
        word_ = 1;
    }
    bool AtEnd() const { return at_ >= lines_.size(); }

    template <typename Int>
    Int Number(Int low, Int high) {
        const std::string_view word = Word();
        Int value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail();
        }
        return value;
    }
    int Int(int low, int high) { return Number<int>(low, high); }
    bool Flag() { return Int(0, 1) == 1; }
    // Exactly 16 hex digits, as Hex(word, 16) wrote them; "ff" parses but fails by its length.
    std::uint64_t Word64() {
        const std::string_view word = Word();
        std::uint64_t value = 0;
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (word.size() != 16 || error != std::errc() || end != word.data() + word.size()) {
            Fail();
        }
        return value;
    }
    // Undoes Bits, NaN included; callers that need a range check it themselves.
    double Double() { return std::bit_cast<double>(Word64()); }
    std::string_view Word() {
        if (word_ >= words_.size()) {
            Fail();
        }
        return words_[word_++];
    }
    // The line's words are all read.
    void End() {
        if (word_ != words_.size()) {
            Fail();
        }
    }
    // After the key and one number: the rest of the line, unescaped.
    std::string Text(std::string_view key, int index) {
        Line(key);
        if (Int(index, index) != index) {
            Fail();
        }
        // The raw line is used, not the split words, so spaces inside a name stay. Example:
        // "heading 1 Ann B" gives start 10 and the text "Ann B"; an empty name was written with
        // its trailing space and reads as empty, while a line that stops after the index fails.
        const std::size_t start = key.size() + 1 + std::to_string(index).size() + 1;
        if (line_.size() < start) {
            Fail();
        }
        return Unescaped(line_.substr(start));
    }
    // After the key and one number: the words of the line, each unescaped.
    std::vector<std::string> Texts(std::string_view key, int index) {
        Line(key);
        if (Int(index, index) != index) {
            Fail();
        }
        std::vector<std::string> texts;
        // Every word left on the line is one text, so no End check is needed.
        while (word_ < words_.size()) {
            texts.push_back(Unescaped(Word()));
        }
        return texts;
    }
    // A text as Escaped wrote it.
    std::string Unescaped(std::string_view rest) const {
        std::string text;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] != '\\') {
                const auto byte = static_cast<unsigned char>(rest[i]);
                // A raw control byte can't have come from Escaped, so it fails the line.
                if (byte < 0x20 || byte == 0x7F) {
                    Fail();
                }
                text += rest[i];
            } else if (i + 1 < rest.size() && rest[i + 1] == '\\') {
                text += '\\';
                ++i;
            } else if (i + 3 < rest.size() && rest[i + 1] == 'x') {
                unsigned value = 0;
                const auto [end, error] =
                    std::from_chars(rest.data() + i + 2, rest.data() + i + 4, value, 16);
                if (error != std::errc() || end != rest.data() + i + 4) {
                    Fail();
                }
                text += static_cast<char>(value);
                i += 3;
            } else {
                Fail();
            }
        }
        return text;
    }
    [[noreturn]] void Fail() const { throw Bad{BadValueOnLine{lineNo_}}; }

  private:
    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    std::string_view line_;
    std::vector<std::string_view> words_;
    std::size_t word_ = 0;
    int lineNo_ = 1;
};

RandomState ReadStream(Reader& in, std::string_view key, int seat) {
    in.Line(key);
    if (seat > 0) {
        // The seat number must equal the seat expected, so streams stored out of order fail.
        in.Int(seat, seat);
    }
    RandomState state;
    for (std::uint64_t& word : state.generator) {
        word = in.Word64();
    }
    state.used = in.Number<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max());
    // A source buffers 64 values at the most.
    const int count = in.Int(0, 64);
    // A generator of all-zero words is refused, reported as a bad value on this line.
    bool allZero = true;
    for (std::uint64_t word : state.generator) {
        allZero = allZero && word == 0;
    }
    if (allZero) {
        in.Fail();
    }
    for (int i = 0; i < count; ++i) {
        const double value = in.Double();
        // Written negated so that NaN, which compares false to everything, fails too: each
        // buffered value must lie in [0, 1).
        if (!(value >= 0.0 && value < 1.0)) {
            in.Fail();
        }
        state.buffered.push_back(value);
    }
    in.End();
    return state;
}

// Where the match stands: the phase, the game, the next deal's choice, the
// human's offer and a declaration the human still owes.
void DecodeMatch(Reader& in, GameState& s) {
    in.Line("phase");
    s.phase = static_cast<MatchPhase>(in.Int(1, 3));
    in.End();
    in.Line("game");
    s.gameNo = in.Int(1, kGamesPerMatch);
    s.curPlayer = in.Int(0, kPlayers);
    s.dealer = in.Int(0, kPlayers);
    s.stopped = in.Flag();
    s.saved = in.Flag();
    s.lastEnd = static_cast<GameEnd>(in.Int(0, 2));
    s.autoplay = in.Flag();
    s.playedCard = in.Int(0, kCardCount);
    in.End();
    in.Line("deal-choice");
    // A braced list evaluates its elements left to right, so the three flags are read in the order
    // written; as function arguments their order would be unspecified.
    s.dealChoice = {in.Flag(), in.Flag(), in.Flag()};
    in.End();
    in.Line("offer");
    s.offer.open = in.Flag();
    s.offer.pass = in.Flag();
    s.offer.advised = in.Int(0, kMaxHand);
    in.End();
    in.Line("pending");
    // Flag 0 must end the line, which End checks; flag 1 is followed by the joker flag, the
    // advised card and the target.
    if (in.Flag()) {
        PendingDeclaration pending;
        pending.joker = in.Flag();
        pending.advised = in.Int(1, kCardCount);
        pending.target = in.Int(0, kPlayers);
        s.pending = pending;
    }
    in.End();
}

Settings DecodeSettings(Reader& in) {
    Settings settings;
    in.Line("settings");
    constexpr int kMost = std::numeric_limits<int>::max();
    // The bounds are -INT_MAX to INT_MAX, so the lowest int fails although it parses.
    settings.acePoints = in.Int(-kMost, kMost);
    for (int& points : settings.facePoints) {
        points = in.Int(-kMost, kMost);
    }
    settings.jokerPoints = in.Int(-kMost, kMost);
    settings.winnerScore = static_cast<WinnerScore>(in.Int(0, 1));
    // A flight takes its steps one by one: the slowest is the most.
    settings.moveSteps = in.Int(1, kSlowestMoveSteps);
    in.End();
    return settings;
}

// The score table: its names, its cells and what they count as, and the
// last game's scores with their multipliers.
void DecodeScores(Reader& in, GameState& s) {
    for (int p = 0; p < kPlayers; ++p) {
        // Headings are numbered from 1 and cells from 0, as EncodeScores wrote them; a line whose
        // index differs fails.
        s.headings[p] = in.Text("heading", p + 1);
    }
    for (int cell = 0; cell < kScoreCells; ++cell) {
        s.cells[cell] = in.Text("cell", cell);
    }
    in.Line("cell-values");
    for (double& value : s.cellValues) {
        value = in.Double();
    }
    in.End();
    constexpr long long kMostScore = std::numeric_limits<long long>::max();
    in.Line("scores");
    for (Player p = 1; p <= kPlayers; ++p) {
        s.gameScores[p] = in.Number<long long>(-kMostScore, kMostScore);
    }
    in.End();
    in.Line("multipliers");
    for (Player p = 1; p <= kPlayers; ++p) {
        s.multipliers[p] = in.Number<long long>(0, kLargestMultiplier);
    }
    in.End();
}

Hand DecodeHand(Reader& in, Player p) {
    in.Line("hand");
    in.Int(p, p);
    const int count = in.Int(0, kMaxHand);
    Hand hand;
    for (int i = 0; i < count; ++i) {
        hand.Append(in.Int(1, kCardCount));
    }
    in.End();
    return hand;
}

Table DecodeTable(Reader& in) {
    Table table;
    in.Line("deck");
    table.deck.shuffled = in.Flag();
    for (int pos = 1; pos <= kCardCount; ++pos) {
        table.deck.current[pos] = in.Int(0, kCardCount);
    }
    in.End();
    in.Line("arrangement");
    for (int pos = 1; pos <= kCardCount; ++pos) {
        table.deck.arrangement[pos] = in.Int(0, kCardCount);
    }
    in.End();
    in.Line("table");
    table.deckPos = in.Int(1, kStockEnd);
    table.fieldCard = in.Int(0, kCardCount);
    table.chain = in.Int(0, kLongestChain);
    // Only -1 and 1 pass: 0 is in range but refused next.
    table.direction = in.Int(-1, 1);
    if (table.direction == 0) {
        in.Fail();
    }
    in.End();
    for (Player p = 1; p <= kPlayers; ++p) {
        table.hands[p] = DecodeHand(in, p);
    }
    return table;
}

CardEval DecodeRatings(Reader& in) {
    CardEval eval;
    in.Line("ratings");
    eval.Reset(in.Int(0, kMaxHand));
    // As many ratings are read as eval.count() gives after Reset, matching EncodeRatings, which
    // writes count() and then that many values.
    for (int pos = 1; pos <= eval.count(); ++pos) {
        eval.Set(pos, in.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    in.End();
    return eval;
}

// Whether the play was noted, and what it showed of each hand.
void DecodeKnowledge(Reader& in, GameState& s) {
    in.Line("inferring");
    s.inferring = in.Flag();
    in.End();
    for (Player p = 1; p <= kPlayers; ++p) {
        in.Line("knowledge");
        in.Int(p, p);
        const int count = in.Int(0, kMaxHand);
        s.knowledge.counts[p] = count;
        for (int i = 0; i < count; ++i) {
            s.knowledge.excluded[p][i] = in.Word64();
        }
        in.End();
    }
}

// The random streams, the strength played at, and from version 2 the play
// log.
void DecodeStreamsAndLog(Reader& in, int version, KeptGame& game) {
    game.random = ReadStream(in, "random", 0);
    for (Player p = 1; p <= kPlayers; ++p) {
        game.strong[p] = ReadStream(in, "strong", p);
    }
    in.Line("strength");
    // Written unescaped by Words, the strength must pass IsStrengthWord to be accepted.
    game.strength = std::string(in.Word());
    if (!IsStrengthWord(game.strength)) {
        in.Fail();
    }
    in.End();
    // Version 1 has no log; version 2 kept each entry as one text with raw spaces, later versions
    // as escaped words, and logInWords is set only for version 2.
    if (version >= 2) {
        in.Line("log");
        const int lines = in.Int(0, kMostKeptLogLines);
        in.End();
        for (int i = 0; i < lines; ++i) {
            // For version 2 the one text is wrapped in a one-element vector so both forms share
            // game.log's type.
            game.log.push_back(version == 2 ? std::vector{in.Text("line", i)}
                                            : in.Texts("line", i));
        }
        game.logInWords = version == 2;
    }
}

KeptGame Decode(Reader& in, int version) {
    KeptGame game;
    GameState& s = game.state;
    DecodeMatch(in, s);
    s.settings = DecodeSettings(in);
    DecodeScores(in, s);
    s.table = DecodeTable(in);
    s.cardEval = DecodeRatings(in);
    DecodeKnowledge(in, s);
    DecodeStreamsAndLog(in, version, game);
    if (!in.AtEnd()) {
        in.Line("");  // a line more than the version has is no line of ours
    }
    // Rules across fields are checked only once every line has parsed; a broken rule becomes the
    // fault's reason just as a bad line does.
    if (const std::optional<BrokenRule> broken = CheckKeptState(s)) {
        throw Bad{*broken};
    }
    return game;
}

}  // namespace

namespace {

// Each step writes the lines its decoding step reads, in the same order.

void EncodeMatch(Lines& out, const GameState& s) {
    out.Row("phase", static_cast<int>(s.phase));
    out.Row("game", s.gameNo, s.curPlayer, s.dealer, int{s.stopped}, int{s.saved},
            static_cast<int>(s.lastEnd), int{s.autoplay}, s.playedCard);
    out.Row("deal-choice", int{s.dealChoice.sameCard}, int{s.dealChoice.redo},
            int{s.dealChoice.keepLeader});
    out.Row("offer", int{s.offer.open}, int{s.offer.pass}, s.offer.advised);
    if (s.pending) {
        // Flag 1 with three values, or flag 0 alone, which is what DecodeMatch branches on.
        out.Row("pending", 1, int{s.pending->joker}, s.pending->advised, s.pending->target);
    } else {
        out.Row("pending", 0);
    }
}

void EncodeSettings(Lines& out, const Settings& settings) {
    out.Row("settings", settings.acePoints, settings.facePoints[0], settings.facePoints[1],
            settings.facePoints[2], settings.jokerPoints, static_cast<int>(settings.winnerScore),
            settings.moveSteps);
}

void EncodeScores(Lines& out, const GameState& s) {
    for (int p = 0; p < kPlayers; ++p) {
        out.Text("heading", p + 1, s.headings[p]);
    }
    for (int cell = 0; cell < kScoreCells; ++cell) {
        out.Text("cell", cell, s.cells[cell]);
    }
    std::vector<std::string> values;
    for (double value : s.cellValues) {
        values.push_back(Bits(value));
    }
    out.Words("cell-values", values);
    // subspan(1) leaves out slot 0; DecodeScores fills players 1 to kPlayers.
    out.RowOf("scores", std::span(s.gameScores).subspan(1));
    out.RowOf("multipliers", std::span(s.multipliers).subspan(1));
}

void EncodeTable(Lines& out, const Table& table) {
    std::vector<int> deck{int{table.deck.shuffled}};
    // current[0] is skipped: the line is the shuffled flag, then positions 1 onwards.
    deck.insert(deck.end(), table.deck.current.begin() + 1, table.deck.current.end());
    out.RowOf("deck", deck);
    out.RowOf("arrangement", std::span(table.deck.arrangement).subspan(1));
    out.Row("table", table.deckPos, table.fieldCard, table.chain, table.direction);
    for (Player p = 1; p <= kPlayers; ++p) {
        // Each hand line holds the seat, the card count and the cards, as DecodeHand reads them.
        std::vector<int> hand{p, table.hand(p).count()};
        hand.insert(hand.end(), table.hand(p).cards().begin(), table.hand(p).cards().end());
        out.RowOf("hand", hand);
    }
}

void EncodeRatings(Lines& out, const CardEval& eval) {
    std::vector<int> ratings{eval.count()};
    for (int pos = 1; pos <= eval.count(); ++pos) {
        ratings.push_back(eval.at(pos));
    }
    out.RowOf("ratings", ratings);
}

void EncodeKnowledge(Lines& out, const GameState& s) {
    out.Row("inferring", int{s.inferring});
    for (Player p = 1; p <= kPlayers; ++p) {
        const int count = s.knowledge.counts[p];
        std::vector<std::string> words{std::to_string(p), std::to_string(count)};
        for (int i = 0; i < count; ++i) {
            words.push_back(Hex(s.knowledge.excluded[p][i], 16));
        }
        out.Words("knowledge", words);
    }
}

void EncodeStreamsAndLog(Lines& out, const KeptGame& game) {
    WriteStream(out, "random", 0, game.random);
    for (Player p = 1; p <= kPlayers; ++p) {
        WriteStream(out, "strong", p, game.strong[p]);
    }
    out.Words("strength", {game.strength});
    const std::size_t lines =
        std::min(game.log.size(), static_cast<std::size_t>(kMostKeptLogLines));
    out.Row("log", static_cast<int>(lines));
    // The newest lines, should there be more than are kept.
    for (std::size_t i = 0; i < lines; ++i) {
        out.Texts("line", static_cast<int>(i), game.log[game.log.size() - lines + i]);
    }
}

}  // namespace

std::string EncodeKeptGame(const KeptGame& game) {
    const GameState& s = game.state;
    Lines out;
    // The magic and kKeptGameVersion, which DecodeKeptGame parses before anything else.
    out.Row(kMagic, kKeptGameVersion);
    EncodeMatch(out, s);
    EncodeSettings(out, s.settings);
    EncodeScores(out, s);
    EncodeTable(out, s.table);
    EncodeRatings(out, s.cardEval);
    EncodeKnowledge(out, s);
    EncodeStreamsAndLog(out, game);
    return out.Done();
}

std::variant<KeptGame, KeptGameFault> DecodeKeptGame(std::string_view text) {
    if (text.empty()) {
        return Fault(Flaw::kEmpty);
    }
    // The first line says whose file it is and which version of the format.
    const std::string_view first = text.substr(0, text.find('\n'));
    const std::vector<std::string_view> head = Split(first);
    int version = 0;
    // A version too large for int leaves version at 0, as from_chars stores nothing on overflow,
    // and an empty word reads nothing; both fail the version < 1 test as foreign.
    if (head.size() != 2 || head[0] != kMagic ||
        std::from_chars(head[1].data(), head[1].data() + head[1].size(), version).ptr !=
            head[1].data() + head[1].size() ||
        version < 1) {
        return Fault(Flaw::kForeign);
    }
    // Tested before the file's end is looked at, so a later version's file reports kLater however
    // its end looks, and ReadKeptGame leaves it in place.
    if (version > kKeptGameVersion) {
        return Fault(Flaw::kLater);
    }
    // The check is the last line: a file cut short has none.
    if (text.back() != '\n') {
        return Fault(Flaw::kCutShort);
    }
    // rfind starts before the final '\n' to find the one ending the line before. With no earlier
    // line end it gives npos, lastStart wraps to 0 and is refused: a one-line file has no check.
    const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view last = text.substr(lastStart, text.size() - 1 - lastStart);
    if (lastStart == 0 || !last.starts_with(kCheckKey)) {
        return Fault(Flaw::kCutShort);
    }
    const std::string_view crcText = last.substr(kCheckKey.size());
    std::uint32_t crc = 0;
    const auto [end, error] =
        std::from_chars(crcText.data(), crcText.data() + crcText.size(), crc, 16);
    // Exactly eight hex digits, as Hex(crc, 8) wrote them, equal to the CRC-32 of all the text
    // before the check line.
    if (crcText.size() != 8 || error != std::errc() || end != crcText.data() + crcText.size() ||
        crc != Crc32(text.substr(0, lastStart))) {
        return Fault(Flaw::kCheckFails);
    }
    try {
        // The body runs from after the magic line up to the check line, so it ends in '\n' as
        // Reader needs, and Reader's line numbers start at 2 to match.
        Reader in(text.substr(first.size() + 1, lastStart - first.size() - 1));
        return Decode(in, version);
    } catch (const Bad& bad) {
        return KeptGameFault{bad.reason};
    }
}

namespace {

// Moves dir/name to the first free name of name + suffix, name + suffix-2,
// ...: never over an earlier one, which may be the only copy of a game.
std::optional<FileError> SetAside(const std::filesystem::path& dir, std::string_view suffix,
                                  std::string& asName) {
    const std::string from = (dir / std::string(kKeptGameFile)).string();
    int error = EEXIST;
    // Stops at the first rename that works or that fails for any reason but EEXIST. Example: with
    // name.damaged and name.damaged-2 taken, the file goes to name.damaged-3.
    for (int n = 1; n <= kMostSetAside && error == EEXIST; ++n) {
        asName = std::string(kKeptGameFile) + std::string(suffix) +
                 (n == 1 ? "" : "-" + std::to_string(n));
        const std::string to = (dir / asName).string();
        // RENAME_NOREPLACE makes the kernel refuse an existing target with EEXIST within the
        // rename itself, so no separate look for a free name is needed. A rename moves the name,
        // so a link is set aside as the link.
        error = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
                    ? 0
                    : errno;
    }
    if (error != 0) {
        // Cleared so that no new name is reported for a file that did not move.
        asName.clear();
        return ErrorFromErrno(kKeptGameFile, error);
    }
    return std::nullopt;
}

}  // namespace

bool KeptGameThere(const std::filesystem::path& dir) {
    std::error_code ec;
    // symlink_status looks at the name itself, so a dangling link counts as there; an error
    // reading the status counts as not there.
    return std::filesystem::exists(
        std::filesystem::symlink_status(dir / std::string(kKeptGameFile), ec));
}

KeptGameRead ReadKeptGame(const std::filesystem::path& dir) {
    KeptGameRead read;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(dir / std::string(kKeptGameFile), ec);
    // Stays kTooLarge when the size is known and above kMaxKeptGameBytes, and such a file is never
    // read in. When file_size fails (missing, not a file), ReadFileWhole is left to say which.
    std::variant<KeptGame, KeptGameFault> decoded = Fault(Flaw::kTooLarge);
    if (ec || size <= kMaxKeptGameBytes) {
        WholeFile file = ReadFileWhole(dir, kKeptGameFile);
        if (file.missing) {
            // Nothing there: read holds neither a game nor a problem.
            return read;
        }
        // A file that can't be read is no game either; left in place, the
        // next game kept would take its permissions and be lost again.
        decoded = file.error ? KeptGameFault{file.error->reason} : DecodeKeptGame(file.bytes);
    }
    if (KeptGame* game = std::get_if<KeptGame>(&decoded)) {
        read.game = std::move(*game);
        return read;
    }
    const KeptGameFault& fault = std::get<KeptGameFault>(decoded);
    read.problem = FileError{std::string(kKeptGameFile), fault.reason};
    read.later = fault.later();
    // A later version's file stays where it is; any other fault moves the file aside as .damaged,
    // and a move that fails is kept in stuck with the file left in place.
    if (!read.later) {
        if (std::optional<FileError> error = SetAside(dir, kDamagedSuffix, read.setAsideAs)) {
            read.stuck = std::move(error->reason);
        }
    }
    return read;
}

std::optional<FileError> SetLaterKeptGameAside(const std::filesystem::path& dir,
                                               std::string& asName) {
    return SetAside(dir, kLaterSuffix, asName);
}

std::optional<KeptGameNotice> KeptGameNoticeOf(const KeptGameRead& read) {
    if (!read.problem) {
        return std::nullopt;
    }
    const std::string& file = read.problem->file;
    // A later version is told first, then a file that could not be moved, then one that was moved
    // with its new name.
    if (read.later) {
        return KeptGameOfLaterVersion{file};
    }
    if (read.stuck) {
        return KeptGameNotSetAside{file, read.problem->reason, *read.stuck};
    }
    return KeptGameSetAside{file, read.problem->reason, read.setAsideAs};
}

std::optional<FileError> WriteKeptGame(const std::filesystem::path& dir, std::string_view text) {
    // Goes through WriteFileWhole, so a failed write leaves the previous kept game as it was.
    return WriteFileWhole(dir, kKeptGameFile, text);
}

std::optional<FileError> RemoveKeptGame(const std::filesystem::path& dir) {
    // A later version's game is that program's to remove.
    std::error_code sizeError;
    const std::uintmax_t size =
        std::filesystem::file_size(dir / std::string(kKeptGameFile), sizeError);
    // A file whose size can't be had, or that is larger than kMaxKeptGameBytes, counts as missing
    // here: it is not decoded, so it is deleted whatever its version.
    const WholeFile file = sizeError || size > kMaxKeptGameBytes
                               ? WholeFile{.missing = true, .error = std::nullopt, .bytes = {}}
                               : ReadFileWhole(dir, kKeptGameFile);
    if (!file.error && !file.missing) {
        const std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(file.bytes);
        if (const auto* fault = std::get_if<KeptGameFault>(&decoded); fault && fault->later()) {
            return std::nullopt;
        }
    }
    // A delete that failed while nothing is at the name means the file was already gone, which
    // counts as removed; a dangling link still counts as there, so its error is returned.
    std::optional<FileError> error = DeleteFile(dir, kKeptGameFile);
    std::error_code ec;
    if (error && !std::filesystem::exists(
                     std::filesystem::symlink_status(dir / std::string(kKeptGameFile), ec))) {
        return std::nullopt;  // it was not there
    }
    return error;
}

}  // namespace nuboteru
