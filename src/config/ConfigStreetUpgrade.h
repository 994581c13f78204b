// The upgrades of the upgrades tab.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"
#include "util/HugeInt.h"

struct ConfigStreetUpgradeItem {
    NAMED_ENUM(emStreetUpgradeItem, percent, street, time, autosell, autobuy, percent_house, Object, click_pow,
               click_pow_percent_x2, click_pow_percent_x3, click_pow_percent_x9, marginal, hand_buy,
               house_money_percent, click_money, click_finger, simgame_street_movespeed, simgame_street_newspeed)

    std::string name, info;
    emStreetUpgradeItem _class = percent;
    std::string ShowKind;  // key of its tab group
    std::string value;     // effect amount
    std::string png, iconFrame;
    std::string key_house;  // the business whose units unlock it; "click" counts taps; empty means none
    std::string txt_house;  // the units or taps needed
    std::string txt_price;
    std::string target_house;            // the business whose income it raises
    std::vector<std::string> condition;  // upgrades that must be owned first
    std::string condition_maxMoney;      // highest money that must have been reached
    std::string key_Evolution;           // technology node that must be owned first
    int64_t llValue1 = 0, llValue2 = 0;  // further effect amounts of some kinds
    bool hide = false;
    RECORD_FIELDS(name, info, _class, ShowKind, value, png, iconFrame, key_house, txt_house, txt_price, target_house,
                  condition, condition_maxMoney, key_Evolution, llValue1, llValue2, hide)

    // Derived by init.
    HugeInt int_house, int_price, int_condition_maxMoney;
};
using emStreetUpgradeItem = ConfigStreetUpgradeItem::emStreetUpgradeItem;

struct ConfigStreetUpgradeShowKind {
    std::string key;
    RECORD_FIELDS(key)
};

struct ConfigStreetUpgrade {
    std::vector<ConfigStreetUpgradeItem> trees;
    std::vector<ConfigStreetUpgradeShowKind> treesKind;
    RECORD_FIELDS(trees, treesKind)

    // Derived by init.
    RowIndex<> mapTree;

    void init();
    const ConfigStreetUpgradeItem* find(const std::string& name) const { return mapTree.find(trees, name); }
};
