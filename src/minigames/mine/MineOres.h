// The ores that one visit to the mine can turn up: the weighted draw for a layer, and what a dug ore pays.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigOres.h"
#include "config/ConfigUsedTools.h"
#include "util/RandomWeightHelper.h"

struct GameMineData {
    const ConfigOreItem* configOreItem = nullptr;
    const ConfigUsedToolItem* configUsedToolItem = nullptr;

    // Empty for an ore that yields nothing.
    std::string icon() const;
    // Pays the ore and charges the bomb meter; true when the meter paid a bomb.
    bool collect() const;
};

class MineOres {
public:
    using Pool = RandomWeightHelper<const GameMineData*>;

    // Ores that begin further down than the present depth wait for the next visit.
    MineOres();

    const GameMineData* find(const std::string& name) const;
    // The ores of the present depth, weighted by the running buffs.
    Pool pool() const;

private:
    std::vector<GameMineData> listGameMineData;
};
