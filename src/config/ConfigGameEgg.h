// Tuning and prizes of the capsule machine.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"

struct ConfigGameEggPrize {
    NAMED_ENUM(emGameEggPrize, wages, buffer, collection)

    std::string name;
    emGameEggPrize _class = wages;
    int32_t order = 0;
    std::string times;  // further multiplier of wages
    std::string value;  // seconds of income, a buff name or a piece name
    std::string icon, info;
    RECORD_FIELDS(name, _class, order, times, value, icon, info)
};
using emGameEggPrize = ConfigGameEggPrize::emGameEggPrize;

struct ConfigGameEggPrizeGroup {
    std::vector<ConfigGameEggPrize> trees;
    int32_t order = 0;
    int32_t rule = 0;  // 0: drawn outside buff mode; 1: drawn only in it
    RECORD_FIELDS(trees, order, rule)
};

struct ConfigGameEgg {
    int64_t time = 0;            // seconds per refilled ticket
    int64_t MaxCountTime = 0;    // cap of refilled tickets
    int64_t countFirstGame = 0;  // tickets given on the first visit
    int64_t ADCount = 0;         // advertisements a day
    int64_t ADAddCount = 0;      // tickets per advertisement
    int64_t Compensate = 0;      // capsules without a piece after which the next is one
    std::vector<ConfigGameEggPrize> prize;
    std::vector<ConfigGameEggPrizeGroup> configGameEggPrizeGroup;
    RECORD_FIELDS(time, MaxCountTime, countFirstGame, ADCount, ADAddCount, Compensate, prize, configGameEggPrizeGroup)
};
