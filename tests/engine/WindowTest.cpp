// The window's loop on SDL's driver that shows nothing. A desktop resizes the window while the game takes its events,
// and the frame that follows is the first that the player sees at the new size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Layouts.h"
#include "engine/Stage.h"
#include "engine/Window.h"

namespace {

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~WindowTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // The colour of a pixel of what the window last showed.
    static uint32_t shown(SDL_Window* window, int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], surface->format, &r, &g, &b);
        return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
    }

    // In the first poll of the loop, resizes the window and asks the loop to end after that frame. This driver takes a
    // new size at once; a desktop's comes in while the loop polls, where SDL marks the end of each poll.
    static int resizeInFirstPoll(void* userdata, SDL_Event* event) {
        auto& test = *static_cast<WindowTest*>(userdata);
        if (event->type != SDL_POLLSENTINEL || test._resized) return 0;
        test._resized = true;
        SDL_SetWindowSize(test._window, test._size.x, test._size.y);
        test._stage->requestQuit();
        return 0;
    }

    void resizeInFirstPollTo(SDL_Window* window, Stage& stage, SDL_Point size) {
        _window = window;
        _stage = &stage;
        _size = size;
        SDL_AddEventWatch(resizeInFirstPoll, this);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        _resized = false;
    }

    SDL_Window* _window = nullptr;
    Stage* _stage = nullptr;
    SDL_Point _size{};
    bool _resized = false;
};

TEST_F(WindowTest, TheFrameAfterAResizeIsLaidOutForTheNewSize) {
    constexpr uint32_t kSky = 0x262A55, kGround = 0xF7BE35;
    for (const SDL_Point size : {SDL_Point{720, 1280}, SDL_Point{270, 480}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Window window("Zentavo", "");
        Stage stage;
        Layouts::load({{"test.xml", R"(<layout><node name="Scene" inset="0">
                                       <image inset="0" color="#262A55"/>
                                       <image left="0" right="0" bottom="0" h="300" color="#F7BE35"/>
                                       </node></layout>)"}});
        stage.loadScene("Scene");
        SDL_Window* shownWindow = nullptr;
        for (Uint32 id = 1; id < 100 && !shownWindow; ++id) shownWindow = SDL_GetWindowFromID(id);
        ASSERT_TRUE(shownWindow);
        resizeInFirstPollTo(shownWindow, stage, size);
        window.run(stage);
        SDL_DelEventWatch(resizeInFirstPoll, this);
        ASSERT_TRUE(_resized);
        int width = 0, height = 0;
        SDL_GetWindowSize(shownWindow, &width, &height);
        ASSERT_EQ(width, size.x);
        EXPECT_EQ(shown(shownWindow, width / 2, 2), kSky);
        EXPECT_EQ(shown(shownWindow, width - 1, 2), kSky);
        EXPECT_EQ(shown(shownWindow, 0, height - 1), kGround);
        EXPECT_EQ(shown(shownWindow, width - 1, height - 1), kGround);
        EXPECT_EQ(shown(shownWindow, width / 2, height * 3 / 4), kSky);
    }
}

}  // namespace
