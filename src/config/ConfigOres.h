// Tuning of the mine, its ores and the ore exchange ladder.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigOreItem {
    NAMED_ENUM(OreKind, OK_null, OK_Tools, OK_Collection)

    std::string name;
    std::string name_out;  // the item or collection piece that it yields
    int32_t order = 0;
    int32_t count = 0;  // taps it takes
    int64_t bobmScore = 0;
    OreKind oreKind = OK_null;
    int64_t deepMin = 0, deepMax = 0;  // 0 means no bound
    RECORD_FIELDS(name, name_out, order, count, bobmScore, oreKind, deepMin, deepMax)
};
using OreKind = ConfigOreItem::OreKind;

// One rung of the ladder: `amount` of `name` make one `name_target`.
struct ConfigOreExchange {
    std::string name, name_target;
    int64_t amount = 0;
    RECORD_FIELDS(name, name_target, amount)
};

struct ConfigOres {
    int32_t games = 0;         // layers a day
    int32_t gamesAD = 0;       // multiple of the daily layers that an advertisement adds
    int32_t countAD = 0;       // advertisements a day
    int64_t bobmRecharge = 0;  // bomb score per bomb
    int64_t bobmMax = 0;       // read by no rule
    std::string key_house;
    int32_t count_house = 0;  // units of key_house per further layer
    std::vector<ConfigOreItem> trees;
    std::vector<ConfigOreExchange> treesExchange;
    RECORD_FIELDS(games, gamesAD, countAD, bobmRecharge, bobmMax, key_house, count_house, trees, treesExchange)

    // Derived by init.
    RowIndex<> mapTree, mapExchange, mapExchangeTarget;

    void init();
    const ConfigOreItem* find(const std::string& name) const { return mapTree.find(trees, name); }
    const ConfigOreExchange* FindExchangeFrom(const std::string& source) const {
        return mapExchange.find(treesExchange, source);
    }
    const ConfigOreExchange* FindExchangeTarget(const std::string& target) const {
        return mapExchangeTarget.find(treesExchange, target);
    }
};
