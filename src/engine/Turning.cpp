#include "engine/Turning.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Textures to turn into are made in whole steps of this many pixels, so that one can be taken again by a sprite whose
// turned box grows by a pixel or two as it turns.
constexpr int kRoom = 32;

// SDL's turning works in fixed point with 16 bits after the point.
constexpr double kOne = 65536.0;
constexpr int kHalf = 1 << 15;

// SDL turns about the middle of the target, which it keeps as single-precision floats.
struct Middle {
    double x, y;
};

Middle middleOf(const PixelRect& to) {
    return {static_cast<float>(to.w) / 2.0f, static_cast<float>(to.h) / 2.0f};
}

bool isQuarterTurns(double degrees) {
    const int quarters = static_cast<int>(degrees / 90);
    return quarters == degrees / 90;
}

#if defined(__SSE2__)

// SDL's step between two bytes, in eight 16-bit lanes at once: `from + ((to - from) * fraction >> 16)`, whose shift
// rounds towards minus infinity. The product is taken of the difference's size, whose rounding is then turned round
// for a negative difference.
inline __m128i stepped(__m128i from, __m128i to, __m128i fraction) {
    const __m128i difference = _mm_sub_epi16(to, from);
    const __m128i negative = _mm_srai_epi16(difference, 15);
    const __m128i size = _mm_sub_epi16(_mm_xor_si128(difference, negative), negative);
    const __m128i high = _mm_mulhi_epu16(size, fraction);
    const __m128i exact = _mm_cmpeq_epi16(_mm_mullo_epi16(size, fraction), _mm_setzero_si128());
    return _mm_add_epi16(from, _mm_sub_epi16(_mm_xor_si128(high, negative), _mm_and_si128(exact, negative)));
}

// The four bytes of each pixel, each blended between four neighbours as SDL blends them: along the top and the bottom
// row by the sample's fraction across, then between the two by its fraction down.
inline uint32_t blended(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const auto lanes = [&](uint32_t top, uint32_t bottom) {
        return _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(top)), _mm_cvtsi32_si128(static_cast<int>(bottom))),
            zero);
    };
    const __m128i rows = stepped(lanes(c00, c10), lanes(c01, c11), _mm_set1_epi16(static_cast<short>(ex)));
    const __m128i down = stepped(rows, _mm_unpackhi_epi64(rows, rows), _mm_set1_epi16(static_cast<short>(ey)));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero)));
}

#else

// The same steps, one byte at a time.
inline uint32_t blended(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(c00 >> shift & 0xFF), b = static_cast<int>(c01 >> shift & 0xFF);
        const int c = static_cast<int>(c10 >> shift & 0xFF), d = static_cast<int>(c11 >> shift & 0xFF);
        const int top = (((b - a) * ex) >> 16) + a;
        const int bottom = (((d - c) * ex) >> 16) + c;
        out |= static_cast<uint32_t>((((bottom - top) * ey) >> 16) + top) << shift;
    }
    return out;
}

#endif

// Each pixel of the box is sampled at its centre, turned back onto the picture; the four pixels around that point are
// blended by its fraction, row by row as SDL steps through them.
// Every pixel of the part is written, in rows `pitch` pixels apart; those that the picture does not reach are clear.
void turnUpright(const Bitmap& upright, const PixelRect& to, double degrees, bool upsideDown, const PixelRect& part,
                 uint32_t* rows, int pitch) {
    const std::optional<PixelRect> box = turnedBox(to, degrees);
    if (!box || part.empty()) return;
    // Every sample needs a neighbour to the right and one below, so a picture one pixel thin gives nothing.
    if (upright.width < 2 || upright.height < 2) {
        for (int row = 0; row < part.h; ++row) std::fill_n(rows + static_cast<size_t>(row) * pitch, part.w, 0u);
        return;
    }
    const double radians = degrees * (M_PI / 180.0);
    const int stepX = static_cast<int>(std::cos(radians) * kOne);
    const int stepY = static_cast<int>(-std::sin(radians) * kOne);
    const Middle middle = middleOf(to);
    const int middleX = static_cast<int>(middle.x * kOne), middleY = static_cast<int>(middle.y * kOne);
    const int boxX = box->x - to.x, boxY = box->y - to.y;
    const int skipped = part.x - box->x;
    const uint32_t* pixels = upright.pixels.data();
    const int width = upright.width, lastRow = upright.height - 1;
    // Unsigned, so that one comparison also turns away what lies before the first column or row.
    const unsigned lastColumn = static_cast<unsigned>(width - 1), lastRowIndex = static_cast<unsigned>(lastRow);
    for (int row = 0; row < part.h; ++row) {
        const double fromX = boxX + 0.5 - middle.x;
        const double fromY = boxY + (part.y - box->y + row) + 0.5 - middle.y;
        int sampleX = static_cast<int>((stepX * fromX - stepY * fromY) + middleX - kHalf) + skipped * stepX;
        int sampleY = static_cast<int>((stepY * fromX + stepX * fromY) + middleY - kHalf) + skipped * stepY;
        uint32_t* out = rows + static_cast<size_t>(row) * pitch;
        for (int column = 0; column < part.w; ++column, sampleX += stepX, sampleY += stepY) {
            const int x = sampleX >> 16;
            const int y = upsideDown ? lastRow - (sampleY >> 16) : sampleY >> 16;
            if (static_cast<unsigned>(x) >= lastColumn || static_cast<unsigned>(y) >= lastRowIndex) {
                out[column] = 0;
                continue;
            }
            const uint32_t* near = pixels + static_cast<size_t>(y) * width + x;
            uint32_t c00 = near[0], c01 = near[1], c10 = near[width], c11 = near[width + 1];
            // Four equal neighbours blend to themselves, which is most of a picture: its clear surround and its flat
            // colours.
            if (c00 == c01 && c00 == c10 && c00 == c11) {
                out[column] = c00;
                continue;
            }
            if (upsideDown) std::swap(c00, c10), std::swap(c01, c11);
            out[column] = blended(c00, c01, c10, c11, sampleX & 0xFFFF, sampleY & 0xFFFF);
        }
    }
}

