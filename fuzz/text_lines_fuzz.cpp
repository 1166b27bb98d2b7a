// The line reader and the code page 932 codec under any bytes: lines are cut
// at the limit, never hold a line feed, and decode to text that encodes back
// to the same characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_dir.h"
#include "store/codec.h"
#include "store/textfile.h"

using namespace nuboteru;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteOnly("lines.txt", bytes);
    const auto path = fuzz::Dir() / "lines.txt";

    std::vector<std::string> raw;
    if (ForEachRawLine(path, [&](std::string_view line, bool) {
            raw.emplace_back(line);
            return true;
        })) {
        fuzz::Fail("a readable file gave an error");
    }
    for (const std::string& line : raw) {
        if (line.size() > kMaxLineBytes || line.find('\n') != std::string::npos) {
            fuzz::Fail("a line longer than the limit or holding a line feed");
        }
    }

    const FileLines lines = ReadTextLines(path, LinesToRead::kAll);
    if (lines.missing || lines.error || lines.lines.size() != raw.size()) {
        fuzz::Fail("the decoded lines differ in number from the raw ones");
    }
    const FileLines first = ReadTextLines(path, LinesToRead::kFirst);
    if (first.lines.size() != (raw.empty() ? 0u : 1u)) {
        fuzz::Fail("reading the first line gave more or less than one line");
    }
    for (const std::string& text : lines.lines) {
        // Text that decoded without a replacement character holds only
        // characters of the code page, which survive a round trip.
        if (text.find("\xEF\xBF\xBD") == std::string::npos &&
            DecodeCp932(EncodeCp932(text)) != text) {
            fuzz::Fail("decoded text does not encode back to itself");
        }
    }
    // Raw bytes given to the encoder as if they were text.
    (void)EncodeCp932(bytes);
    return 0;
}
