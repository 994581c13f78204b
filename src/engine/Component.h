// Behaviour attached to a node. A layout names it with script="Name"; REGISTER_COMPONENT(Name) makes the name known.
//
// The steps of its life, each run for a whole tree (parents first) before the next:
//   constructor  binds widgets and reads attributes, nothing else: every template is also built once, unseen, to check
//                it. The components below the node exist already.
//   onCreate     the tree has joined its parent, shown or not
//   onShow       the node became shown; onHide when it no longer is
//   onStart      once, when first shown, before the first onUpdate and the first draw; by now the owner has set it up
//   onUpdate     every frame while shown
//   onDestroy    at the end of the frame in which the node was destroyed, after onHide
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Layouts.h"
#include "engine/Node.h"

class Component {
public:
    explicit Component(Node& owner) : node(owner) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& node;

    std::weak_ptr<void> life() const { return node.life(); }

    // Wraps a callback that is handed to something longer-lived: once the node is destroyed, calling it does nothing.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [life = life(), callback = std::move(callback)](auto&&... arguments) {
            if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onStart() {}
    virtual void onUpdate(float /*seconds*/) {}
    // After every onUpdate of the frame; animation and physics run here.
    virtual void onLateUpdate(float /*seconds*/) {}
    virtual void onHide() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    // The node of that name below this one.
    template <class T = Node>
    T* find(std::string_view path) const {
        return node.find<T>(path);
    }

    // The nodes named prefix0, prefix1, ... as far as they go.
    template <class T = Node>
    std::vector<T*> findAll(const std::string& prefix) const {
        std::vector<T*> found{find<T>(prefix + "0")};
        while (node.search(prefix + std::to_string(found.size()))) {
            found.push_back(find<T>(prefix + std::to_string(found.size())));
        }
        return found;
    }

    // The component on the node of that name, or on this node when no name is given.
    template <class T>
    T* findComponent(std::string_view path = {}) const {
        return componentOf<T>(path.empty() ? node : *find(path));
    }

    // The components on the nodes named prefix0, prefix1, ...
    template <class T>
    std::vector<T*> findComponents(const std::string& prefix) const {
        std::vector<T*> found;
        for (const Node* owner : findAll(prefix)) found.push_back(componentOf<T>(*owner));
        return found;
    }

    // Calls the action when the node of that name is tapped.
    void onTap(std::string_view path, std::function<void()> action) const { onTap(find(path), std::move(action)); }
    static void onTap(Node* target, std::function<void()> action);

private:
    friend class Node;
    friend class Stage;

    void create();
    void followVisibility();
    void finish();

    bool _created = false;
    bool _shown = false;
    bool _started = false;
    bool _finished = false;
};

#define REGISTER_COMPONENT(Type)                                                 \
    [[maybe_unused]] static const bool registered##Type = Layouts::defineScript( \
        #Type, [](Node& owner) -> std::unique_ptr<Component> { return std::make_unique<Type>(owner); })