// `from` of the picture scaled to the size of the target, smoothly, as SDL scales a copy before it turns it.
Bitmap scaledForTurning(const Bitmap& picture, const PixelRect& from, int width, int height) {
    Bitmap scaled(width, height);
    const auto surfaceOf = [](const Bitmap& bitmap) {
        return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
    };
    SDL_Surface* source = surfaceOf(picture);
    SDL_Surface* target = surfaceOf(scaled);
    if (source && target) {
        const SDL_Rect cut{from.x, from.y, from.w, from.h};
        SDL_Rect whole{0, 0, width, height};
        if (from.w == width && from.h == height) {
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(source, &cut, target, &whole);
        } else {
            SDL_SoftStretchLinear(source, &cut, target, &whole);
        }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
    return scaled;
}

}  // namespace

std::optional<PixelRect> turnedBox(const PixelRect& to, double degrees) {
    if (isQuarterTurns(degrees)) return std::nullopt;
    const double radians = degrees * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    const Middle middle = middleOf(to);
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const double x : {0.5, to.w - 0.5}) {
        for (const double y : {0.5, to.h - 0.5}) {
            const double turnedX = cosine * (x - middle.x) - sine * (y - middle.y) + middle.x;
            const double turnedY = sine * (x - middle.x) + cosine * (y - middle.y) + middle.y;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
    }
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return PixelRect{to.x + x, to.y + y, static_cast<int>(std::ceil(right)) - x,
                     static_cast<int>(std::ceil(bottom)) - y};
}

bool canTurn(const DrawCall& call) {
    return call.kind == DrawCall::Kind::Turned && call.blends && turnedBox(call.to, call.angle);
}

std::shared_ptr<SDL_Texture> TurnedTextures::take(SDL_Renderer* renderer, int width, int height) {
    // The smallest spare that fits, so that a large one is left for a large sprite.
    auto best = _spare.end();
    for (auto spare = _spare.begin(); spare != _spare.end(); ++spare) {
        if (spare->width < width || spare->height < height) continue;
        if (best == _spare.end() || spare->width * spare->height < best->width * best->height) best = spare;
    }
    if (best != _spare.end()) {
        std::shared_ptr<SDL_Texture> texture = std::move(best->texture);
        _spare.erase(best);
        return texture;
    }
    const auto roomy = [](int side) { return (side + kRoom - 1) / kRoom * kRoom; };
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, roomy(width), roomy(height));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, SDL_DestroyTexture};
}

void TurnedTextures::giveBack(std::shared_ptr<SDL_Texture> texture) {
    if (texture) _returned.push_back(std::move(texture));
}

void TurnedTextures::nextFrame() {
    _spare.clear();
    for (std::shared_ptr<SDL_Texture>& texture : _returned) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        _spare.push_back({std::move(texture), width, height});
    }
    _returned.clear();
}

std::shared_ptr<SDL_Texture> turnedTexture(SDL_Renderer* renderer, const Bitmap& picture, const DrawCall& call,
                                           const PixelRect& part, TurnedTextures& textures) {
    std::shared_ptr<SDL_Texture> texture = textures.take(renderer, part.w, part.h);
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect rect{0, 0, part.w, part.h};
    if (!texture || SDL_LockTexture(texture.get(), &rect, &pixels, &pitch) != 0) return {};
    auto* rows = static_cast<uint32_t*>(pixels);
    const PixelRect whole{0, 0, picture.width, picture.height};
    const PixelRect from = call.from.intersection(whole);
    if (from == whole && from.w == call.to.w && from.h == call.to.h) {
        turnUpright(picture, call.to, call.angle, call.flipped, part, rows, pitch / 4);
    } else {
        turnUpright(scaledForTurning(picture, from, call.to.w, call.to.h), call.to, call.angle, call.flipped, part,
                    rows, pitch / 4);
    }
    SDL_UnlockTexture(texture.get());
    return texture;
}

void drawTurned(SDL_Renderer* renderer, SDL_Texture* turned, const DrawCall& call, const PixelRect& part) {
    SDL_SetTextureColorMod(turned, Uint8(call.color >> 16), Uint8(call.color >> 8), Uint8(call.color));
    SDL_SetTextureAlphaMod(turned, Uint8(call.color >> 24));
    const SDL_Rect from{0, 0, part.w, part.h};
    const SDL_Rect to{part.x, part.y, part.w, part.h};
    SDL_RenderCopy(renderer, turned, &from, &to);
}

bool drawTurnedCall(SDL_Renderer* renderer, const Bitmap& picture, const DrawCall& call, const PixelRect& clip,
                    TurnedTextures& textures) {
    if (!canTurn(call)) return false;
    const PixelRect part = turnedBox(call.to, call.angle)->intersection(clip);
    if (part.empty()) return true;
    std::shared_ptr<SDL_Texture> turned = turnedTexture(renderer, picture, call, part, textures);
    if (!turned) return false;
    drawTurned(renderer, turned.get(), call, part);
    textures.giveBack(std::move(turned));
    return true;
}
