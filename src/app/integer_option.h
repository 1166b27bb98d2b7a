// The integer value of a command-line option, shared by both programs so
// that they say the same of the same mistake. A number too large for its
// type is told as out of range, with the range, not as "not an integer":
// the user typed digits and needs to know where they end.
#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace nuboteru {

// `text` as a Number, or the one line that says what is wrong with it:
//
//     --seed needs an integer, not "ten"
//     --seed "9223372036854775808" is out of range: a seed lies from
//     -9223372036854775808 to 9223372036854775807      (one line)
//
// `what` names the value in the second ("a seed").
template <typename Number>
std::variant<Number, std::string> ParseIntegerOption(std::string_view option, std::string_view text,
                                                     std::string_view what) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range && stop == end) {
        return std::string(option) + " \"" + std::string(text) +
               "\" is out of range: " + std::string(what) + " lies from " +
               std::to_string(std::numeric_limits<Number>::min()) + " to " +
               std::to_string(std::numeric_limits<Number>::max());
    }
    if (error != std::errc() || stop != end || text.empty()) {
        return std::string(option) + " needs an integer, not \"" + std::string(text) + "\"";
    }
    return value;
}

}  // namespace nuboteru
