#include "store/stats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <type_traits>

#include "game/numbers.h"
#include "store/crc32.h"
#include "store/files.h"
#include "store/hex.h"

namespace nuboteru {

namespace {

constexpr std::string_view kMagic = "nuboteru-stats/1";
constexpr std::string_view kFinished = "finished";
constexpr std::string_view kStopped = "stopped";
constexpr std::string_view kCheckKey = " crc=";
constexpr std::string_view kMinusOthers = "minus-others";
constexpr std::string_view kZero = "zero";

// --- The check of a line: CRC-32 (store/crc32.h) ---

constexpr std::string_view kEscapeDigits = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The first `c` in text, or npos. The words, names and numbers of a line
// are short, and a file may hold millions of lines: a plain loop finds a
// character in them quicker than a call of memchr does.
std::size_t Find(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// --- Names ---

// The bytes a name cannot hold as they are: they separate the fields, the
// names and the key from its value, or would break or blur the line.
bool MustEscape(unsigned char c) {
    return c == '%' || c == ',' || c == '=' || c == ' ' || c < 0x20 || c == 0x7F;
}

std::string EscapeName(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (const char byte : name) {
        const auto c = static_cast<unsigned char>(byte);
        if (MustEscape(c)) {
            text += '%';
            text += kEscapeDigits[c >> 4];
            text += kEscapeDigits[c & 0xF];
        } else {
            text += byte;
        }
    }
    return text;
}

// Into `name`, in the room it has; false for text that is no escaped name.
bool UnescapeInto(std::string_view text, std::string& name) {
    if (Find(text, '%') == std::string_view::npos) {
        name.assign(text);
        return true;
    }
    name.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return false;  // a "%" without its two digits
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// --- Fields ---

// A whole number as the file writes it, at the start of text, which it
// then leaves: an optional "-" and decimal digits, within Number's range.
// (What std::from_chars reads, read by hand for the same reason: digits
// too few to go beyond the range are added up without a check each.)
template <typename Number>
std::optional<Number> TakeInteger(std::string_view& text) {
    static_assert(std::is_signed_v<Number>);
    using Magnitude = std::make_unsigned_t<Number>;
    constexpr std::size_t kSafeDigits = std::numeric_limits<Number>::digits10;
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    std::size_t i = first;
    Magnitude magnitude = 0;
    for (; i < text.size() && i - first < kSafeDigits && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = static_cast<Magnitude>(magnitude * 10 + static_cast<Magnitude>(text[i] - '0'));
    }
    if (i == first) {
        return std::nullopt;  // no digit
    }
    const Magnitude largest =
        static_cast<Magnitude>(std::numeric_limits<Number>::max()) + (negative ? 1U : 0U);
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<Magnitude>(text[i] - '0');
        if (magnitude > largest / 10 || (magnitude == largest / 10 && digit > largest % 10)) {
            return std::nullopt;  // beyond the range
        }
        magnitude = static_cast<Magnitude>(magnitude * 10 + digit);
    }
    text.remove_prefix(i);
    if (negative && magnitude > 0) {
        return static_cast<Number>(-static_cast<Number>(magnitude - 1) - 1);
    }
    return static_cast<Number>(magnitude);
}

// A whole number and nothing else.
template <typename Number>
std::optional<Number> ParseInteger(std::string_view text) {
    const std::optional<Number> value = TakeInteger<Number>(text);
    return text.empty() ? value : std::nullopt;
}

// Exactly N integers separated by ",".
template <std::size_t N, typename Number>
std::optional<std::array<Number, N>> ParseList(std::string_view text) {
    std::array<Number, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<Number> value = TakeInteger<Number>(text);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
        if (i + 1 < N) {
            if (text.empty() || text[0] != ',') {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return values;
}

template <typename Number, std::size_t N>
std::string JoinNumbers(const std::array<Number, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(values[i]);
    }
    return text;
}

// A strength is a word of small letters, digits and "-": what a later game
// writes there is kept as it is.
bool IsWord(std::string_view text) {
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return !text.empty();
}

std::string DateText(const LocalDateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return text;
}

std::optional<LocalDateTime> ParseDate(std::string_view text) {
    // "yyyy-MM-ddTHH:mm:ss", every field its full width.
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != kShape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) {
            return std::nullopt;
        }
    }
    auto number = [&](std::size_t at, std::size_t width) {
        return *ParseInteger<int>(text.substr(at, width));
    };
    const LocalDateTime when{number(0, 4),  number(5, 2),  number(8, 2),
                             number(11, 2), number(14, 2), number(17, 2)};
    if (when.month < 1 || when.month > 12 || when.day < 1 || when.day > 31 || when.hour > 23 ||
        when.minute > 59 || when.second > 60) {
        return std::nullopt;
    }
    return when;
}

std::string NamesText(const PlayerNames& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += EscapeName(names[i]);
    }
    return text;
}

bool ParseNamesInto(std::string_view text, PlayerNames& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t comma = Find(text, ',');
        if ((comma == std::string_view::npos) != (i + 1 == names.size())) {
            return false;  // not four names
        }
        if (!UnescapeInto(text.substr(0, comma), names[i])) {
            return false;
        }
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return true;
}

// A cell's numeric value as the whole number the totals count, kept within
// what a long long holds (a resumed record may bring any text).
long long CellNumber(std::string_view cell) {
    const double value = RoundHalfEven(NumericValue(cell));
    constexpr double kLimit = 9.0e18;
    return static_cast<long long>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

std::string GameKey(int game) {
    return "game" + std::to_string(game);
}

// The fields of a line this version knows, found in one pass along the
// line: a statistics file may hold millions of lines.
enum Field : std::size_t {
    kDate,
    kNames,
    kStrength,
    kAce,
    kJqk,
    kJoker,
    kWinnerScores,
    kSteps,
    kGame1,  // to game5
    kTotals = kGame1 + kGamesPerMatch,
    kWinner,
    kKnownFields
};
using Fields = std::array<std::optional<std::string_view>, kKnownFields>;

std::optional<Field> KnownField(std::string_view key) {
    // game1 to game5 by their digit, the others one by one.
    if (key.size() == 5 && key.starts_with("game") && key[4] >= '1' &&
        key[4] < static_cast<char>('1' + kGamesPerMatch)) {
        return static_cast<Field>(kGame1 + static_cast<std::size_t>(key[4] - '1'));
    }
    static constexpr std::array<std::pair<std::string_view, Field>, 10> kKeys = {{
        {"date", kDate},
        {"names", kNames},
        {"strength", kStrength},
        {"ace", kAce},
        {"jqk", kJqk},
        {"joker", kJoker},
        {"winner-scores", kWinnerScores},
        {"steps", kSteps},
        {"totals", kTotals},
        {"winner", kWinner},
    }};
    for (const auto& [name, field] : kKeys) {
        if (key.size() == name.size() && key[0] == name[0] && key == name) {
            return field;
        }
    }
    return std::nullopt;
}

// The three computers' strengths, "standard,strong,standard".
bool ParseStrengthInto(std::string_view words, std::array<std::string, 3>& strength) {
    for (std::size_t i = 0; i < strength.size(); ++i) {
        const std::size_t comma = Find(words, ',');
        if ((comma == std::string_view::npos) != (i + 1 == strength.size())) {
            return false;  // not three words
        }
        const std::string_view word = words.substr(0, comma);
        if (!IsWord(word)) {
            return false;
        }
        strength[i].assign(word);
        words.remove_prefix(comma == std::string_view::npos ? words.size() : comma + 1);
    }
    return true;
}

// The points of the cards, the card speed and the winner's score rule; the
// fields are there.
bool ParseSettingsInto(const Fields& fields, Settings& settings) {
    const auto acePoints = ParseInteger<int>(*fields[kAce]);
    const auto facePoints = ParseList<3, int>(*fields[kJqk]);
    const auto jokerPoints = ParseInteger<int>(*fields[kJoker]);
    const auto moveSteps = ParseInteger<int>(*fields[kSteps]);
    if (!acePoints || !facePoints || !jokerPoints || !moveSteps) {
        return false;
    }
    settings.acePoints = *acePoints;
    settings.facePoints = *facePoints;
    settings.jokerPoints = *jokerPoints;
    settings.moveSteps = *moveSteps;
    const std::string_view winnerScores = *fields[kWinnerScores];
    if (winnerScores == kMinusOthers) {
        settings.winnerScore = WinnerScore::kMinusOthersTotal;
    } else if (winnerScores == kZero) {
        settings.winnerScore = WinnerScore::kZero;
    } else {
        return false;
    }
    return true;
}

// The games' scores, the totals and the winner; the totals and the winner
// are there.
bool ParseScoresInto(const Fields& fields, MatchStats& match) {
    for (std::size_t game = 0; game < kGamesPerMatch; ++game) {
        const auto& row = fields[kGame1 + game];
        if (!row) {
            return false;
        }
        const auto scores = ParseList<kPlayers, long long>(*row);
        if (!scores) {
            return false;
        }
        match.rows[game] = *scores;
    }
    const auto parsedTotals = ParseList<kPlayers, long long>(*fields[kTotals]);
    const auto parsedWinner = ParseInteger<int>(*fields[kWinner]);
    if (!parsedTotals || !parsedWinner || *parsedWinner < 1 || *parsedWinner > kPlayers) {
        return false;
    }
    match.totals = *parsedTotals;
    match.winner = *parsedWinner;
    return true;
}

// Sets every field of match from the fields of a line; false when they
// are not a match's, which may leave match changed.
bool ParseFields(MatchEnd end, const Fields& fields, MatchStats& match) {
    match.end = end;
    const auto& date = fields[kDate];
    const auto& names = fields[kNames];
    if (!date || !names) {
        return false;
    }
    const std::optional<LocalDateTime> when = ParseDate(*date);
    if (!when || !ParseNamesInto(*names, match.names)) {
        return false;
    }
    match.when = *when;
    if (end == MatchEnd::kStopped) {
        // The rest as a match has it before it is finished.
        static const MatchStats kNotFinished;
        match.strength = kNotFinished.strength;
        match.settings = kNotFinished.settings;
        match.rows = kNotFinished.rows;
        match.totals = kNotFinished.totals;
        match.winner = kNotFinished.winner;
        return true;
    }
    for (const Field field :
         {kStrength, kAce, kJqk, kJoker, kWinnerScores, kSteps, kTotals, kWinner}) {
        if (!fields[field]) {
            return false;
        }
    }
    return ParseStrengthInto(*fields[kStrength], match.strength) &&
           ParseSettingsInto(fields, match.settings) && ParseScoresInto(fields, match);
}

}  // namespace

MatchStats FinishedMatch(const LocalDateTime& when, const PlayerNames& headings,
                         const std::array<std::string, kScoreCells>& cells, Player winner,
                         const Settings& settings) {
    MatchStats match;
    match.end = MatchEnd::kFinished;
    match.when = when;
    match.names = headings;
    match.settings = settings;
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        for (Player p = 1; p <= kPlayers; ++p) {
            match.rows[static_cast<std::size_t>(game - 1)][static_cast<std::size_t>(p - 1)] =
                CellNumber(cells[static_cast<std::size_t>(CellIndex(game, p))]);
        }
    }
    for (Player p = 1; p <= kPlayers; ++p) {
        match.totals[static_cast<std::size_t>(p - 1)] =
            CellNumber(cells[static_cast<std::size_t>(kTotalCell + p - 1)]);
    }
    match.winner = winner;
    return match;
}

