// The least that showing a frame of the game can cost in software: one picture the size of the window, copied whole
// and shown. It is the floor against which the game's own frames are measured.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

class CopyAndShow {
public:
    // Into a picture in memory, where showing costs nothing.
    static CopyAndShow offscreen(int width, int height);
    // Into a real window, through the same software renderer that the game takes without a graphics device.
    static CopyAndShow window(int width, int height);

    CopyAndShow(CopyAndShow&& other) noexcept;
    CopyAndShow& operator=(CopyAndShow&&) = delete;
    ~CopyAndShow();

    void frame();

private:
    CopyAndShow(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);

    SDL_Window* _window;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    SDL_Texture* _picture = nullptr;
};
