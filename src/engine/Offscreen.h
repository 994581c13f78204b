// A picture in memory that a stage is drawn into, without a display. It must outlive the stage, whose nodes hold its
// textures.
#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
class Painter;
class Stage;

class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();

    void draw(Stage& stage);
    Color pixel(int x, int y) const;
    bool savePng(const std::string& file) const;

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<Painter> _painter;
};
