// Conversions between UTF-8 text and code points. A malformed byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Reads the code point that starts at `offset`, which must be inside the text, and moves past it.
char32_t next(std::string_view text, size_t& offset);
std::u32string decode(std::string_view text);
std::string encode(char32_t codePoint);
std::string encode(std::u32string_view codePoints);
// The number of code points.
size_t length(std::string_view text);

}  // namespace Utf8
