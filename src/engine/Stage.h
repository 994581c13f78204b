// The canvas with the current scene on it, and the order of a frame: posted work, input, starts, updates, late
// updates, destruction, layout. It needs no window.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

class Stage {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    // There is one stage at a time.
    Stage();
    ~Stage();
    static Stage& instance();

    Node& canvas() { return _canvas; }
    Input& input() { return _input; }

    // The template of that name replaces everything on the canvas at the start of the next frame.
    void loadScene(std::string name) { _nextScene = std::move(name); }
    const std::string& sceneName() const { return _sceneName; }

    // A screen taller than the design shape makes the canvas taller; on a wider one it stays a centred column.
    void fitScreen(Vec2 pixels);
    Vec2 screenSize() const { return _screen; }
    // From canvas space to pixels, whose origin is the screen's top left.
    const Transform& toScreen() const { return _toScreen; }

    void step(float seconds);
    // False when the frame is the same as the last one drawn, and need not be shown.
    bool draw(Painter& painter);

    void setAppPaused(bool paused);
    void requestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // Tells every component that the app quits, then destroys the scene.
    void quit();

    void requestStart(Component& component) { _unstarted.emplace_back(&component); }
    void noteDestruction() { _hasDestroyed = true; }

private:
    struct Running {
        Component* component;
        float seconds;
    };

    void changeScene();
    void clear();
    void startComponents();
    void advanceTree(Node& node, float seconds);
    void removeDestroyed();
    static void collectDestroyed(Node& node, std::vector<Node*>& roots);
    static void collectComponents(Node& node, std::vector<Component*>& components);

    Node _canvas;
    Input _input{_canvas};
    std::string _sceneName;
    std::string _nextScene;
    Vec2 _screen;
    Transform _toScreen;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Running> _running;
    bool _hasDestroyed = false;
    bool _quitRequested = false;
};
