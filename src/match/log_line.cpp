/*
 * Each kind of line maps through its Fields overload to a tuple of typed references into the
 * line's own members. The Put overloads walk that tuple to write words, in the neutral form or in
 * plain English, and the Get overloads walk it to read words back into a default line, checking
 * each value's range. LogLineFromWords finds the kind by its word's index in kKindWords and reads
 * that variant alternative. StandingsOf ranks the seats by their total cells.
 */
#include "match/log_line.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <tuple>
#include <utility>

#include "game/numbers.h"

namespace nuboteru {

namespace {

// --- The neutral form's fields: each knows how it is written and read ---

constexpr long long kMostCount = 1LL << 40;  // far past any count of cards or times

// Each field holds a reference to a line's member, so one tuple serves both writing and reading; a
// field must not outlive the line it refers to.
struct TextField {
    std::string& value;
};
template <class Number>
struct NumberField {
    Number& value;
    // The range is inclusive and is checked only when reading; writing puts the value as it
    // stands.
    long long lowest;
    long long highest;
};
struct FlagField {
    bool& value;
};
template <class Enum, std::size_t N>
struct WordField {
    Enum& value;
    // The value v is written as words[v], and reading turns the word found at index i back into
    // the value i, so the array's order must follow the enum's values.
    const std::array<std::string_view, N>& words;  // by the enum's value
};
struct CardField {
    Card& value;
};
struct CardsField {
    std::vector<Card>& value;
};

constexpr std::array<std::string_view, 4> kDrawReasons = {"chain", "nothing-to-play", "pass",
                                                          "joker"};
constexpr std::array<std::string_view, 5> kRefusals = {"none", "does-not-follow",
                                                       "eight-in-small-hand", "joker-in-small-hand",
                                                       "joker-without-points"};

TextField Text(std::string& value) {
    return {value};
}
CardField CardOf(Card& card) {
    return {card};
}
NumberField<int> Way(int& direction) {
    return {direction, -1, 1};
}
template <class Number>
NumberField<Number> Count(Number& count, long long lowest = 0) {
    return {count, lowest, kMostCount};
}
FlagField Flag(bool& value) {
    return {value};
}
WordField<DrawReason, 4> Reason(DrawReason& why) {
    return {why, kDrawReasons};
}
WordField<Refusal, 5> Why(Refusal& why) {
    return {why, kRefusals};
}

// Each kind's fields, in the order they are written.
auto Fields(line::GameStarts& l) {
    return std::tuple(Count(l.gameNo), CardOf(l.fieldCard), Text(l.leader));
}
auto Fields(line::TurnOf& l) {
    return std::tuple(Text(l.name), Way(l.direction));
}
auto Fields(line::Plays& l) {
    return std::tuple(Text(l.name), CardOf(l.card));
}
auto Fields(line::Calls& l) {
    return std::tuple(Text(l.name), Flag(l.lastCard));
}
auto Fields(line::Reversed& l) {
    return std::tuple(Way(l.direction));
}
auto Fields(line::Chain& l) {
    return std::tuple(Count(l.length));
}
auto Fields(line::Declares& l) {
    return std::tuple(Text(l.name), CardOf(l.declared), Flag(l.changed));
}
auto Fields(line::AimsJoker& l) {
    return std::tuple(Text(l.name), Text(l.target));
}
auto Fields(line::Draws& l) {
    return std::tuple(Text(l.name), Reason(l.why), Count(l.mustDraw), Count(l.drawn),
                      CardsField{l.shown});
}
auto Fields(line::StockRanOut&) {
    return std::tuple();
}
auto Fields(line::WentOut& l) {
    return std::tuple(Text(l.name));
}
auto Fields(line::DoubledBy8s& l) {
    return std::tuple(Text(l.name), Count(l.times));
}
auto Fields(line::Scores& l) {
    // The seats' fields interleave, name then points for seat 1, then for seat 2, and so on,
    // giving eight words after the kind.
    auto seat = [&l](std::size_t i) {
        return std::tuple(Text(l.names[i]), Count(l.points[i], -kMostCount));
    };
    return std::tuple_cat(seat(0), seat(1), seat(2), seat(3));
}
auto Fields(line::Champion& l) {
    return std::tuple(Text(l.name));
}
auto Fields(line::Standings& l) {
    auto seat = [&l](std::size_t i) {
        line::Standing& s = l.seats[i];
        // A place is read back only from 1 to kPlayers.
        return std::tuple(NumberField<int>{s.place, 1, kPlayers}, Text(s.name), Text(s.total));
    };
    return std::tuple_cat(seat(0), seat(1), seat(2), seat(3));
}
auto Fields(line::Stopped&) {
    return std::tuple();
}
auto Fields(line::Restored& l) {
    return std::tuple(Count(l.gameNo), Flag(l.playing));
}
auto Fields(line::Refused& l) {
    return std::tuple(Why(l.why), Count(l.handCount));
}
auto Fields(line::Literal& l) {
    return std::tuple(Text(l.text));
}

// By the kinds' order in LogLine.
constexpr std::array<std::string_view, std::variant_size_v<LogLine>> kKindWords = {
    "game-starts", "turn",    "plays",         "calls",    "reversed",      "chain",  "declares",
    "aims-joker",  "draws",   "stock-ran-out", "went-out", "doubled-by-8s", "scores", "champion",
    "standings",   "stopped", "restored",      "refused",  "literal"};

// The array is sized by the variant, so a kind added to LogLine without a word leaves an empty
// entry and stops the build here.
static_assert(std::none_of(kKindWords.begin(), kKindWords.end(),
                           [](std::string_view word) { return word.empty(); }),
              "every kind of line has its word");

// --- Writing: the words of the kept form, or plain English (cards as a
// person reads them) ---

struct Out {
    std::vector<std::string> words;
    bool plain;
};

void Put(Out& to, const TextField& field) {
    to.words.push_back(field.value);
}
template <class Number>
void Put(Out& to, const NumberField<Number>& field) {
    to.words.push_back(std::to_string(field.value));
}
void Put(Out& to, const FlagField& field) {
    to.words.emplace_back(field.value ? "1" : "0");
}
template <class Enum, std::size_t N>
void Put(Out& to, const WordField<Enum, N>& field) {
    to.words.emplace_back(field.words[static_cast<std::size_t>(field.value)]);
}
void Put(Out& to, const CardField& field) {
    // The plain form shows the card as CardText gives it; the kept form writes its number, which
    // CardField reads back.
    to.words.push_back(to.plain ? CardText(field.value) : std::to_string(field.value));
}
void Put(Out& to, const CardsField& field) {
    // The count comes first so that reading knows how many card words follow: two cards 14 and 35
    // are written "2", "14", "35", and none as "0".
    to.words.push_back(std::to_string(field.value.size()));
    for (Card card : field.value) {
        Put(to, CardField{card});
    }
}

// --- Reading: the words of a line, one after the other ---

class Words {
  public:
    explicit Words(const std::vector<std::string>& words) : words_(words) {}
    // The next word, or nothing at the line's end.
    std::optional<std::string_view> Next() {
        if (AtEnd()) {
            return std::nullopt;
        }
        return words_[at_++];
    }
    bool AtEnd() const { return at_ >= words_.size(); }

