// The real window and the loop that runs a stage in it. It must outlive the stage, whose nodes hold its textures.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;
class Painter;
class Stage;

class Window {
public:
    static constexpr int kFramesPerSecond = 60;
    // Nobody watches a minimised game, so it takes fewer, longer frames, and draws none.
    static constexpr int kUnseenFramesPerSecond = 10;

    // Throws std::runtime_error when there is no display.
    Window(const std::string& title, const std::string& iconSprite);
    ~Window();

    // Runs frames until the player or a signal asks to quit; then quits the stage.
    void run(Stage& stage);

    // Tells the player why the game cannot run, where there is a display to say it on.
    static void showError(const std::string& title, const std::string& message);

private:
    void handle(const SDL_Event& event, Stage& stage);
    // Lays the stage out for the window's present size.
    void fitScreen(Stage& stage) const;
    Vec2 toCanvas(Vec2 shareOfWindow, const Stage& stage) const;
    Vec2 mouseToCanvas(int x, int y, const Stage& stage) const;
    void setIcon(const std::string& iconSprite);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Painter> _painter;
};
