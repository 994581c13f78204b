// The launcher: it opens the screen of a mini-game by its key, above the tabs.
#pragma once

#include <map>

#include "config/ConfigHouse.h"
#include "engine/Component.h"

class CanvasGameStreet : public Component {
public:
    using Component::Component;
    static inline Handle<CanvasGameStreet> instance;

    // The screens stand above the shell, so each makes itself known before the program starts.
    static bool defineScreen(emHouseObject key, const char* templateName);

    // A screen that opens another, as the shop does the kitchen, destroys itself first.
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
