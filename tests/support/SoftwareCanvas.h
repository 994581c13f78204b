// A software renderer drawing onto a square picture that already holds a busy pattern, for the copies under test to
// blend with, and the picture it holds afterwards, to hold against what SDL's own copies leave.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct SoftwareCanvas {
    int side;
    SDL_Surface* surface;
    SDL_Renderer* renderer;

    explicit SoftwareCanvas(int side, Uint32 format = SDL_PIXELFORMAT_RGB888)
        : side(side),
          surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        repaint();
    }
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void repaint() {
        SDL_RenderFlush(renderer);
        auto* pixels = static_cast<uint32_t*>(surface->pixels);
        for (int i = 0; i < side * side; ++i) pixels[i] = 0xFF000000 | (i * 2654435761u >> 8);
    }
    std::vector<uint32_t> picture() {
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
        return {pixels, pixels + side * side};
    }
};
