// A colour with channels from 0 to 1, and the names that layouts and rich text may use for colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a name; "/40" after any of them keeps 40% of the opacity.
    static std::optional<Color> parse(std::string_view text);
    // The theme's colour of that name; magenta, which nobody can miss, when there is none.
    static Color named(std::string_view name);
    static void define(std::string_view name, Color color);

    Color faded(float opacity) const { return {r, g, b, a * opacity}; }
    Color mixed(Color other, float share) const;
    // 0xAARRGGBB, with every channel clamped.
    uint32_t packed() const;
    bool operator==(const Color&) const = default;
};
