/*
 * Keeps a register of screen templates by key and spawns the one that is asked for. Names are
 * collected by defineScreen and turned into templates when the component is built, so a screen
 * registered later than that is not found.
 */
#include "shell/CanvasGameStreet.h"

#include "shell/HomeCanvasMgr.h"

namespace {

std::map<emHouseObject, const char*>& screenNames() {
    // Local to the function because defineScreen runs while statics are being set up, when a
    // global map might not exist yet.
    static std::map<emHouseObject, const char*> names;
    return names;
}

}  // namespace

REGISTER_COMPONENT(CanvasGameStreet);

bool CanvasGameStreet::defineScreen(emHouseObject key, const char* templateName) {
    // A key that is already taken keeps its first template, and the result is then false.
    return screenNames().emplace(key, templateName).second;
}

std::map<emHouseObject, const Template*> CanvasGameStreet::findScreens() {
    std::map<emHouseObject, const Template*> templates;
    for (const auto& [key, name] : screenNames()) templates[key] = &Layouts::named(name);
    return templates;
}

void CanvasGameStreet::OpenSimGame(emHouseObject key) {
    const auto screen = mapPrefab.find(key);
    // An unknown key leaves the home screen as it is.
    if (screen == mapPrefab.end()) return;
    _game = spawn(*screen->second, &node);
    HomeCanvasMgr::Instance->LeaveHome();
}

void CanvasGameStreet::CloseSimGame() {
    if (_game) _game->destroy();
}