  private:
    const std::vector<std::string>& words_;
    std::size_t at_ = 0;
};

// A value is given back only for a whole word of digits, with an optional leading minus, within
// lowest to highest. An absent or empty word, "12x" (from_chars stops before the end), or a number
// too large for long long all give nothing.
std::optional<long long> Number(std::optional<std::string_view> word, long long lowest,
                                long long highest) {
    long long value = 0;
    if (!word || word->empty()) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    if (error != std::errc() || end != word->data() + word->size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

bool Get(Words& in, const TextField& field) {
    const std::optional<std::string_view> word = in.Next();
    if (word) {
        // Any word is accepted as text, including an empty one; only the end of the line fails.
        field.value = *word;
    }
    return word.has_value();
}
template <class Number>
bool Get(Words& in, const NumberField<Number>& field) {
    const std::optional<long long> value = nuboteru::Number(in.Next(), field.lowest, field.highest);
    if (value) {
        field.value = static_cast<Number>(*value);
    }
    return value.has_value();
}
bool Get(Words& in, const FlagField& field) {
    const std::optional<long long> value = Number(in.Next(), 0, 1);
    if (value) {
        field.value = *value == 1;
    }
    return value.has_value();
}
template <class Enum, std::size_t N>
bool Get(Words& in, const WordField<Enum, N>& field) {
    const std::optional<std::string_view> word = in.Next();
    const auto at = std::find(field.words.begin(), field.words.end(), word.value_or(""));
    if (!word || at == field.words.end()) {
        return false;
    }
    field.value = static_cast<Enum>(at - field.words.begin());
    return true;
}
bool Get(Words& in, const CardField& field) {
    const std::optional<long long> card = Number(in.Next(), 1, kJoker);
    if (card) {
        field.value = static_cast<Card>(*card);
    }
    return card.has_value();
}
bool Get(Words& in, const CardsField& field) {
    // The count is capped at the deck's size before the vector is resized, and all_of stops at the
    // first word that is not a card.
    const std::optional<long long> count = Number(in.Next(), 0, kCardCount);
    if (!count) {
        return false;
    }
    field.value.clear();
    field.value.resize(static_cast<std::size_t>(*count));
    return std::all_of(field.value.begin(), field.value.end(),
                       [&in](Card& card) { return Get(in, CardField{card}); });
}

template <class Kind>
std::optional<LogLine> Read(Words& in) {
    Kind kind{};
    // The && fold stops at the first field that fails, and words left over after the last field
    // also refuse the line, so a line's word count must match its kind exactly.
    const bool read =
        std::apply([&in](const auto&... fields) { return (Get(in, fields) && ...); }, Fields(kind));
    if (!read || !in.AtEnd()) {
        return std::nullopt;
    }
    return LogLine(std::move(kind));
}

template <std::size_t... I>
std::optional<LogLine> ReadKind(std::size_t kind, Words& in, std::index_sequence<I...>) {
    std::optional<LogLine> line;
    ((I == kind ? (void)(line = Read<std::variant_alternative_t<I, LogLine>>(in)) : void()), ...);
    return line;
}

// The kind's word and its fields' words. (A copy: the fields refer to a
// line that may be changed, as reading needs.)
std::vector<std::string> Written(LogLine line, bool plain) {
    // Fields needs writable members, hence the copy of the line; the kind's word is the first
    // word, at the variant's index.
    Out out{{std::string(kKindWords[line.index()])}, plain};
    std::visit(
        [&out](auto& kind) {
            std::apply([&out](const auto&... fields) { (Put(out, fields), ...); }, Fields(kind));
        },
        line);
    return std::move(out.words);
}

}  // namespace

// Equal totals keep seat order through the stable sort and share the place of the first of them.
// Totals of 10, 5, 5 and 20 give seat 2 place 1, seat 3 place 1, seat 1 place 3 and seat 4 place
// 4.
line::Standings StandingsOf(const std::array<std::string, kPlayers>& names,
                            const std::array<std::string, kPlayers>& totals) {
    std::array<std::size_t, kPlayers> order{0, 1, 2, 3};
    std::array<double, kPlayers> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ScoreCellValue(totals[i]);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    line::Standings standings;
    int place = 1;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::size_t p = order[rank];
        if (rank > 0 && values[p] != values[order[rank - 1]]) {
            place = static_cast<int>(rank) + 1;
        }
        standings.seats[rank] = {place, names[p], totals[p]};
    }
    return standings;
}

std::string Describe(const LogLine& line) {
    std::string text;
    for (const std::string& word : Written(line, true)) {
        // Words are joined by one space, with none before the first word.
        text += text.empty() ? word : ' ' + word;
    }
    return text;
}

std::vector<std::string> LogLineWords(const LogLine& line) {
    return Written(line, false);
}

std::optional<LogLine> LogLineFromWords(const std::vector<std::string>& words) {
    Words in(words);
    // A list with no words gives the empty word, which the static_assert keeps out of kKindWords,
    // so such a list reads as nothing.
    const std::string_view word = in.Next().value_or("");
    const auto at = std::find(kKindWords.begin(), kKindWords.end(), word);
    if (at == kKindWords.end()) {
        return std::nullopt;
    }
    return ReadKind(static_cast<std::size_t>(at - kKindWords.begin()), in,
                    std::make_index_sequence<std::variant_size_v<LogLine>>());
}

}  // namespace nuboteru
