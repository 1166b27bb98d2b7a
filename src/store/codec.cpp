#include "store/codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace nuboteru {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One conversion direction; iconv's own CP932 is the code page as Windows
// writes it (with the NEC and IBM extensions), unlike plain Shift_JIS.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no iconv conversion from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input; on a sequence it cannot convert it appends the
    // replacement and skips what skip() says is the unreadable sequence.
    template <typename Skip>
    std::string Convert(std::string_view input, std::string_view replacement, Skip&& skip) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
        std::string output;
        output.reserve(input.size() * 3 / 2 + 8);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<size_t>(out - buffer));
            if (result == static_cast<size_t>(-1)) {
                if (errno == E2BIG) {
                    continue;
                }
                // EILSEQ (not valid) or EINVAL (cut off at the end).
                output.append(replacement);
                const size_t skipped = skip(std::string_view(in, inLeft));
                in += skipped;
                inLeft -= skipped;
            }
        }
        return output;
    }

  private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence at the start of text, at least 1: a character
// the code page lacks becomes one "?", not one per byte.
size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t valid = 1;
    while (valid < length && valid < text.size() &&
           (static_cast<unsigned char>(text[valid]) & 0xC0) == 0x80) {
        ++valid;
    }
    return valid;
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
    thread_local Converter converter("UTF-8", "CP932");
    return converter.Convert(bytes, kReplacementUtf8, [](std::string_view) { return size_t{1}; });
}

std::string EncodeCp932(std::string_view utf8) {
    thread_local Converter converter("CP932", "UTF-8");
    return converter.Convert(utf8, "?", Utf8SequenceLength);
}

std::string NotInCp932(std::string_view utf8) {
    std::string missing;
    while (!utf8.empty()) {
        const std::string_view character = utf8.substr(0, Utf8SequenceLength(utf8));
        utf8.remove_prefix(character.size());
        if (character != "?" && EncodeCp932(character) == "?" &&
            missing.find(character) == std::string::npos) {
            missing += character;
        }
    }
    return missing;
}

}  // namespace nuboteru
