/*
 * Prepares a software renderer over a memory surface or a window, uploads one patterned texture,
 * and copies it to the target on each frame. The two factories make the target and the renderer,
 * and the shared constructor checks the renderer and makes the texture. The object owns all its
 * SDL handles.
 */
#include "floor/CopyAndShow.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Call it straight after the SDL call it judges, since SDL_GetError holds only the latest message.
void check(bool made, const char* what) {
    if (!made) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A picture that is not one colour, so that nothing on the way can take a short cut.
std::vector<uint32_t> stripes(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Multiplication binds before ^, so x = 2, y = 1 gives 14 ^ 3 = 13; the mask clears the
        // byte that RGB888 leaves unused.
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = uint32_t(x * 7 ^ y * 3) & 0xFFFFFF;
    }
    return pixels;
}

}  // namespace

CopyAndShow CopyAndShow::offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    check(surface, "cannot make a picture");
    return {nullptr, surface, SDL_CreateSoftwareRenderer(surface), width, height};
}

CopyAndShow CopyAndShow::window(int width, int height) {
    check(SDL_Init(SDL_INIT_VIDEO) == 0, "no display");
    // SDL reads both hints when it creates the renderer or the window surface, so they must be set
    // before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("copy and show", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    check(window, "cannot open a window");
    return {window, nullptr, SDL_CreateRenderer(window, -1, 0), width, height};
}

CopyAndShow::CopyAndShow(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : _window(window), _surface(surface), _renderer(renderer) {
    check(renderer, "cannot draw");
    _picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
    check(_picture, "cannot make a texture");
    // The pitch is in bytes, four per pixel; SDL copies the pixels, so the temporary vector may
    // die here.
    SDL_UpdateTexture(_picture, nullptr, stripes(width, height).data(), width * 4);
    SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
}

// Nulls the source's handles, so that its destructor frees nothing.
CopyAndShow::CopyAndShow(CopyAndShow&& other) noexcept
    : _window(std::exchange(other._window, nullptr)),
      _surface(std::exchange(other._surface, nullptr)),
      _renderer(std::exchange(other._renderer, nullptr)),
      _picture(std::exchange(other._picture, nullptr)) {}

// Texture before renderer, and renderer before the surface or window it draws on.
CopyAndShow::~CopyAndShow() {
    if (_picture) SDL_DestroyTexture(_picture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

void CopyAndShow::frame() {
    SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}
