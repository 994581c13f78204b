// The technology tree and the three promotion tracks.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigValues.h"
#include "config/Fields.h"
#include "config/RowIndex.h"
#include "util/HugeInt.h"

struct ConfigEvolutionItem {
    NAMED_ENUM(emEvolution, EP_Upgrade, EP_PlanteGrow, EP_PlanteHarvestDouble, EP_PlanteHarvestMoney, EP_ADTimeMax,
               EP_ADTime, EP_ADOffline, EP_Offline, EP_HouseCheap, EP_ClickMoney, EP_UpgradeCheap, EP_HouseTogether,
               EP_HouseMoeny, EP_HouseBegining, EP_PlantMaxCount, EP_HouseMaxCountAddPercent, EP_ADCountMore)

    std::string name, info, icon;
    std::string key;     // argument of some effects, such as a business name
    std::string target;  // read by no rule
    emEvolution _class = EP_Upgrade;
    int64_t llValue = 0, llValue1 = 0, llValue2 = 0;
    std::string point;  // price in ascension points
    ConfigVector2 pos;  // place in the tree: x is the column, 0 in the middle, and y the row from the root
    std::vector<std::string> name_parents;
    RECORD_FIELDS(name, info, icon, key, target, _class, llValue, llValue1, llValue2, point, pos, name_parents)

    // Derived by init.
    HugeInt bigPoint;
};
using emEvolution = ConfigEvolutionItem::emEvolution;

struct ConfigPromotion {
    std::string name;
    int64_t price = 0;                     // points for the first level
    int64_t pricePercent = 0;              // growth of the price per level
    int64_t percent = 0, percentBase = 0;  // level n adds percentBase + percent * (n - 1) percent
    std::string info;
    RECORD_FIELDS(name, price, pricePercent, percent, percentBase, info)

    // The whole-percent bonus at a level.
    HugeInt bonusAt(const HugeInt& level) const;
    // The points for the next level when so many are counted.
    HugeInt priceAfter(const HugeInt& levels) const;
};

struct ConfigEvolutionTree {
    std::vector<ConfigEvolutionItem> trees;
    std::vector<ConfigPromotion> treePromotion;  // exactly three: total income, achievement bonus, collection bonus
    RECORD_FIELDS(trees, treePromotion)

    // Derived by init.
    RowIndex<> mapTree;

    void init();
    const ConfigEvolutionItem* find(const std::string& name) const { return mapTree.find(trees, name); }

    HugeInt PecentPromotionTotal(const HugeInt& level) const { return promotion(0).bonusAt(level); }
    HugeInt PecentPromotionHonor(const HugeInt& level) const { return promotion(1).bonusAt(level); }
    HugeInt PecentPromotionCollection(const HugeInt& level) const { return promotion(2).bonusAt(level); }
    HugeInt NeedPointPromotionTotal(const HugeInt& level) const { return promotion(0).priceAfter(level); }
    HugeInt NeedPointPromotionHonor(const HugeInt& level) const { return promotion(1).priceAfter(level); }
    HugeInt NeedPointPromotionCollection(const HugeInt& level) const { return promotion(2).priceAfter(level); }

    // A missing row gives no bonus.
    const ConfigPromotion& promotion(size_t track) const;
};
