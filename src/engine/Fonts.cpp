#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "util/Utf8.h"

namespace {

constexpr int kMeasuringSize = 200;
constexpr int kSimplifiedChineseFace = 2;
constexpr size_t kMaxCachedGlyphs = 12000;

TTF_Font* open(const std::string& file, int face) {
    if (!TTF_WasInit()) TTF_Init();
    for (const char* folder : {"opentype/noto", "truetype/noto", "noto-cjk", "noto"}) {
        const std::string path = std::string("/usr/share/fonts/") + folder + "/" + file;
        if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), kMeasuringSize, face)) return font;
    }
    throw std::runtime_error("the font " + file + " is not installed");
}

// One open face that is set to whatever size is needed; a face for each size would cost megabytes.
class Face {
public:
    explicit Face(const std::string& file) : _font(open(file, kSimplifiedChineseFace)) {
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    TTF_Font* at(int size, int outline) {
        if (size != _size) TTF_SetFontSize(_font, _size = size);
        if (outline != _outline) TTF_SetFontOutline(_font, _outline = outline);
        return _font;
    }

private:
    TTF_Font* _font;
    int _size = kMeasuringSize;
    int _outline = 0;
};

Face& face(bool bold) {
    static Face regular("NotoSansCJK-Regular.ttc");
    static Face heavy("NotoSansCJK-Bold.ttc");
    return bold ? heavy : regular;
}

TTF_Font* emojiFont() {
    static TTF_Font* font = open("NotoColorEmoji.ttf", 0);
    return font;
}

// Keeps only the box that holds ink.
Glyph trimmed(const Bitmap& picture, int penX, int baselineY) {
    int left = picture.width, right = 0, top = picture.height, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};
    Glyph glyph{left - penX, baselineY - top, right - left, bottom - top, {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.coverage.push_back(picture.at(x, y) >> 24);
    }
    return glyph;
}

Glyph render(char32_t character, int pixelSize, bool bold, int outline) {
    TTF_Font* font = face(bold).at(pixelSize, outline);
    int minX = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, nullptr, nullptr);
    const Bitmap picture = Bitmap::take(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return trimmed(picture, outline - std::min(minX, 0), TTF_FontAscent(font) - outline);
}

}  // namespace

float Fonts::advance(char32_t character, bool bold) {
    if (character >= 0x4E00 && character <= 0x9FFF) return 1;
    static std::unordered_map<char32_t, float> known[2];
    const auto [entry, isNew] = known[bold].try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face(bold).at(kMeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& Fonts::glyph(char32_t character, int pixelSize, bool bold, int outline) {
    static std::unordered_map<uint64_t, Glyph> cache;
    if (cache.size() > kMaxCachedGlyphs) cache.clear();
    const uint64_t key = uint64_t(character) << 32 | uint64_t(pixelSize) << 16 | uint64_t(outline) << 1 | bold;
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) entry->second = render(character, pixelSize, bold, outline);
    return entry->second;
}

bool Fonts::isEmoji(char32_t character) {
    if (character < 0x2190 || (character >= 0x2E80 && character < 0x1F000)) return false;
    return TTF_GlyphIsProvided32(emojiFont(), character) &&
           (character >= 0x1F000 || !TTF_GlyphIsProvided32(face(false).at(kMeasuringSize, 0), character));
}

bool Fonts::isEmoji(std::string_view name) {
    const std::u32string characters = Utf8::decode(name);
    return !characters.empty() && characters.back() > 0x7F && TTF_GlyphIsProvided32(emojiFont(), characters.front());
}

Bitmap Fonts::emoji(const std::string& sequence) {
    return Bitmap::take(TTF_RenderUTF8_Blended(emojiFont(), sequence.c_str(), {255, 255, 255, 255}));
}