MatchStats StoppedMatch(const LocalDateTime& when, const PlayerNames& headings) {
    MatchStats match;
    match.end = MatchEnd::kStopped;
    match.when = when;
    match.names = headings;
    return match;
}

std::string MatchLine(const MatchStats& match) {
    std::string line(kMagic);
    line += ' ';
    line += match.end == MatchEnd::kFinished ? kFinished : kStopped;
    line += " date=" + DateText(match.when);
    line += " names=" + NamesText(match.names);
    if (match.end == MatchEnd::kFinished) {
        const Settings& s = match.settings;
        line +=
            " strength=" + match.strength[0] + ',' + match.strength[1] + ',' + match.strength[2];
        line += " ace=" + std::to_string(s.acePoints);
        line += " jqk=" + JoinNumbers(s.facePoints);
        line += " joker=" + std::to_string(s.jokerPoints);
        line += " winner-scores=";
        line += s.winnerScore == WinnerScore::kZero ? kZero : kMinusOthers;
        line += " steps=" + std::to_string(s.moveSteps);
        for (int game = 1; game <= kGamesPerMatch; ++game) {
            line += ' ' + GameKey(game) + '=' +
                    JoinNumbers(match.rows[static_cast<std::size_t>(game - 1)]);
        }
        line += " totals=" + JoinNumbers(match.totals);
        line += " winner=" + std::to_string(match.winner);
    }
    line += kCheckKey;
    line += Hex(Crc32(line.substr(0, line.size() - kCheckKey.size())), 8);
    return line;
}

