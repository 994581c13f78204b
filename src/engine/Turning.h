// Turns a picture the way SDL's software renderer turns a copy: the same box, the same sample points, the same
// fixed-point blending of four neighbours. SDL turns the whole box on every draw; these turn only the part that a clip
// lets through, and give exactly the pixels that SDL would put there.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

// The box on the screen that SDL covers when it turns a copy into `to` by `degrees` clockwise about the middle of
// `to`. None for a whole number of quarter turns, which SDL draws in another way.
std::optional<PixelRect> turnedBox(const PixelRect& to, double degrees);

// Whether these can draw the call: a see-through turned copy, by other than whole quarter turns.
bool canTurn(const DrawCall& call);

// Textures to turn into, kept from one frame to the next, so that a sprite that turns on every frame needs no new one.
class TurnedTextures {
public:
    // One at least this large, to be used from its top left: a spare if one fits, else a new one.
    std::shared_ptr<SDL_Texture> take(SDL_Renderer* renderer, int width, int height);
    // The texture may be taken again from the next frame on, when SDL has drawn everything that uses it.
    void giveBack(std::shared_ptr<SDL_Texture> texture);
    // Those given back become the spares; the spares not taken since the last frame are freed.
    void nextFrame();

private:
    struct Spare {
        std::shared_ptr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
    };
    std::vector<Spare> _spare;
    std::vector<std::shared_ptr<SDL_Texture>> _returned;
};

// `part` of the call's box (in screen pixels) as SDL fills it from `picture`, the pixels of the call's texture, turned
// straight into the top left of a texture from `textures`. Pixels that the picture does not reach are clear. The box
// does not depend on where the call is, only on its size and angle.
std::shared_ptr<SDL_Texture> turnedTexture(SDL_Renderer* renderer, const Bitmap& picture, const DrawCall& call,
                                           const PixelRect& part, TurnedTextures& textures);
// Lays a turned part at `part` with the call's tint, as SDL lays its own turned copy.
void drawTurned(SDL_Renderer* renderer, SDL_Texture* turned, const DrawCall& call, const PixelRect& part);

// Draws the call from `picture` as SDL would, but only inside `clip`, which must be the renderer's clip. False, having
// drawn nothing, for a call that it cannot draw so.
bool drawTurnedCall(SDL_Renderer* renderer, const Bitmap& picture, const DrawCall& call, const PixelRect& clip,
                    TurnedTextures& textures);
