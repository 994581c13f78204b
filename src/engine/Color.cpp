/*
 * Turns text into colours and colours into packed pixels. Text is split at an opacity suffix
 * first, then read as hex digits or looked up in one palette that define can extend or override
 * while the program runs.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

namespace {

// The transparent comparison lets parse look up a string_view without building a string.
std::map<std::string, Color, std::less<>>& palette() {
    static std::map<std::string, Color, std::less<>> colors{{"white", {1, 1, 1}},     {"black", {0, 0, 0}},
                                                            {"red", {1, 0, 0}},       {"green", {0, 1, 0}},
                                                            {"blue", {0, 0, 1}},      {"yellow", {1, 1, 0}},
                                                            {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}},
                                                            {"clear", {1, 1, 1, 0}},  {"grey", {0.5f, 0.5f, 0.5f}}};
    return colors;
}

// The whole text must be digits: empty text, a trailing character as in "40x" or a number too
// large for unsigned gives nothing.
std::optional<unsigned> parseWhole(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return value;
}

std::optional<Color> parseHex(std::string_view digits) {
    const auto value = parseWhole(digits, 16);
    if (!value) return std::nullopt;
    const auto nibble = [&](int shift) { return ((*value >> shift) & 15) / 15.f; };
    const auto byte = [&](int shift) { return ((*value >> shift) & 255) / 255.f; };
    // The count of digits decides, not the value, since leading zeros matter. "#F80" gives 15/15,
    // 8/15 and 0.
    switch (digits.size()) {
        case 3: return Color{nibble(8), nibble(4), nibble(0)};
        case 6: return Color{byte(16), byte(8), byte(0)};
        case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const auto color = parse(text.substr(0, slash));
        const auto percent = parseWhole(text.substr(slash + 1), 10);
        if (!color || !percent) return std::nullopt;
        // The suffix multiplies the alpha that is there: "#FF000080/50" ends at 128/255 * 0.5,
        // about 0.25.
        return color->faded(*percent / 100.f);
    }
    if (text.starts_with('#')) return parseHex(text.substr(1));
    const auto found = palette().find(text);
    if (found == palette().end()) return std::nullopt;
    return found->second;
}

Color Color::named(std::string_view name) {
    return parse(name).value_or(Color{1, 0, 1});
}

// Replaces a colour of the same name; colours parsed earlier are copies and stay as they were. A
// name with a slash or a leading # is not found by parse, which reads those as syntax.
void Color::define(std::string_view name, Color color) {
    palette()[std::string(name)] = color;
}

Color Color::mixed(Color other, float share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

uint32_t Color::packed() const {
    // Clamped before the cast, as a negative float has no defined unsigned value; 0.5 becomes 128.
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}
