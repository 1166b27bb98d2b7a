// Numbers as lower-case hexadecimal digits, as the files' checks and the
// kept game's exact values are written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nuboteru {

// value's lowest `digits` hexadecimal digits, zeros in front.
inline std::string Hex(std::uint64_t value, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

}  // namespace nuboteru
