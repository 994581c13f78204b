#include "shell/CanvasGameStreet.h"

#include "shell/HomeCanvasMgr.h"

REGISTER_COMPONENT(CanvasGameStreet);

// Each mini-game's template bears the name of its screen's class.
std::map<emHouseObject, const Template*> CanvasGameStreet::findScreens() {
    const std::pair<emHouseObject, const char*> screens[] = {
        {emHouseObject::Game_Street, "GameStreetControl"},
        {emHouseObject::Game_Egg, "GameEggControl"},
        {emHouseObject::Game_Store, "GameStoreControl"},
        {emHouseObject::Game_Mine, "GameMineControl"},
        {emHouseObject::Game_Cooking, "GameKitchenControl"},
        {emHouseObject::Game_News, "GameNewsControl"},
        {emHouseObject::Game_Planet, "GamePlanetControl"},
        {emHouseObject::Game_FallDown, "GameFallDown"},
        {emHouseObject::Game_Excavation, "SimgameExcavation"},
        {emHouseObject::Game_Explore, "GameExploreControl"},
        {emHouseObject::Game_VendingMachine, "SimgameVendingMachine"},
    };
    std::map<emHouseObject, const Template*> templates;
    for (const auto& [key, name] : screens) {
        if (Layouts::has(name)) templates[key] = &Layouts::named(name);
    }
    return templates;
}

void CanvasGameStreet::OpenSimGame(emHouseObject key) {
    const auto screen = mapPrefab.find(key);
    if (screen == mapPrefab.end()) return;
    _game = spawn(*screen->second, &node);
    HomeCanvasMgr::Instance->LeaveHome();
}

void CanvasGameStreet::CloseSimGame() {
    if (_game) _game->destroy();
}
