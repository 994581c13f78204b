/*
 * Measures and draws text characters with FreeType, and leaves emoji to SDL2_ttf. The fonts are
 * opened on first use and kept in function statics, as are the caches of advances and glyphs. A
 * glyph that is not cached is rendered at its pixel size, copied out of FreeType's buffer and then
 * fattened step by step into its outline. All callers share these faces and caches without a lock,
 * so calls must not overlap.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/Files.h"
#include "util/Utf8.h"

namespace {

constexpr int kSimplifiedChineseFace = 2;
// Counts glyphs, not bytes. Going past it empties the whole cache, not just the oldest entries.
constexpr size_t kMaxCachedGlyphs = 12000;

std::string pathOf(const std::string& file) {
    for (const char* folder : {"opentype/noto", "truetype/noto", "noto-cjk", "noto"}) {
        const std::string path = std::string("/usr/share/fonts/") + folder + "/" + file;
        if (Files::exists(path)) return path;
    }
    throw std::runtime_error("the font " + file + " is not installed");
}

FT_Library library() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    return library;
}

FT_Face open(const std::string& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library(), pathOf(file).c_str(), kSimplifiedChineseFace, &face) != 0) {
        throw std::runtime_error("the font " + file + " cannot be read");
    }
    return face;
}

// The first call opens both weights, whichever is asked for, so both files must be installed.
FT_Face face(bool bold) {
    static const FT_Face regular = open("NotoSansCJK-Regular.ttc");
    static const FT_Face heavy = open("NotoSansCJK-Bold.ttc");
    return bold ? heavy : regular;
}

// An emoji can be a sequence that has to be shaped, which SDL2_ttf does.
TTF_Font* emojiFont() {
    // A null font stays in the static, so each later call throws again without a new try. If
    // pathOf throws instead, the static is not yet set and the next call starts over.
    static TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(pathOf("NotoColorEmoji.ttf").c_str(), 109) : nullptr;
    if (!font) throw std::runtime_error(std::string("the emoji font cannot be read: ") + TTF_GetError());
    return font;
}

Glyph render(char32_t character, int pixelSize, bool bold) {
    const FT_Face font = face(bold);
    // The size is state of the shared face, left by the last render, so it is set only when it
    // differs.
    if (font->size->metrics.y_ppem != pixelSize) FT_Set_Pixel_Sizes(font, 0, pixelSize);
    if (FT_Load_Char(font, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& drawn = font->glyph->bitmap;
    Glyph glyph{font->glyph->bitmap_left,
                font->glyph->bitmap_top,
                static_cast<int>(drawn.width),
                static_cast<int>(drawn.rows),
                {}};
    for (int y = 0; y < glyph.height; ++y) {
        // The next load overwrites FreeType's bitmap, so the rows are copied. They may be padded
        // to pitch, while coverage is packed at width bytes a row, as fattened expects.
        const uint8_t* row = drawn.buffer + y * drawn.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

// One pixel fatter all round: towards the four sides, and towards the corners too if asked.
Glyph fattened(const Glyph& thin, bool towardsCorners) {
    // A 10x12 glyph at left 2, top 9 becomes 12x14 at left 1, top 10, so the character stays in
    // place around the pen.
    Glyph fat{thin.left - 1, thin.top + 1, thin.width + 2, thin.height + 2, {}};
    fat.coverage.resize(static_cast<size_t>(fat.width) * fat.height);
    // The nine shifts are the cells of a 3x3 square: 4 is the glyph in place, and 0, 2, 6 and 8
    // are the corners. Keeping the larger coverage, not the sum, stops overlapping copies from
    // overflowing a byte.
    for (int shift = 0; shift < 9; ++shift) {
        const int dx = shift % 3, dy = shift / 3;
        if (dx != 1 && dy != 1 && !towardsCorners) continue;
        for (int y = 0; y < thin.height; ++y) {
            const uint8_t* from = thin.coverage.data() + y * thin.width;
            uint8_t* to = fat.coverage.data() + (y + dy) * fat.width + dx;
            for (int x = 0; x < thin.width; ++x) to[x] = std::max(to[x], from[x]);
        }
    }
    return fat;
}

// Taking the two kinds of step in turn grows a nearly round edge.
Glyph outlined(Glyph glyph, int outline) {
    for (int step = 0; step < outline; ++step) glyph = fattened(glyph, step % 2 == 1);
    return glyph;
}

}  // namespace

float Fonts::advance(char32_t character, bool bold) {
    if (character >= 0x4E00 && character <= 0x9FFF) return 1;
    static std::unordered_map<char32_t, float> known[2];
    const auto [entry, isNew] = known[bold].try_emplace(character);
    if (isNew) {
        const FT_Face font = face(bold);
        FT_Fixed units = 0;
        // Unscaled advances come in font units, so 500 in a face of 1000 units per em gives 0.5.
        FT_Get_Advance(font, FT_Get_Char_Index(font, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / font->units_per_EM;
    }
    return entry->second;
}

const Glyph& Fonts::glyph(char32_t character, int pixelSize, bool bold, int outline) {
    static std::unordered_map<uint64_t, Glyph> cache;
    // Clearing comes before the lookup, so it cannot destroy the entry about to be returned, only
    // ones handed out earlier.
    if (cache.size() > kMaxCachedGlyphs) cache.clear();
    // Bold takes bit 0, the outline bits 1 to 15, the size bits 16 to 31 and the character the
    // rest: bold with outline 2 ends in 5. A larger outline or size would run into its neighbour
    // and mix up glyphs.
    const uint64_t key = uint64_t(character) << 32 | uint64_t(pixelSize) << 16 | uint64_t(outline) << 1 | bold;
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) entry->second = outlined(render(character, pixelSize, bold), outline);
    return entry->second;
}

bool Fonts::isEmoji(char32_t character) {
    if (character < 0x2190 || (character >= 0x2E80 && character < 0x1F000)) return false;
    // Below 0x1F000 the text font goes first, so a symbol that both fonts have is drawn as text.
    return TTF_GlyphIsProvided32(emojiFont(), character) &&
           (character >= 0x1F000 || FT_Get_Char_Index(face(false), character) == 0);
}

bool Fonts::isEmoji(std::string_view name) {
    const std::u32string characters = Utf8::decode(name);
    // A name that ends in ASCII, such as "icon7", is turned down before the font is asked.
    return !characters.empty() && characters.back() > 0x7F && TTF_GlyphIsProvided32(emojiFont(), characters.front());
}

Bitmap Fonts::emoji(const std::string& sequence) {
    return Bitmap::take(TTF_RenderUTF8_Blended(emojiFont(), sequence.c_str(), {255, 255, 255, 255}));
}
