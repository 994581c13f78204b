// zentavo-floor --size WxH: copies one picture of the whole window and shows it, 60 times a second, until it is
// stopped. Its share of a core is the floor for the game's own in the same window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "floor/CopyAndShow.h"

int main(int argc, char** argv) {
    int width = 540, height = 960;
    if (argc != 3 || std::string_view(argv[1]) != "--size" || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fputs("Usage: zentavo-floor --size WxH\n", stderr);
        return 2;
    }
    try {
        CopyAndShow floor = CopyAndShow::window(width, height);
        const auto frame = std::chrono::nanoseconds(1'000'000'000 / 60);
        auto deadline = std::chrono::steady_clock::now();
        for (bool running = true; running;) {
            for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
            floor.frame();
            deadline = std::max(deadline + frame, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(deadline);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    SDL_Quit();
}
