/*
 * Brings SDL surfaces and PNG files into one pixel layout, then scales, blurs, greys and blends
 * them. Scaling and blurring are the same weighted average, taken first down the columns and then
 * along the rows, and differ in how far each target pixel reaches. Averages and blends use colours
 * multiplied by alpha, so the hidden colour of a clear pixel does not bleed into its neighbours.
 */
#include "engine/Bitmap.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// One pixel as blue, green, red and alpha, with the colours multiplied by alpha so that they can be averaged.
using Sample = float __attribute__((vector_size(16)));

// The fourth channel starts as 1, so one multiplication gives the weighted colours and alpha
// itself: 0x80FF0000 becomes red 255 * 128 = 32640 and alpha 128.
Sample toSample(uint32_t pixel) {
    using Channels = int __attribute__((vector_size(16)));
    const Channels channels{int(pixel & 255), int(pixel >> 8 & 255), int(pixel >> 16 & 255), 1};
    return __builtin_convertvector(channels, Sample) * static_cast<float>(pixel >> 24);
}

// Divides the alpha out again and rounds. An alpha that would round to 0 gives a clear pixel at
// once, which also keeps the division away from zero.
uint32_t toPixel(Sample sample) {
    if (sample[3] < 0.5f) return 0;
    const Sample color = sample * (1 / sample[3]) + 0.5f;
    const auto byte = [](float channel) { return std::min(static_cast<uint32_t>(channel), 255u); };
    return byte(sample[3] + 0.5f) << 24 | byte(color[2]) << 16 | byte(color[1]) << 8 | byte(color[0]);
}

// The source pixels that one target pixel averages along an axis.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Shrinking 4 pixels to 2 has ratio 2 and reach 1, so target 0 takes half of sources 0 and 1 each.
// Enlarging 2 to 4 keeps a reach of 0.5: target 1 covers 0.25 to 1.25 and takes 0.75 of source 0
// and 0.25 of source 1.
std::vector<Span> spansFor(int from, int to, float widening) {
    std::vector<Span> spans(to);
    const float ratio = static_cast<float>(from) / to;
    const float reach = std::max(ratio, 1.f) / 2 + widening;
    for (int i = 0; i < to; ++i) {
        const float low = std::max(0.f, (i + 0.5f) * ratio - reach);
        const float high = std::min<float>(from, (i + 0.5f) * ratio + reach);
        spans[i].first = static_cast<int>(low);
        for (int source = spans[i].first; source < high; ++source) {
            // Dividing by the clipped length keeps the sum of the weights at 1 near the borders,
            // so edges do not darken.
            spans[i].weights.push_back((std::min<float>(source + 1, high) - std::max<float>(source, low)) /
                                       (high - low));
        }
    }
    return spans;
}

Bitmap averaged(const Bitmap& source, int width, int height, float widening) {
    Bitmap result(width, height);
    if (source.pixels.empty()) return result;
    const std::vector<Span> columns = spansFor(source.width, width, widening);
    const std::vector<Span> rows = spansFor(source.height, height, widening);
    std::vector<Sample> line(source.width);
    for (int y = 0; y < height; ++y) {
        // The line gathers one target row at source width, so sums of the previous row must go
        // first.
        std::ranges::fill(line, Sample{});
        int row = rows[y].first;
        for (const float weight : rows[y].weights) {
            for (int x = 0; x < source.width; ++x) line[x] += toSample(source.at(x, row)) * weight;
            ++row;
        }
        for (int x = 0; x < width; ++x) {
            Sample sum{};
            int column = columns[x].first;
            for (const float weight : columns[x].weights) sum += line[column++] * weight;
            result.at(x, y) = toPixel(sum);
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::take(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed even when the conversion failed; an unconverted surface is freed once, after the copy.
    if (converted != surface) SDL_FreeSurface(surface);
    if (!converted) return {};
    Bitmap bitmap(converted->w, converted->h);
    // Copied row by row because the pitch may be larger than width * 4.
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        SDL_memcpy(&bitmap.at(0, y), static_cast<char*>(converted->pixels) + y * converted->pitch, bitmap.width * 4);
    }
    SDL_FreeSurface(converted);
    return bitmap;
}

Bitmap Bitmap::readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    // Either byte order reads as 0xAARRGGBB in a native uint32_t.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    return averaged(*this, newWidth, newHeight, 0);
}

Bitmap Bitmap::blurred(int radius) const {
    return averaged(*this, width, height, static_cast<float>(radius));
}

void Bitmap::turnGrey() {
    for (uint32_t& pixel : pixels) {
        // The weights add up to 256, so the shift by 8 keeps white at 255; pure red gives 255 * 77
        // >> 8 = 76.
        const uint32_t luma = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 151 + (pixel & 255) * 28) >> 8;
        pixel = (pixel & 0xFF000000) | luma * 0x010101;
    }
}

void Bitmap::blend(int x, int y, uint32_t color) {
    if (x < 0 || y < 0 || x >= width || y >= height || color >> 24 == 0) return;
    uint32_t& below = at(x, y);
    if (color >> 24 == 255 || below >> 24 == 0) {
        below = color;
    } else {
        // An alpha of 128 over an opaque pixel keeps 127/255 of what is below, so the alpha comes
        // to 128 + 127 = 255.
        below = toPixel(toSample(color) + toSample(below) * (1 - (color >> 24) / 255.f));
    }
}
