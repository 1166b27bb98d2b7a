// Fields out of the lines of the settings, the name history and the match
// records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/numbers.h"

namespace nuboteru {

// Appends the filler and splits at every ",". The filler makes sure that the
// fields a reader needs exist; surplus fields are left for it to ignore.
std::vector<std::string> SplitFields(std::string_view line, std::string_view filler);

// A CR or LF inside a field would split the line it is written on: the
// fields after it are lost on reading, and a names line becomes two.
bool HasLineBreak(std::string_view text);
std::string WithoutLineBreaks(std::string_view text);

}  // namespace nuboteru
