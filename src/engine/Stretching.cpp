/*
 * Makes a scaled copy of part of a texture once, so that it can be drawn repeatedly without
 * scaling again. `stretchesWhole` tells whether a copy qualifies, `stretched` renders it into a
 * texture of its own, and `drawStretched` puts that on the screen. Tint and blending are applied
 * only in the last step, so one stretch serves any colour.
 */
#include "engine/Stretching.h"

#include <SDL.h>

namespace {

// SDL stretches no side longer than this.
constexpr int kLongestStretch = 65535;

}  // namespace

bool stretchesWhole(SDL_Texture* texture, const PixelRect& from, const PixelRect& to, const PixelRect& clip,
                    const PixelRect& output) {
    int width = 0, height = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
        SDL_GetTextureScaleMode(texture, &mode) != 0)
        return false;
    const bool scaled = from.w != to.w || from.h != to.h;
    const bool sizes = !from.empty() && !to.empty() && to.w <= kLongestStretch && to.h <= kLongestStretch;
    // A target cut by the clip is refused as long as it lies within the output: a 100 by 100
    // target with only its upper half in the clip does not qualify.
    return scaled && sizes && mode == SDL_ScaleModeLinear && PixelRect{0, 0, width, height}.contains(from) &&
           (clip.contains(to) || !output.contains(to));
}

std::shared_ptr<SDL_Texture> stretched(SDL_Renderer* renderer, SDL_Texture* texture, const PixelRect& from, int width,
                                       int height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return {};
    // The last holder destroys the texture, which has to happen before the renderer itself is
    // destroyed.
    std::shared_ptr<SDL_Texture> stretch(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height),
                                         SDL_DestroyTexture);
    if (!stretch) return {};
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, stretch.get()) != 0) return {};
    // Untinted and unblended, SDL stretches straight into the target with the same sampling that it uses for the
    // picture that it makes of a tinted or blended copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // These settings stay on the source texture, so whoever draws it next has to set its tint and
    // blending again.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect source{from.x, from.y, from.w, from.h};
    const int drawn = SDL_RenderCopy(renderer, texture, &source, nullptr);
    // Restored before the result is checked, so a failed copy does not leave later drawing aimed
    // at the stretch.
    SDL_SetRenderTarget(renderer, target);
    if (drawn != 0) return {};
    return stretch;
}

void drawStretched(SDL_Renderer* renderer, SDL_Texture* stretch, uint32_t color, bool blends, const PixelRect& to) {
    // The colour is packed as alpha, red, green, blue from the top byte: 0x80FF4000 gives alpha
    // 128, red 255, green 64 and blue 0.
    SDL_SetTextureColorMod(stretch, Uint8(color >> 16), Uint8(color >> 8), Uint8(color));
    SDL_SetTextureAlphaMod(stretch, Uint8(color >> 24));
    SDL_SetTextureBlendMode(stretch, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect target{to.x, to.y, to.w, to.h};
    SDL_RenderCopy(renderer, stretch, nullptr, &target);
}
