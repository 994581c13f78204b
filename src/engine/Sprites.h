// Pictures by resource name. A name is a path below the baked art folder, without its ending, or an emoji.
#pragma once

#include <string>
#include <string_view>

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

struct Sprite {
    std::string name;
    std::string file;  // empty for an emoji
    Vec2 size;         // in canvas units, one to a source pixel

    Bitmap pixelsAt(int width, int height) const;
    // The opacity at a point given as shares of the size, from the bottom left.
    float alphaAt(Vec2 share) const;

private:
    Bitmap decode() const;
    const Bitmap& kept() const;

    mutable Bitmap _source;
};

namespace Sprites {

// Null when there is no such picture. Sprites last as long as the process; their pixels are read when first drawn.
const Sprite* find(std::string_view name);

}  // namespace Sprites