namespace {

// ParseMatchLine into match, in the room its names already have: the
// statistics file is read into one match, line after line. False for a
// line that is not a good line of this version, which may leave match
// changed.
bool ParseLineInto(std::string_view line, MatchStats& match) {
    const std::size_t check = line.rfind(kCheckKey);
    if (check == std::string_view::npos) {
        return false;
    }
    const std::string_view body = line.substr(0, check);
    const std::string_view crc = line.substr(check + kCheckKey.size());
    // Small letters only, as written: the check is of the line's exact bytes.
    if (crc.size() != 8 || !std::all_of(crc.begin(), crc.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        })) {
        return false;
    }
    std::uint32_t written = 0;
    std::from_chars(crc.data(), crc.data() + crc.size(), written, 16);
    if (written != Crc32(body)) {
        return false;
    }
    // The line's words, separated by one space each: its version, how the
    // match ended, then its fields.
    std::size_t space = body.find(' ');
    if (space == std::string_view::npos || body.substr(0, space) != kMagic) {
        return false;
    }
    std::string_view rest = body.substr(space + 1);
    space = rest.find(' ');
    const std::string_view kind = rest.substr(0, space);
    MatchEnd end = MatchEnd::kFinished;
    if (kind == kStopped) {
        end = MatchEnd::kStopped;
    } else if (kind != kFinished) {
        return false;
    }
    Fields fields;
    std::vector<std::string_view> otherKeys;  // of a later version
    while (space != std::string_view::npos) {
        rest.remove_prefix(space + 1);
        space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        const std::size_t equals = Find(word, '=');
        if (equals == std::string_view::npos || equals == 0) {
            return false;  // not a field
        }
        const std::string_view key = word.substr(0, equals);
        if (const std::optional<Field> known = KnownField(key)) {
            if (fields[*known]) {
                return false;  // a field given twice
            }
            fields[*known] = word.substr(equals + 1);
        } else {
            if (std::find(otherKeys.begin(), otherKeys.end(), key) != otherKeys.end()) {
                return false;
            }
            otherKeys.push_back(key);
        }
    }
    return ParseFields(end, fields, match);
}

}  // namespace

