// The system's Chinese and emoji fonts: advances for laying text out, and cached glyph pictures for drawing it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Bitmap.h"

struct Glyph {
    int left = 0;  // from the pen to the picture's left edge, in pixels
    int top = 0;   // from the baseline up to the picture's top edge
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

namespace Fonts {

// In ems. It is the same at every size, so text breaks alike in every window.
float advance(char32_t character, bool bold);
// With an outline above 0, the character is that many pixels fatter all round. The reference lasts
// until the next call.
const Glyph& glyph(char32_t character, int pixelSize, bool bold, int outline);

// Whether a character inside a text is drawn from the emoji font.
bool isEmoji(char32_t character);
// Whether a sprite name is an emoji.
bool isEmoji(std::string_view name);
Bitmap emoji(const std::string& sequence);

}  // namespace Fonts
