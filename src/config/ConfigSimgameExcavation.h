// Tuning and map levels of the drilling game. `order` is a draw weight.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"

struct ConfigExcavationStone {
    NAMED_ENUM(emKindExcavationStone, KES_S, KES_X, KES_XX)

    int32_t order = 0;
    float time = 0;  // seconds of contact that wear it away
    emKindExcavationStone kind = KES_S;
    RECORD_FIELDS(order, time, kind)
};
using emKindExcavationStone = ConfigExcavationStone::emKindExcavationStone;

struct ConfigExcavationTools {
    std::string name;
    int32_t order = 0;
    float time = 0;  // seconds of contact that dig it out
    int64_t count = 0;
    RECORD_FIELDS(name, order, time, count)
};

struct ConfigExcavationSpeed {
    float time_pix = 0;  // speed bonus in percent
    int32_t order = 0;
    float time = 0;  // seconds it lasts
    RECORD_FIELDS(time_pix, order, time)
};

struct ConfigExcavationFood {
    int64_t energy = 0;
    int32_t order = 0;
    RECORD_FIELDS(energy, order)
};

struct ConfigExcavationBit {
    NAMED_ENUM(emKindExcavationBit, KEB_Copper, KEB_Silver, KEB_Gold, KEB_Diamond)

    int32_t order = 0;
    emKindExcavationBit bit = KEB_Copper;
    RECORD_FIELDS(order, bit)
};
using emKindExcavationBit = ConfigExcavationBit::emKindExcavationBit;

// What a drill bit adds, each in percent.
struct ConfigBitAttribute {
    std::string icon;
    float work = 0, speed = 0, powerReduce = 0, doublePercent = 0;
    RECORD_FIELDS(icon, work, speed, powerReduce, doublePercent)
};

// One map level.
struct ConfigExcavationMile {
    std::string name, info;
    int64_t priceSucces = 0;                       // payout factor
    int64_t value_house = 0, amount_house = 0;     // ore density: value_house percent per amount_house units owned
    float energy_game_seconds = 0;                 // divisor of the energy drain
    int64_t energy_consume_start = 0;              // base drain
    int64_t energy_miles = 0, energy_consume = 0;  // extra drain of energy_consume per energy_miles metres
    int32_t block_min = 0, block_max = 0;
    std::vector<ConfigExcavationStone> listConfigExcavationStone;
    int32_t mine_min = 0, mine_max = 0;
    std::vector<ConfigExcavationTools> listConfigExcavationTools;
    int32_t speed_min = 0, speed_max = 0;
    std::vector<ConfigExcavationSpeed> listConfigExcavationSpeed;
    int32_t food_min = 0, food_max = 0;
    std::vector<ConfigExcavationFood> listConfigExcavationFood;
    int32_t bit_min = 0, bit_max = 0;
    std::vector<ConfigExcavationBit> listConfigExcavationBit;
    std::vector<ConfigExcavationTools> HappyEndGamePrize;
    RECORD_FIELDS(name, info, priceSucces, value_house, amount_house, energy_game_seconds, energy_consume_start,
                  energy_miles, energy_consume, block_min, block_max, listConfigExcavationStone, mine_min, mine_max,
                  listConfigExcavationTools, speed_min, speed_max, listConfigExcavationSpeed, food_min, food_max,
                  listConfigExcavationFood, bit_min, bit_max, listConfigExcavationBit, HappyEndGamePrize)
};

struct ConfigSimgameExcavation {
    int64_t energy = 0;  // at the start of a run
    int64_t bitCountMax = 0;
    int64_t CountGameMax = 0;                // stored plays
    int64_t timeCountGame = 0;               // seconds per refilled play
    int64_t ADCountMax = 0, ADPowerAdd = 0;  // advertisements a day, and plays for each
    std::vector<std::string> stones;         // items shown as counters
    ConfigBitAttribute BitAttributeCopper, BitAttributeSilver, BitAttributeGold, BitAttributeDiamond;
    float speedPix = 0;  // base speed in units per second
    float pixEmpty = 0;  // height of the band kept free of objects
    std::string key_house;
    int64_t game_house = 0, amount_game = 0;  // game_house more plays per amount_game units of key_house
    std::vector<ConfigExcavationMile> listConfigExcavationMile;
    RECORD_FIELDS(energy, bitCountMax, CountGameMax, timeCountGame, ADCountMax, ADPowerAdd, stones, BitAttributeCopper,
                  BitAttributeSilver, BitAttributeGold, BitAttributeDiamond, speedPix, pixEmpty, key_house, game_house,
                  amount_game, listConfigExcavationMile)

    const ConfigBitAttribute& bitAttribute(emKindExcavationBit bit) const;
};