std::optional<MatchStats> ParseMatchLine(std::string_view line) {
    MatchStats match;
    if (!ParseLineInto(line, match)) {
        return std::nullopt;
    }
    return match;
}

namespace {

// The file opened for reading, or why not. It is opened as ReadFileWhole
// opens a file, in this one place.
struct OpenedStats {
    int fd = -1;
    bool missing = false;
    std::optional<FileError> error;
};

OpenedStats OpenStats(const std::filesystem::path& dir, std::string_view name) {
    OpenedStats opened;
    const std::string file(name);
    if (file.empty() || file == "." || file == ".." ||
        file.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        opened.error = ErrorFromErrno(file, EINVAL);  // not a file of this folder
        return opened;
    }
    // Never waits on a named pipe put in the file's place.
    int error = 0;
    const int fd = OpenRegularFile(dir / file, O_RDONLY, &error);
    if (fd < 0) {
        opened.missing = error == ENOENT;
        if (!opened.missing) {
            opened.error = ErrorFromErrno(file, error);
        }
        return opened;
    }
    opened.fd = fd;
    return opened;
}

// Hands `line` every line of fd without its LF, and a line longer than
// `longest` as too long, without its bytes. Holds one block of the file and
// at most one line that runs across blocks. Returns 0 or an errno value.
int ForEachLine(int fd, std::size_t longest,
                const std::function<void(std::string_view line, bool tooLong)>& line,
                const std::stop_token& stop) {
    std::vector<char> block(256 * 1024);
    std::string started;  // a line the last block ended in
    bool tooLong = false;
    while (true) {
        if (stop.stop_requested()) {
            return ECANCELED;
        }
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break;
        }
        std::string_view rest(block.data(), static_cast<std::size_t>(got));
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view piece = rest.substr(0, end);
            tooLong = tooLong || started.size() + piece.size() > longest;
            if (end == std::string_view::npos) {
                if (!tooLong) {
                    started.append(piece);
                } else {
                    std::string().swap(started);
                }
                break;
            }
            rest.remove_prefix(end + 1);
            if (tooLong) {
                line({}, true);
            } else if (started.empty()) {
                line(piece, false);
            } else {
                started.append(piece);
                line(started, false);
            }
            started.clear();
            tooLong = false;
        }
    }
    // The last line may lack its end.
    if (tooLong) {
        line({}, true);
    } else if (!started.empty()) {
        line(started, false);
    }
    return 0;
}

}  // namespace

