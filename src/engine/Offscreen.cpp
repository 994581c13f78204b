/*
 * Runs the ordinary painter on a software renderer whose target is a surface in memory. One
 * painter serves all draws, because it compares each frame with the last to redraw only what
 * changed. The pixel readers go straight to the surface, so they see whatever the latest draw left
 * there.
 */
#include "engine/Offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/Painter.h"
#include "engine/Stage.h"

Offscreen::Offscreen(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      _renderer(_surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr),
      _painter(std::make_unique<Painter>(_renderer)) {
    if (!_renderer) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
}

Offscreen::~Offscreen() {
    // The painter's textures belong to the renderer, and the renderer draws into the surface, so
    // they are released in that order.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

bool Offscreen::draw(Stage& stage) {
    return stage.draw(*_painter);
}

void Offscreen::redrawAll() {
    _painter->redrawAll();
}

const std::vector<PixelRect>& Offscreen::redrawn() const {
    return _painter->redrawn();
}

std::vector<uint32_t> Offscreen::picture() const {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(_surface->w) * _surface->h);
    for (int y = 0; y < _surface->h; ++y) {
        // The pitch counts bytes, four to a pixel, and may exceed the row's width.
        const auto* row = static_cast<const uint32_t*>(_surface->pixels) + y * _surface->pitch / 4;
        pixels.insert(pixels.end(), row, row + _surface->w);
    }
    return pixels;
}

Color Offscreen::pixel(int x, int y) const {
    const uint32_t value = static_cast<const uint32_t*>(_surface->pixels)[y * _surface->pitch / 4 + x];
    return {(value >> 16 & 255) / 255.f, (value >> 8 & 255) / 255.f, (value & 255) / 255.f};
}

bool Offscreen::savePng(const std::string& file) const {
    return IMG_SavePNG(_surface, file.c_str()) == 0;
}
