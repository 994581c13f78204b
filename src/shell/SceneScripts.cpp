// The small scripts of the start-up scenes. Layouts place them; no code refers to them.
#include "config/ConfigObject.h"
#include "engine/Stage.h"
#include "ui/Game.h"
#include "util/Log.h"

namespace {

// The splash scene.
class HelloWorld : public Component {
public:
    using Component::Component;

private:
    void onUpdate(float seconds) override {
        if ((timer -= seconds) <= 0) Stage::instance().loadScene("LoginScene");
    }

    float timer = 2;
};

// Notes the shape of the screen; the stage has fitted the canvas to it.
class CanvasLogin : public Component {
public:
    using Component::Component;

private:
    void onStart() override {
        const Vec2 screen = Stage::instance().screenSize();
        Log::info(fmt::format("ScreenX{} ScreenY{} 游戏设定比例{} 屏幕比例{}", screen.x, screen.y,
                              Stage::kDesignSize.x / Stage::kDesignSize.y, screen.x / screen.y));
    }
};

// Skips the anti-addiction check, so no layout that ships may carry it.
class LoginUIControl : public Component {
public:
    using Component::Component;
    static inline Handle<LoginUIControl> instance;

    void onClickNewGame() { Stage::instance().loadScene("HomeScene"); }

private:
    void onCreate() override {
        instance = this;
        onTap(&node, [this] { onClickNewGame(); });
    }
};

// Restores the saved game for a scene that has no overlay.
class CanvasGame : public Component {
public:
    using Component::Component;
    static inline Handle<CanvasGame> instance;

private:
    void onCreate() override {
        instance = this;
        game().config = &ConfigObject::instance->config;
        game().load();
        game().read();
    }
};

}  // namespace

REGISTER_COMPONENT(HelloWorld);
REGISTER_COMPONENT(CanvasLogin);
REGISTER_COMPONENT(LoginUIControl);
REGISTER_COMPONENT(CanvasGame);
