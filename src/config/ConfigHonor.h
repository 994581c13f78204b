// The achievements, the milestones and the tabs that show them.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

// One achievement. Each class forms a chain ordered by target.
struct ConfigHonorItem {
    NAMED_ENUM(emHonorClass, HC_MoneyTotalHistroy, HC_MoneySeconds, HC_HouseCount, HC_HouseIncome, HC_HouseTotalCount,
               HC_HouseTimeCount, HC_HouseTotalLevel, HC_GodCount, HC_GodMaxMoney, HC_PetTouchMaxCount,
               HC_PetFoodsMaxCount, HC_PetTrainMaxCount, HC_PetGameMaxCount, HC_PetToolsMaxCount, HC_PetsKindMaxCount,
               HC_PlantWatersMaxCount, HC_PlantFoodsMaxCount, HC_PlantProtectMaxCount, HC_PlantTalksMaxCount,
               HC_BeeMaxCount, HC_NewsClickMaxCount, HC_EventPlayMaxCount, HC_ClickOneTimesMaxCount, HC_ClickTotalCount,
               HC_ADLookCount, HC_OfflineTime, HC_GameTime, HC_HouseLevel, HC_SimGameStreetMoney,
               HC_SimGameStreetCustomCountMax, HC_SimGameStreetSellCountMax, HC_SimGameFallDownTimes,
               HC_SimGameEggTimes, HC_SimGameEggMoney, HC_SimGameEggCollection, HC_SimGameMineCount, HC_SimGameMineDeep,
               HC_SimGameMineSell, HC_SimGameMineBestStone, HC_SimGameMineCollection, HC_SimGameKitchenTotal,
               HC_SimGameKitchenFails, HC_SimGameKitchenOne, HC_SimGameKitchenTwo, HC_SimGameKitchenThree,
               HC_SimGameKitchenFour, HC_SimGameKitchenFive, HC_SimGameKitchenClass, HC_SimGameFallDownCount,
               HC_HomePopsCount, HC_MoneyClicked, HC_ExcavationGameCount, HC_ExcavationGameDeep, HC_Customer,
               HC_SimGameExploreCount, HC_SimGameExploreTotalMoney, HC_SimGameExploreIndent,
               HC_SimGameExploreCollection, HC_SimGameVendingMachineKillers, HC_SimGameVendingMachineTimes,
               HC_GameContinuesDays, HC_Max)

    std::string name, info, icon;
    emHonorClass honorClass = HC_MoneyTotalHistroy;
    std::string value;      // the target
    std::string value_key;  // the business watched, for the per-business classes
    int64_t addValue = 0;   // income bonus in hundredths of a percent
    RECORD_FIELDS(name, info, icon, honorClass, value, value_key, addValue)
};
using emHonorClass = ConfigHonorItem::emHonorClass;

struct ConfigHonorMilestonePrize {
    std::string name;
    int32_t count = 0;
    RECORD_FIELDS(name, count)
};

struct ConfigHonorMilestone {
    std::string name, info;
    int64_t value = 0;     // achievements needed
    int64_t addValue = 0;  // read by no rule
    std::vector<ConfigHonorMilestonePrize> prizes;
    RECORD_FIELDS(name, info, value, addValue, prizes)
};

// One tab of the achievements screen.
struct ConfigHonorShowItem {
    std::string name;
    std::vector<emHonorClass> honorClass;
    RECORD_FIELDS(name, honorClass)
};

struct ConfigHonorShow {
    std::vector<ConfigHonorShowItem> trees;
    RECORD_FIELDS(trees)
};

struct ConfigHonor {
    std::vector<ConfigHonorItem> trees;
    std::vector<ConfigHonorMilestone> trees2;
    ConfigHonorShow configHonorShow;
    RECORD_FIELDS(trees, trees2, configHonorShow)

    // Derived by init.
    RowIndex<> mapTree, mapTree2;

    // Despite its name, findMilestone looks up an achievement; find2 looks up a milestone.
    const ConfigHonorItem* findMilestone(const std::string& name) const { return mapTree.find(trees, name); }
    const ConfigHonorMilestone* find2(const std::string& name) const { return mapTree2.find(trees2, name); }
    void init();
};
