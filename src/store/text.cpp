#include "store/text.h"

namespace nuboteru {

std::vector<std::string> SplitFields(std::string_view line, std::string_view filler) {
    std::string whole;
    whole.reserve(line.size() + filler.size());
    whole.append(line).append(filler);
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = whole.find(',', start);
        if (comma == std::string::npos) {
            fields.emplace_back(whole.substr(start));
            return fields;
        }
        fields.emplace_back(whole.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace nuboteru
