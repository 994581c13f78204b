// A picture in memory that a stage is drawn into, without a display. It must outlive the stage, whose nodes hold its
// textures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
class Painter;
class Stage;

class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();

    // As in a window: false when the picture stayed the same.
    bool draw(Stage& stage);
    // The next draw starts from nothing, as after a window lost its picture.
    void redrawAll();
    const std::vector<PixelRect>& redrawn() const;
    Color pixel(int x, int y) const;
    std::vector<uint32_t> picture() const;
    bool savePng(const std::string& file) const;

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<Painter> _painter;
};
