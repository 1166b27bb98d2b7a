/*
 * Reads numbers out of text leniently and rounds doubles to ints; reading never fails, giving 0
 * for text without digits, a signed infinity on overflow, and never a negative zero.
 */
#include "game/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace nuboteru {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

double NumericValue(std::string_view text) {
    // Most texts are short plain integers, such as a score cell: read those
    // directly.
    if (!text.empty() && text.size() <= 9) {
        const bool negative = text[0] == '-';
        size_t pos = negative ? 1 : 0;
        long long value = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            value = value * 10 + (text[pos] - '0');
        }
        // Taken only when every character was read and a digit followed the sign; nine characters
        // keep value well inside long long, and "-0" gives plain 0.
        if (pos == text.size() && pos > (negative ? 1u : 0u)) {
            return negative && value != 0 ? -static_cast<double>(value)
                                          : static_cast<double>(value);
        }
    }
    size_t pos = 0;
    // The long way: leading spaces or tabs, an optional sign (a '+' is dropped), digits with at
    // most one point, and whatever follows is ignored, so "12abc" gives 12.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    std::string number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            number += '-';
        }
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    // A lone sign or point, such as "-" or ".", counts as 0.
    if (!digits) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond what a double holds: a thousand nines are simply very large,
        // a point followed by a thousand zeros and a 1 is simply 0.
        const size_t start = number[0] == '-' ? 1 : 0;
        const size_t point = number.find('.');
        const std::string_view whole(number.data() + start,
                                     (point == std::string::npos ? number.size() : point) - start);
        // Only zeros before the point means the magnitude was too small, not too large.
        if (whole.find_first_not_of('0') == std::string_view::npos) {
            return 0.0;
        }
        return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return value == 0.0 ? 0.0 : value;  // no negative zero
}

double ScoreCellValue(std::string_view text) {
    const double value = NumericValue(text);
    // Magnitudes past the limit, infinity included, count as 0.
    return std::fabs(value) <= kLargestScoreCell ? value : 0.0;
}

double RoundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    // Ties go to the even neighbour (2.5 gives 2, 3.5 gives 4); NaN gives 0, and values past the
    // int range stop at its ends.
    const double rounded = RoundHalfEven(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

}  // namespace nuboteru
