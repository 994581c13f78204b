// The launcher: it opens the screen of a mini-game by its key, above the tabs.
#pragma once

#include <map>

#include "config/ConfigHouse.h"
#include "engine/Component.h"

class CanvasGameStreet : public Component {
public:
    using Component::Component;
    static inline Handle<CanvasGameStreet> instance;

    // A screen that is open stays open beneath the new one, as the shop does beneath its kitchen.
    void OpenSimGame(emHouseObject key);
    void CloseSimGame();
    void EnterStreet() {}
    void ExitStreet() {}

private:
    void onCreate() override { instance = this; }
    static std::map<emHouseObject, const Template*> findScreens();

    std::map<emHouseObject, const Template*> mapPrefab = findScreens();
    Handle<Node> _game;
};