StatsReading ReadStatsLines(const std::filesystem::path& dir, std::string_view name,
                            const std::function<void(MatchStats&& match)>& take,
                            const std::stop_token& stop) {
    StatsReading reading;
    const OpenedStats opened = OpenStats(dir, name);
    reading.missing = opened.missing;
    reading.error = opened.error;
    if (opened.fd < 0) {
        return reading;
    }
    long number = 0;
    MatchStats match;  // each line's, in the room of the last one's
    auto skip = [&] {
        ++reading.skipped;
        if (reading.skippedLines.size() < kSkippedLinesKept) {
            reading.skippedLines.push_back(number);
        }
    };
    // Lines end in LF; a CR before it is taken away, as in the game's other
    // files.
    const int error = ForEachLine(
        opened.fd, kLongestStatsLine,
        [&](std::string_view line, bool tooLong) {
            ++number;
            if (tooLong) {
                skip();
                return;
            }
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (line.empty()) {
                return;
            }
            if (ParseLineInto(line, match)) {
                take(std::move(match));
            } else {
                skip();
            }
        },
        stop);
    ::close(opened.fd);
    if (error != 0) {
        reading.error = ErrorFromErrno(std::string(name), error);
    }
    return reading;
}

StatsFile ReadStats(const std::filesystem::path& dir, std::string_view name) {
    StatsFile file;
    static_cast<StatsReading&>(file) = ReadStatsLines(
        dir, name, [&](MatchStats&& match) { file.matches.push_back(std::move(match)); });
    if (file.error) {
        file.matches.clear();
    }
    return file;
}

std::optional<FileError> AppendMatches(const std::filesystem::path& dir,
                                       const std::vector<MatchStats>& matches,
                                       std::string_view name) {
    std::vector<std::string> lines;
    lines.reserve(matches.size());
    for (const MatchStats& match : matches) {
        lines.push_back(MatchLine(match));
    }
    return AppendLines(dir, name, lines);
}

}  // namespace nuboteru
