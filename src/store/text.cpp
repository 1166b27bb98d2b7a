/*
 * Splits comma-separated lines after appending a filler, and finds or strips CR and LF so that a
 * field cannot break the line it is written on.
 */
#include "store/text.h"

namespace nuboteru {

std::vector<std::string> SplitFields(std::string_view line, std::string_view filler) {
    std::string whole;
    whole.reserve(line.size() + filler.size());
    whole.append(line).append(filler);
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        // A line without commas gives one field, and empty fields stay: "a,,b" gives three.
        const size_t comma = whole.find(',', start);
        if (comma == std::string::npos) {
            fields.emplace_back(whole.substr(start));
            return fields;
        }
        fields.emplace_back(whole.substr(start, comma - start));
        start = comma + 1;
    }
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace nuboteru
