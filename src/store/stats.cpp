#include "store/stats.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "game/numbers.h"
#include "store/files.h"

namespace nuboteru {

namespace {

constexpr std::string_view kMagic = "nuboteru-stats/1";
constexpr std::string_view kFinished = "finished";
constexpr std::string_view kStopped = "stopped";
constexpr std::string_view kCheckKey = " crc=";
constexpr std::string_view kMinusOthers = "minus-others";
constexpr std::string_view kZero = "zero";

// --- The check of a line: CRC-32 (the polynomial of zip and PNG) ---

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        c = kCrcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kEscapeDigits = "0123456789ABCDEF";

std::string Hex8(std::uint32_t value) {
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kHexDigits[value & 0xF];
        value >>= 4;
    }
    return text;
}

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

std::optional<std::string> UnescapeName(std::string_view text) {
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;  // a "%" without its two digits
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

// --- Fields ---

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

template <typename Number>
std::optional<Number> ParseInteger(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Exactly N integers separated by ",".
template <std::size_t N, typename Number>
std::optional<std::array<Number, N>> ParseList(std::string_view text) {
    std::array<Number, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = i + 1 < N ? text.find(',') : text.size();
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<Number> value = ParseInteger<Number>(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
        text.remove_prefix(i + 1 < N ? comma + 1 : comma);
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
    return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") ==
                                std::string_view::npos;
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

std::optional<PlayerNames> ParseNames(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != kPlayers) {
        return std::nullopt;
    }
    PlayerNames names;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::optional<std::string> name = UnescapeName(parts[i]);
        if (!name) {
            return std::nullopt;
        }
        names[i] = std::move(*name);
    }
    return names;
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

// The fields of a line, key and value, in the line's order: a handful, so a
// search along them is quicker than any map.
using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

std::optional<MatchStats> ParseFields(MatchEnd end, const Fields& fields) {
    auto field = [&](std::string_view key) -> std::optional<std::string_view> {
        for (const auto& [name, value] : fields) {
            if (name == key) {
                return value;
            }
        }
        return std::nullopt;
    };
    MatchStats match;
    match.end = end;
    const auto date = field("date");
    const auto names = field("names");
    if (!date || !names) {
        return std::nullopt;
    }
    const std::optional<LocalDateTime> when = ParseDate(*date);
    std::optional<PlayerNames> parsedNames = ParseNames(*names);
    if (!when || !parsedNames) {
        return std::nullopt;
    }
    match.when = *when;
    match.names = std::move(*parsedNames);
    if (end == MatchEnd::kStopped) {
        return match;
    }

    const auto strength = field("strength");
    const auto ace = field("ace");
    const auto jqk = field("jqk");
    const auto joker = field("joker");
    const auto winnerScores = field("winner-scores");
    const auto steps = field("steps");
    const auto totals = field("totals");
    const auto winner = field("winner");
    if (!strength || !ace || !jqk || !joker || !winnerScores || !steps || !totals || !winner) {
        return std::nullopt;
    }
    const std::vector<std::string_view> words = Split(*strength, ',');
    if (words.size() != match.strength.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!IsWord(words[i])) {
            return std::nullopt;
        }
        match.strength[i] = std::string(words[i]);
    }
    const auto acePoints = ParseInteger<int>(*ace);
    const auto facePoints = ParseList<3, int>(*jqk);
    const auto jokerPoints = ParseInteger<int>(*joker);
    const auto moveSteps = ParseInteger<int>(*steps);
    if (!acePoints || !facePoints || !jokerPoints || !moveSteps) {
        return std::nullopt;
    }
    match.settings.acePoints = *acePoints;
    match.settings.facePoints = *facePoints;
    match.settings.jokerPoints = *jokerPoints;
    match.settings.moveSteps = *moveSteps;
    if (*winnerScores == kMinusOthers) {
        match.settings.winnerScore = WinnerScore::kMinusOthersTotal;
    } else if (*winnerScores == kZero) {
        match.settings.winnerScore = WinnerScore::kZero;
    } else {
        return std::nullopt;
    }
    for (int game = 1; game <= kGamesPerMatch; ++game) {
        const auto row = field(GameKey(game));
        if (!row) {
            return std::nullopt;
        }
        const auto scores = ParseList<kPlayers, long long>(*row);
        if (!scores) {
            return std::nullopt;
        }
        match.rows[static_cast<std::size_t>(game - 1)] = *scores;
    }
    const auto parsedTotals = ParseList<kPlayers, long long>(*totals);
    const auto parsedWinner = ParseInteger<int>(*winner);
    if (!parsedTotals || !parsedWinner || *parsedWinner < 1 || *parsedWinner > kPlayers) {
        return std::nullopt;
    }
    match.totals = *parsedTotals;
    match.winner = *parsedWinner;
    return match;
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
    line += Hex8(Crc32(line.substr(0, line.size() - kCheckKey.size())));
    return line;
}

std::optional<MatchStats> ParseMatchLine(std::string_view line) {
    const std::size_t check = line.rfind(kCheckKey);
    if (check == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = line.substr(0, check);
    const std::string_view crc = line.substr(check + kCheckKey.size());
    // Small letters only, as written: the check is of the line's exact bytes.
    if (crc.size() != 8 || crc.find_first_not_of(kHexDigits) != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint32_t written = 0;
    std::from_chars(crc.data(), crc.data() + crc.size(), written, 16);
    if (written != Crc32(body)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> tokens = Split(body, ' ');
    if (tokens.size() < 2 || tokens[0] != kMagic) {
        return std::nullopt;
    }
    MatchEnd end = MatchEnd::kFinished;
    if (tokens[1] == kStopped) {
        end = MatchEnd::kStopped;
    } else if (tokens[1] != kFinished) {
        return std::nullopt;
    }
    Fields fields;
    fields.reserve(tokens.size() - 2);
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        const std::size_t equals = tokens[i].find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;  // not a field
        }
        const std::string_view key = tokens[i].substr(0, equals);
        for (const auto& field : fields) {
            if (field.first == key) {
                return std::nullopt;  // a field given twice
            }
        }
        fields.emplace_back(key, tokens[i].substr(equals + 1));
    }
    return ParseFields(end, fields);
}

StatsFile ReadStats(const std::filesystem::path& dir, std::string_view name) {
    StatsFile file;
    WholeFile whole = ReadFileWhole(dir, name);
    file.missing = whole.missing;
    file.error = std::move(whole.error);
    // Lines end in LF; a CR before it is taken away, as in the game's other
    // files. The last line may lack its end.
    std::string_view rest = whole.bytes;
    long number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (std::optional<MatchStats> match = ParseMatchLine(line)) {
            file.matches.push_back(std::move(*match));
        } else {
            file.skippedLines.push_back(number);
        }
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
