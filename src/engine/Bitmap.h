// Pixels in memory, as 0xAARRGGBB with straight alpha, rows from the top; and the few operations that prepare a
// picture for drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    // Copies and frees the surface; null gives an empty bitmap.
    static Bitmap take(SDL_Surface* surface);
    // Decodes straight into the pixels, with no copy between; an unreadable file gives an empty bitmap.
    static Bitmap readPng(const std::string& file);

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool isOpaque() const;

    // Every new pixel is the mean of the area that it covers, so a picture stays smooth however far it shrinks.
    Bitmap resized(int newWidth, int newHeight) const;
    Bitmap blurred(int radius) const;
    void turnGrey();
    // Lays one pixel over the one at (x, y); a place outside is ignored.
    void blend(int x, int y, uint32_t color);
};
