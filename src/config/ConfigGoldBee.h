// Tuning of the potted plant that grows gold beans.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"

struct ConfiGoldBeeTalk {
    std::string info;
    RECORD_FIELDS(info)
};

struct ConfigGoldBeePrize {
    std::string name;
    int64_t order = 0;
    RECORD_FIELDS(name, order)
};

// Ranges include their minimum and exclude their maximum.
struct ConfigGoldBee {
    int64_t timeSeconds = 0;                             // seconds to grow one bean
    int64_t lifeMaxCount = 0;                            // beans the plant can hold
    int64_t ownMaxCount = 0;                             // beans the player can own
    int64_t countWaterMax = 0;                           // waterings a day
    int32_t moneyWaterMin = 0, moneyWaterMax = 0;        // seconds of income that a watering pays
    int64_t countFoodMax = 0;                            // fertilisings a day
    int32_t timeFoodMin = 0, timeFoodMax = 0;            // minutes that a fertilising saves
    int32_t countProtectMax = 0;                         // pest controls a day
    int32_t percentGetBee = 0;                           // chance out of 10,000 that a pest control yields a bean
    int32_t percentStartTalk = 0, percentAddTalk = 0;    // whole percent that a talk succeeds, and its growth per miss
    int32_t percentStartPrize = 0, percentAddPrize = 0;  // whole percent that a talk pays, and its growth per miss
    int32_t countMaxPrize = 0;
    int64_t ADMaxCount = 0;  // advertisement refills a day
    std::vector<ConfiGoldBeeTalk> treesTalk;
    std::vector<ConfigGoldBeePrize> treesPrize;
    RECORD_FIELDS(timeSeconds, lifeMaxCount, ownMaxCount, countWaterMax, moneyWaterMin, moneyWaterMax, countFoodMax,
                  timeFoodMin, timeFoodMax, countProtectMax, percentGetBee, percentStartTalk, percentAddTalk,
                  percentStartPrize, percentAddPrize, countMaxPrize, ADMaxCount, treesTalk, treesPrize)
};
