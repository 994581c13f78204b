/*
 * Opens the game's window with SDL and drives the game from it. Each round of the loop passes the
 * waiting events to the stage, fits the stage to the output, advances it by the time that really
 * passed, draws it if the window can be seen, and sleeps until the next frame is due. Mouse and
 * touch positions are both reduced to a share of the window before they become canvas points.
 * Start-up order matters: the video driver must be running before the renderer is chosen, and the
 * renderer must exist before the painter.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/Audio.h"
#include "engine/Painter.h"
#include "engine/Sprites.h"
#include "engine/Stage.h"
#include "platform/Files.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / Window::kFramesPerSecond};
constexpr std::chrono::nanoseconds kUnseenFrame{1'000'000'000 / Window::kUnseenFramesPerSecond};
constexpr float kShareOfDisplay = 0.9f;
// Real fingers are masked to non-negative numbers in handle, so the mouse cannot be mistaken for
// one.
constexpr int kMouseFinger = -1;
constexpr int kIconSide = 128;

// The height of an upright 9:16 window that fills at most nine tenths of the usable display. For
// 1920 by 1080 that is 972, cut to 960 so that the width, 540, is whole too. The preset size
// stands if SDL cannot tell the bounds.
int heightForDisplay() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fitting = std::min<float>(usable.h, usable.w * 16.f / 9) * kShareOfDisplay;
    return std::max(320, static_cast<int>(fitting) / 16 * 16);
}

// Closing the terminal that started the game must save it too, unless the player has asked to ignore that.
void quitOnHangUp() {
    // signal returns the earlier handler; if that was "ignore", as under nohup, it is put back.
    // Otherwise a hang-up is passed on as SIGTERM and ends in the normal quit path.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run on unseen.
void startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint or environment was asked for, so even an invisible one is then
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("no display: start the game from a desktop session");
    }
}

// Without a graphics device OpenGL is emulated, at several times the cost of SDL's own software drawing. The
// environment's SDL_RENDER_DRIVER still has the last word.
void avoidEmulatedGraphics() {
    if (Files::exists("/dev/dri") || Files::exists("/dev/nvidiactl") || Files::exists("/dev/dxg")) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Otherwise SDL may still show the software renderer's finished frames through an accelerated
    // one, which here would be emulated. The driver's name is known only once video has started.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// After these the window shows what it is given next in full, which may then be the same frame as before.
bool losesPicture(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
           windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

// SDL turns SIGINT and SIGTERM into its quit event.
Window::Window(const std::string& title, const std::string& iconSprite) {
    // Without these two, SDL would also report a touch as a mouse event and the reverse, and one
    // tap would press twice under different finger numbers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns batching off by default when a render driver is named, as avoidEmulatedGraphics
    // may do.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    startVideo();
    quitOnHangUp();
    avoidEmulatedGraphics();
    const int height = heightForDisplay();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // No vertical sync is requested; the sleep in run sets the pace.
    if (_window) _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window, 180, 320);
    SDL_DisableScreenSaver();
    // SDL starts with text input on where there is no screen keyboard, which would feed key
    // presses to input methods.
    SDL_StopTextInput();
    setIcon(iconSprite);
    _painter = std::make_unique<Painter>(_renderer);
    Audio::open();
}

Window::~Window() {
    Audio::close();
    // The painter works on the renderer, so it has to go first.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::setIcon(const std::string& iconSprite) {
    const Sprite* sprite = Sprites::find(iconSprite);
    if (!sprite) return;
    Bitmap icon = sprite->pixelsAt(kIconSide, kIconSide);
    // The surface only borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its
    // own copy of the icon, and the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kIconSide, kIconSide, 32,
                                                              kIconSide * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::showError(const std::string& title, const std::string& message) {
    // No parent window is passed, so an error can be shown even when none could be opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::run(Stage& stage) {
    auto previous = SteadyClock::now();
    auto deadline = previous;
    while (!stage.quitRequested()) {
        // The window takes a new size while it takes its events, so the frame's size is read after them.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, stage);
        fitScreen(stage);

        const auto now = SteadyClock::now();
        stage.step(std::chrono::duration<float>(now - previous).count());
        previous = now;

        const bool seen = !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        // When the stage draws nothing new, nothing is presented and the last frame stays up.
        if (seen && stage.draw(*_painter)) SDL_RenderPresent(_renderer);
        // A late frame moves the deadline to now instead of leaving a debt. If frames were 16 ms
        // long and one took 50, the next would start at once and the one after it 16 ms later,
        // with no burst to catch up.
        deadline = std::max(deadline + (seen ? kFrame : kUnseenFrame), SteadyClock::now());
        std::this_thread::sleep_until(deadline);
    }
    stage.quit();
}

void Window::fitScreen(Stage& stage) const {
    int width = 0, height = 0;
    // This size is in pixels, which on a high-density display exceeds the window size that mouse
    // positions use.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    stage.fitScreen({static_cast<float>(width), static_cast<float>(height)});
}

Vec2 Window::toCanvas(Vec2 shareOfWindow, const Stage& stage) const {
    return stage.toScreen().inverse()(shareOfWindow * stage.screenSize());
}

// Dividing by the window's size cancels the display's density: x 270 in a window 540 wide is 0.5,
// which is pixel 540 of an output 1080 wide.
Vec2 Window::mouseToCanvas(int x, int y, const Stage& stage) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    return toCanvas({static_cast<float>(x) / width, static_cast<float>(y) / height}, stage);
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    Input& input = stage.input();
    // SDL's finger numbers have 64 bits; the low 31 are kept, which also keeps them from being
    // negative.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    // SDL already gives touches as shares of the window, from 0 to 1.
    const auto touchPoint = [&] { return toCanvas({event.tfinger.x, event.tfinger.y}, stage); };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return stage.requestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return stage.setAppPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return stage.setAppPaused(false);
        case SDL_WINDOWEVENT:
            // The release may go to another window, which would leave a finger held down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
            if (losesPicture(event.window.event)) _painter->redrawAll();
            // The events after a resize are placed on the new layout.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitScreen(stage);
            return;
        case SDL_FINGERDOWN: return input.press(finger(), touchPoint());
        case SDL_FINGERMOTION: return input.move(finger(), touchPoint());
        case SDL_FINGERUP: return input.release(finger(), touchPoint());
        case SDL_MOUSEMOTION: return input.move(kMouseFinger, mouseToCanvas(event.motion.x, event.motion.y, stage));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 point = mouseToCanvas(event.button.x, event.button.y, stage);
            return event.type == SDL_MOUSEBUTTONDOWN ? input.press(kMouseFinger, point)
                                                     : input.release(kMouseFinger, point);
        }
        case SDL_MOUSEWHEEL:
            return input.wheel(mouseToCanvas(event.wheel.mouseX, event.wheel.mouseY, stage), event.wheel.preciseY);
        case SDL_KEYDOWN:
            // Holding the key down goes back only once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.pressBack();
            }
    }
}
