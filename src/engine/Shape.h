// A rounded rectangle with the trimmings of the game's look. It is drawn by the engine, so it is sharp at any size.
#pragma once

#include <optional>

#include "engine/Bitmap.h"
#include "engine/Color.h"

struct Shape {
    float radius = 0;
    float border = 0;
    float lip = 0;    // the darker band along the bottom that makes a button look raised
    float gloss = 0;  // the opacity of the highlight across the top
    Color borderColor;
    std::optional<Color> lipColor;  // by default a deeper shade of the colour
    std::optional<Color> gradient;  // the colour at the bottom

    bool isPlain() const { return radius <= 0 && border <= 0 && lip <= 0 && !variesWithHeight(); }
    bool variesWithHeight() const { return gloss > 0 || gradient; }
    // The same shape with its lengths in whole pixels, for a rectangle whose shorter side is given.
    Shape inPixels(float pixelsPerUnit, int shorterSide) const;
    Bitmap paint(int width, int height, Color color) const;
};
