// Reading numbers and fields out of the texts of the settings, the name
// history, the match records and the score cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuboteru {

// The number at the start of a text: blanks skipped, then a sign, digits and
// one decimal point; 0 when there is none. " -12.5abc" is -12.5, "abc" is 0.
double NumericValue(std::string_view text);

// Nearest integer, halves to even: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
double RoundHalfEven(double value);

// The same as an int; values beyond the range of an int stop at its ends.
int RoundToInt(double value);

// Appends the filler and splits at every ",". The filler makes sure that the
// fields a reader needs exist; surplus fields are left for it to ignore.
std::vector<std::string> SplitFields(std::string_view line, std::string_view filler);

}  // namespace nuboteru
