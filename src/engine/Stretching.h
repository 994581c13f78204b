// Stretches a copy once, the way SDL's software renderer stretches it on every draw, so that a picture drawn scaled
// frame after frame is afterwards only laid down. For a scaled copy SDL first stretches the source into a new picture
// of the target's size and then lays that picture down as it lays down any copy; the kept stretch skips the first step.
#pragma once

#include <memory>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

// Whether SDL stretches the whole of `from` of the texture into the whole of `to` when it draws the copy under `clip`
// on an output of `output` pixels. It does when the target lies inside the clip; and when the target reaches past the
// output's edge, since it then stretches into a picture of the whole target before clipping. Otherwise it rounds the
// clipped part of the source to whole pixels, which samples the picture differently.
bool stretchesWhole(SDL_Texture* texture, const PixelRect& from, const PixelRect& to, const PixelRect& clip,
                    const PixelRect& output);

// `from` of the texture stretched to `width` by `height`, as SDL stretches it, in a texture of the same format.
std::shared_ptr<SDL_Texture> stretched(SDL_Renderer* renderer, SDL_Texture* texture, const PixelRect& from, int width,
                                       int height);

// Lays a kept stretch down 1:1 at `to` with the tint and blending of the copy that it stands for.
void drawStretched(SDL_Renderer* renderer, SDL_Texture* stretch, uint32_t color, bool blends, const PixelRect& to);
