// Reads a text with mark-up and sets it in lines.
//
// The tags: <color=#hex or name>, <size=N or N%>, <line-height=N or N%>, <mspace=N or Nem>, <b>, <link=id>, each with
// its closing tag; <sprite=N> for an inline icon; <br>. A value may stand in quotes. Whatever is not one of these
// shows as it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

struct Sprite;

struct TextStyle {
    float size = 32;
    bool bold = false;
    float lineSpacing = 1.3f;          // in ems
    std::vector<const Sprite*> icons;  // what <sprite=N> shows
};

class RichText {
public:
    struct Item {
        char32_t character = 0;
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
        bool bold = false;
        float size = 0;
        float glyphWidth = 0;
        float advance = 0;
        float lineHeight = 0;
        int link = -1;
        // Set by `arrange`: the middle of the item's left edge, from the top left of its line's block, y downwards.
        Vec2 place;
        int line = 0;
    };

    RichText() = default;
    RichText(std::string_view markup, const TextStyle& style);

    // Breaks the text into lines no wider than the limit and returns the size of the block.
    Vec2 arrange(float maxWidth);

    const std::vector<Item>& items() const { return _items; }
    const std::vector<float>& lineWidths() const { return _lineWidths; }
    const std::string& link(int index) const { return _links[index]; }
    // The characters alone, with a line feed for every forced break.
    std::string plain() const;

private:
    class Parser;

    size_t endOfLine(size_t first, float maxWidth) const;

    std::vector<Item> _items;
    std::vector<std::string> _links;
    std::vector<float> _lineWidths;
    float _lineSpacing = 1;
};
