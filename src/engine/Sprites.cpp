/*
 * Finds pictures by name and reads their pixels on demand. `Sprites::find` needs only the size
 * from a PNG's header, and an empty `file` later sends `decode` to the emoji font. Drawing reads
 * the pixels afresh for each call of `pixelsAt`, while `alphaAt` keeps a full-size copy for
 * repeated queries.
 */
#include "engine/Sprites.h"

#include <fstream>
#include <map>
#include <optional>

#include "engine/Fonts.h"
#include "platform/Paths.h"

namespace {

constexpr Vec2 kEmojiSize{136, 128};
constexpr float kHalfServesUpTo = 0.58f;

// A PNG states its size in bytes 16 to 23.
std::optional<Vec2> sizeOfPng(const std::string& file) {
    unsigned char header[24];
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P') return std::nullopt;
    // Takes the low two of each number's four big-endian bytes, which is enough for sides up to
    // 65535.
    return Vec2{static_cast<float>(header[18] << 8 | header[19]), static_cast<float>(header[22] << 8 | header[23])};
}

std::optional<Sprite> lookUp(std::string_view name) {
    Sprite sprite;
    sprite.name = name;
    if (Fonts::isEmoji(name)) {
        sprite.size = kEmojiSize;
        return sprite;
    }
    sprite.file = Paths::assetsDir() + "/art/" + sprite.name + ".png";
    const auto size = sizeOfPng(sprite.file);
    if (!size || size->x < 1 || size->y < 1) return std::nullopt;
    sprite.size = *size;
    return sprite;
}

}  // namespace

Bitmap Sprite::decode() const {
    return file.empty() ? Fonts::emoji(name) : Bitmap::readPng(file);
}

const Bitmap& Sprite::kept() const {
    if (_source.pixels.empty()) _source = decode();
    return _source;
}

// The build bakes a large picture at half its size as well, which is four times quicker to read.
Bitmap Sprite::pixelsAt(int width, int height) const {
    Bitmap source;
    // A picture 200 wide uses its half for widths up to 116, so the half is enlarged by about 1.16
    // at most. If the half yields no pixels, the full picture is decoded.
    if (!file.empty() && width <= size.x * kHalfServesUpTo && height <= size.y * kHalfServesUpTo) {
        source = Bitmap::readPng(file + ".half");
    }
    if (source.pixels.empty()) source = decode();
    if (source.width == width && source.height == height) return source;
    return source.resized(width, height);
}

float Sprite::alphaAt(Vec2 share) const {
    const Bitmap& source = kept();
    const int x = static_cast<int>(share.x * source.width);
    // Shares count from the bottom, bitmap rows from the top.
    const int y = static_cast<int>((1 - share.y) * source.height);
    if (x < 0 || y < 0 || x >= source.width || y >= source.height) return 0;
    return (source.at(x, y) >> 24) / 255.f;
}

const Sprite* Sprites::find(std::string_view name) {
    static std::map<std::string, std::optional<Sprite>, std::less<>> known;
    if (name.empty()) return nullptr;
    auto found = known.find(name);
    // A failed look-up is stored too, so its file is not tried again. Map entries stay put when
    // others are added, which keeps the returned pointers valid.
    if (found == known.end()) found = known.emplace(name, lookUp(name)).first;
    return found->second ? &*found->second : nullptr;
}
