// The timed buffs.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigHouse.h"
#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigGameBufferItem {
    NAMED_ENUM(emGameBufferItem, Double_Second, Double_Click, Double_Second_Click, Price_House, Auto_Click,
               Game_Street_morecustomer, Game_Egg_price, Game_MiniGame_price, Game_House_NowPercent,
               Game_Bee_NowPercent, Game_GameDays_NowPercent, Game_Honors_NowPercent, Game_EggGame_NowBuffer,
               Game_Package_NowSellPercent, Game_Mine_NowPercentFoods, Game_Mine_NowPercentStone,
               Game_Excavation_DoublePercentStone, House_Amount_Money_Seconds, Game_Street_morecustomerX2,
               Double_Second_AD)

    std::string name;
    emGameBufferItem _class = Double_Second;
    std::string icon;
    std::string key_house;  // the business that the effect is tied to, if any
    std::string value;      // seconds added when it is started without a duration
    std::string times;      // the effect's strength
    bool bHideHome = false;
    std::string info;
    int64_t limit = 0;  // cap of the remaining seconds when above 0
    bool goodbuff = false;
    emHouseObject minigame = emHouseObject::Game_null;  // the mini-game whose screen shows it
    bool offlineDelete = false;                         // ends when the game is closed
    bool noRepeat = false;                              // an item that would start it again is refused while it runs
    bool lifeTransfer = false;                          // survives an ascension
    RECORD_FIELDS(name, _class, icon, key_house, value, times, bHideHome, info, limit, goodbuff, minigame,
                  offlineDelete, noRepeat, lifeTransfer)
};
using emGameBufferItem = ConfigGameBufferItem::emGameBufferItem;

struct ConfigGameBuffer {
    std::vector<ConfigGameBufferItem> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigGameBufferItem::name); }
    const ConfigGameBufferItem* find(const std::string& name) const { return mapTree.find(trees, name); }
};
