/*
 * Drives the scene frame by frame. `step` lets components start between its phases, advances the
 * tree while listing those that run, then updates them from that list. Destroyed nodes stay in the
 * tree until `removeDestroyed` detaches them after the updates, and layout comes last so that
 * `draw` finds final places.
 */
#include "engine/Stage.h"

#include <utility>

#include "engine/Painter.h"
#include "platform/MainThread.h"

namespace {

Stage* current = nullptr;

}  // namespace

Stage::Stage() {
    current = this;
    _canvas.name = "canvas";
    _canvas.pivot = {};
    _canvas.clips = true;
    _canvas._shown = true;
    fitScreen(kDesignSize);
}

Stage::~Stage() {
    // Done while `current` is still set, so components told of their end can reach the stage.
    clear();
    current = nullptr;
}

Stage& Stage::instance() {
    return *current;
}

void Stage::fitScreen(Vec2 pixels) {
    if (pixels.x < 1 || pixels.y < 1) return;
    const float scale = std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
    _screen = pixels;
    _canvas.sizeDelta = {kDesignSize.x, pixels.y / scale};
    // The scale's minus turns the canvas's upward y into downward pixels. A 1920 by 1080 screen
    // gives a scale of 0.5625 and a column 607.5 wide that starts at pixel 656.
    _toScreen = {{scale, 0}, {0, -scale}, {std::floor((pixels.x - kDesignSize.x * scale) / 2), pixels.y}};
}

void Stage::step(float seconds) {
    MainThread::drain();
    if (!_nextScene.empty()) changeScene();
    startComponents();
    _input.dispatch([this] {
        startComponents();
        _canvas.layOut();
    });
    startComponents();

    _running.clear();
    advanceTree(_canvas, seconds);
    for (const auto step : {&Component::onUpdate, &Component::onLateUpdate}) {
        for (const auto [component, elapsed] : _running) {
            // Asked again for each call, since an earlier component may have hidden this one after
            // the list was made.
            if (component->node.isShown()) (component->*step)(elapsed);
        }
        startComponents();
    }
    removeDestroyed();
    _canvas.layOut();
}

bool Stage::draw(Painter& painter) {
    painter.beginFrame(_toScreen, _screen);
    _canvas.drawTree(painter, {});
    return painter.endFrame();
}

void Stage::changeScene() {
    clear();
    // The request is emptied before spawning, so a scene asked for while this one is built waits
    // for the next frame.
    _sceneName = std::exchange(_nextScene, {});
    spawn(_sceneName, &_canvas);
}

void Stage::clear() {
    for (Node* child : _canvas.children()) child->destroy();
    removeDestroyed();
}

// A start may make further components; they start in the same go. One that is hidden again waits for its next showing.
void Stage::startComponents() {
    while (!_unstarted.empty()) {
        // Takes the list away before walking it, because `onStart` may add to it. Setting
        // `_started` before the call prevents a second start.
        for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
            if (component && component->node.isShown() && !std::exchange(component->_started, true))
                component->onStart();
        }
    }
}

// Moves the nodes' own clocks on and notes, in tree order, the components that run in this frame.
void Stage::advanceTree(Node& node, float seconds) {
    if (!node.isShown() || node.paused) return;
    // The cap passes down: with a `maxStep` of 0.1, a frame of 0.5 s counts as 0.1 for the whole
    // subtree.
    if (node.maxStep > 0) seconds = std::min(seconds, node.maxStep);
    node.advance(seconds);
    for (const auto& component : node._components) {
        if (component->_started) _running.push_back({component.get(), seconds});
    }
    // By index, as a child's `advance` may run callbacks that add children.
    for (size_t i = 0; i < node._children.size(); ++i) advanceTree(*node._children[i], seconds);
}

// Every destroyed node hears of it before any is freed, also those that an onDestroy destroys.
void Stage::removeDestroyed() {
    std::vector<Node*> roots;
    while (std::exchange(_hasDestroyed, false)) {
        roots.clear();
        collectDestroyed(_canvas, roots);
        for (Node* root : roots) root->notify(&Component::finish);
    }
    for (Node* root : roots) root->detach();
}

void Stage::collectDestroyed(Node& node, std::vector<Node*>& roots) {
    // Stops at the topmost destroyed node, so no root lies beneath another and `detach` never
    // meets one already freed.
    if (node._destroyed) return roots.push_back(&node);
    for (const auto& child : node._children) collectDestroyed(*child, roots);
}

void Stage::collectComponents(Node& node, std::vector<Component*>& components) {
    if (node._destroyed) return;
    for (const auto& component : node._components) components.push_back(component.get());
    for (const auto& child : node._children) collectComponents(*child, components);
}

void Stage::setAppPaused(bool paused) {
    std::vector<Component*> components;
    collectComponents(_canvas, components);
    for (Component* component : components) component->onAppPause(paused);
}

void Stage::quit() {
    std::vector<Component*> components;
    // Gathered before any call, so callbacks can change the tree without disturbing the walk.
    // Hidden components are included.
    collectComponents(_canvas, components);
    for (Component* component : components) component->onAppQuit();
    clear();
}
