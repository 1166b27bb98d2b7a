// Numbers read out of texts: the settings fields, the record fields and the
// score cells, which a resumed record may fill with any text.
#pragma once

#include <string_view>

namespace nuboteru {

// The number at the start of a text: blanks skipped, then a sign, digits and
// one decimal point; 0 when there is none. " -12.5abc" is -12.5, "abc" is 0.
double NumericValue(std::string_view text);

// The value of a score cell of the table or of a record: its numeric value,
// but 0 for a value of 10^15 or more either way, as for text that is no
// number. Below that bound the five cells of a column add up exactly and the
// total is shown in full; beyond it a total would be shown as "inf" or with
// its last digits lost. No game comes near it.
inline constexpr long long kLargestWholeScoreCell = 999'999'999'999'999;
inline constexpr double kLargestScoreCell = static_cast<double>(kLargestWholeScoreCell);
double ScoreCellValue(std::string_view text);
// The same rule for a cell already held as a whole number, as the statistics
// file holds the scores: itself, or 0 beyond the bound. Any number of such
// values then adds up in 128 bits without overflow.
constexpr long long WholeScoreCellValue(long long value) {
    return value >= -kLargestWholeScoreCell && value <= kLargestWholeScoreCell ? value : 0;
}

// Nearest integer, halves to even: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
double RoundHalfEven(double value);

// The same as an int; values beyond the range of an int stop at its ends.
int RoundToInt(double value);

}  // namespace nuboteru
