// The tree of records that a save file holds, and the small records of the other files. The field lists are the file
// format: keys, order and types.
#pragma once

#include <memory>

#include "state/FeatureSaves.h"

struct RoleEvolutionSave {
    std::vector<std::string> listRoleItem;
    RECORD_FIELDS(listRoleItem)
};

struct HouseDataSave {
    std::string name;
    int64_t amount = 0, level = 0;
    HugeInt money;
    RECORD_FIELDS(name, amount, level, money)
};

struct GameFragmentSave {
    std::string name;
    int64_t count = 0;
    RECORD_FIELDS(name, count)
};

struct RoleItemStreetSave {
    std::string name;
    int32_t amount = 0;
    RECORD_FIELDS(name, amount)
};

struct RoleItemSave {
    std::string name;
    int64_t amount = 0;
    RECORD_FIELDS(name, amount)
};

struct RoleItemPackageSave {
    std::vector<RoleItemSave> listRoleItem;
    RECORD_FIELDS(listRoleItem)
};

struct RoleGameCollectionItem {
    std::string name;
    int64_t amount = 0, level = 0;
    RECORD_FIELDS(name, amount, level)
};

struct RoleGameHonorSave {
    std::vector<std::string> honor;
    std::vector<std::string> milestone;   // the claimed ones
    std::vector<std::string> collection;  // only in files of version 0
    std::vector<RoleGameCollectionItem> collection2;
    RECORD_FIELDS(honor, milestone, collection, collection2)
};

struct RoleKitchenSave {
    std::vector<std::string> listKitchenSave;
    RECORD_FIELDS(listKitchenSave)
};

struct DataSave;

struct RoleData {
    HugeInt money, moneyMaxLast, moneyTotal, moneyTotalUsed, moneyTotalOffline, moneyTotalHistory;
    HugeInt bigGamePoint, bigGamePointRecompensee, bigGamePointLast, bigGodCount, bigGodMoney;
    HugeInt click, clickTotal;
    int64_t SelfclickOneTimeMax = 0, countLookAD = 0, timesGameTotal = 0;
    int64_t countHomeClickNews = 0, countHomeClickPops = 0;
    int64_t time = 0;  // ticks up to which income has been paid
    int32_t skinMap = 0;
    int64_t countUseItem = 0;
    HugeInt bigMoneySellFoods, bigMoneyHandClick;
    int64_t countADOneDay = 0, countADOneDayTime = 0;
    RoleEvolutionSave roleEvolutionSave;
    RoleGamePlanetSave roleGamePlanetSave;
    RoleNewsSave roleNewsSave;
    RoleAudioSave roleAudioSave;
    RoleGoldBeeSave roleGoldBeeSave;
    RoleGameMineSave roleGameMineSave;
    std::vector<HouseDataSave> listHouse;
    std::vector<std::string> listStreet;         // the owned upgrades
    std::vector<GameFragmentSave> listFragment;  // only in files of earlier versions
    std::vector<RoleItemStreetSave> listItemStreet;
    std::vector<RoleItemBufferSave> listBufferSave;
    StoreSave storeSave;
    GameEggDataSave gameEggDataSave;
    RoleItemPackageSave roleItemPackageSave;
    RoleGameHonorSave roleGameHonor;
    RoleKitchenSave roleKitchenSave;
    RoleSimgameSave roleSimgameSave;
    RoleSimgameExcavation roleSimgameExcavation;
    RoleSimgameVendingMachine roleSimgameVendingMachine;
    RoleADSave roleADSave;
    RoleSimgameStreetSave roleSimgameStreetSave;
    RoleSimgameExploreSave roleSimgameExploreSave;
    PromotionSave promotionSave;
    RoleChallengeSave roleChallengeSave;
    int32_t challengeMode = 0;           // an enChallengeMode, stored as its number
    std::shared_ptr<DataSave> dataSave;  // the challenge game inside the free-play game, while one runs
    RECORD_FIELDS(money, moneyMaxLast, moneyTotal, moneyTotalUsed, moneyTotalOffline, moneyTotalHistory, bigGamePoint,
                  bigGamePointRecompensee, bigGamePointLast, bigGodCount, bigGodMoney, click, clickTotal,
                  SelfclickOneTimeMax, countLookAD, timesGameTotal, countHomeClickNews, countHomeClickPops, time,
                  skinMap, countUseItem, bigMoneySellFoods, bigMoneyHandClick, countADOneDay, countADOneDayTime,
                  roleEvolutionSave, roleGamePlanetSave, roleNewsSave, roleAudioSave, roleGoldBeeSave, roleGameMineSave,
                  listHouse, listStreet, listFragment, listItemStreet, listBufferSave, storeSave, gameEggDataSave,
                  roleItemPackageSave, roleGameHonor, roleKitchenSave, roleSimgameSave, roleSimgameExcavation,
                  roleSimgameVendingMachine, roleADSave, roleSimgameStreetSave, roleSimgameExploreSave, promotionSave,
                  roleChallengeSave, challengeMode, dataSave)
};

struct DataSave {
    int64_t version = 0;
    RoleData role;
    RECORD_FIELDS(version, role)
};

// The log of imports from the exported file.
struct DataSaveLog {
    int64_t version = 0;
    int64_t save_time = 0;
    int64_t save_count = 0;
    RECORD_FIELDS(version, save_time, save_count)

    // Whether today's free import is still to be had.
    bool FreeRead() const;
};

// The wrapper of an exported save.
struct DataSaveOutput {
    int64_t size = 0;
    std::string key, version;
    std::optional<std::string> md5;
    std::string data;
    RECORD_FIELDS(size, key, version, md5, data)
};

// The login marker.
struct DataLogon {
    std::string platform;
    RECORD_FIELDS(platform)
};
