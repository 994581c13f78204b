// The businesses, in the order in which the player meets them.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigValues.h"
#include "config/Fields.h"
#include "config/RowIndex.h"
#include "util/HugeInt.h"

struct ConfigHouseObject {
    NAMED_ENUM(emHouseObject, Game_null, Game_Street, Game_Egg, Game_Store, Game_Mine, Game_Cooking, Game_News,
               Game_Planet, Game_FallDown, Game_Excavation, Game_Explore, Game_VendingMachine)

    std::string name;
    std::string output;   // income of one unit per second
    std::string price;    // price of the first unit
    std::string percent;  // price growth per unit in whole percent
    emHouseObject minigame = Game_null;
    std::string info;
    std::string png, icon;  // pictures of the business row and of the home screen's cell
    std::string cross;      // read by no rule
    std::string icon_minigame;
    ConfigColor colorBase = {0, 0, 1, 1};
    std::string tipUpgrade;  // hint in the level-up panel
    RECORD_FIELDS(name, output, price, percent, minigame, info, png, icon, cross, icon_minigame, colorBase, tipUpgrade)

    // Derived by init.
    HugeInt int_output, int_price, int_percent;
};
using emHouseObject = ConfigHouseObject::emHouseObject;

struct ConfigHouse {
    std::vector<ConfigHouseObject> trees;
    int64_t maxAmount = 0;  // most units of one business
    int64_t maxLevel = 0;
    float percentAdd = 0;  // base of the level bonus
    RECORD_FIELDS(trees, maxAmount, maxLevel, percentAdd)

    // Derived by init.
    RowIndex<> mapTree;

    void init();
    const ConfigHouseObject* find(const std::string& name) const { return mapTree.find(trees, name); }
};
