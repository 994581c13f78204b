// The ships and destinations of interstellar exploration.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

// A destination that a ship serves, with its draw weight.
struct ConfigGameExploreShipPlant {
    std::string name;
    int64_t order = 0;
    RECORD_FIELDS(name, order)
};

struct ConfigGameExploreShip {
    std::string name, image;
    int64_t price = 0, lease = 0;  // gold beans to buy it, and per voyage
    float speed = 0;               // distance per hour
    float flyDistance = 0;         // range
    int64_t income = 0;            // order income factor per unit of distance
    int64_t percentAward = 0;      // chance out of 10,000 of the destination's collection piece
    int64_t money = 0;             // passenger income factor
    std::vector<ConfigGameExploreShipPlant> plants;
    RECORD_FIELDS(name, image, price, lease, speed, flyDistance, income, percentAward, money, plants)
};

struct ConfigGameExploreGoods {
    std::string name;
    int64_t min = 0, max = 0;
    int64_t percent_build = 0;  // chance in whole percent
    RECORD_FIELDS(name, min, max, percent_build)
};

struct ConfigGameExploreSpace {
    std::string name;
    float milesDistance = 0;
    std::vector<ConfigGameExploreGoods> drops, dropsFood;  // ores and foods that an order may ask for
    std::vector<ConfigGameExploreGoods> outputs;           // what a full load may yield
    std::string Collection;
    std::vector<std::string> events;  // the two texts of the map book
    int64_t money = 0;                // passenger income factor
    RECORD_FIELDS(name, milesDistance, drops, dropsFood, outputs, Collection, events, money)
};

struct ConfigGameExplore {
    std::vector<int64_t> addValueTools;  // food bonus by quality, in hundredths of a percent
    int64_t countADSpeed = 0;            // divisor of the voyage time after the advertisement
    int64_t countADResearchMax = 3;      // order changes before one needs an advertisement
    std::vector<ConfigGameExploreShip> trees;
    std::vector<ConfigGameExploreSpace> spaces;
    RECORD_FIELDS(addValueTools, countADSpeed, countADResearchMax, trees, spaces)

    // Derived by init.
    RowIndex<> mapTree, mapSpaces;

    void init();
    const ConfigGameExploreShip* findShip(const std::string& name) const { return mapTree.find(trees, name); }
    const ConfigGameExploreSpace* findSpace(const std::string& name) const { return mapSpaces.find(spaces, name); }
};
