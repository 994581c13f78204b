/*
 * Decodes and encodes UTF-8 one code point at a time. Decoding and counting both advance through
 * next(), so they agree on how many characters damaged text holds. Both directions use the table
 * of smallest code points, one to reject overlong forms and the other to pick a length.
 */
#include "util/Utf8.h"

#include <bit>

namespace {

// The smallest code point that needs a sequence of the indexed length.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr int LongestSequence = 4;

bool isCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

char32_t Utf8::next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the sequence length; 0 means ASCII and 1 a stray continuation
    // byte.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > LongestSequence) return Replacement;
    char32_t codePoint = lead & (0x7F >> size);
    for (int read = 1; read < size; ++read) {
        // The byte that breaks a sequence is not consumed, so the next call starts on it.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // C0 80 decodes to 0, too small for two bytes, and is refused as overlong.
    return codePoint >= SmallestOfLength[size] && isCharacter(codePoint) ? codePoint : Replacement;
}

std::u32string Utf8::decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += next(text, offset);
    return codePoints;
}

std::string Utf8::encode(char32_t codePoint) {
    if (!isCharacter(codePoint)) codePoint = Replacement;
    int size = LongestSequence;
    while (codePoint < SmallestOfLength[size]) --size;
    std::string bytes(size, '\0');
    // Six bits go into each byte from the end: U+4E07 gives 87, then B8, and the remaining 4 makes
    // the lead byte E4.
    for (int index = size - 1; index > 0; --index, codePoint >>= 6) {
        bytes[index] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    bytes[0] = static_cast<char>(size == 1 ? codePoint : (0xFF00 >> size) | codePoint);
    return bytes;
}

std::string Utf8::encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += encode(codePoint);
    return text;
}

size_t Utf8::length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); next(text, offset)) ++count;
    return count;
}
