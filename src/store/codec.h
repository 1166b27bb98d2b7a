// Code page 932 (Japanese Windows) at the file boundary; UTF-8 everywhere else.
#pragma once

#include <string>
#include <string_view>

namespace nuboteru {

// Bytes in code page 932 to UTF-8. A byte sequence that is not valid code
// page 932 becomes U+FFFD, one per byte that could not be read.
std::string DecodeCp932(std::string_view bytes);

// UTF-8 to code page 932. A character the code page lacks, or a byte that is
// not valid UTF-8, is written as "?".
std::string EncodeCp932(std::string_view utf8);

// The characters of utf8 that code page 932 lacks ("é" of "José", which
// EncodeCp932 would write as "?"), each once, in the order first met; empty
// when all of it can be written.
std::string NotInCp932(std::string_view utf8);

}  // namespace nuboteru
