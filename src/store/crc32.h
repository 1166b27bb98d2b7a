// CRC-32, the polynomial of zip and PNG: the check of a statistics line and
// of the kept game's file.
#pragma once

#include <cstdint>
#include <string_view>

namespace nuboteru {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace nuboteru
