// The saved records that screens and mini-games also use as their live state. Times are local ticks.
// init(isGameTransfer) keeps a record through an ascension and clears it for a new game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Fields.h"
#include "util/HugeInt.h"

struct RoleGamePlanetSave {
    int64_t lastTime = 0;
    int64_t value = 0;  // energy
    int32_t level = 0;  // the current age
    int32_t countAD = 0;
    int64_t lastTimeAD = 0;
    RECORD_FIELDS(lastTime, value, level, countAD, lastTimeAD)
};

struct RoleNewsSave {
    std::optional<std::vector<std::string>> buffs;  // the keys of today's items
    int64_t lastTime = 0;
    int32_t countGameFree = 0, countGameAD = 0, countGameCard = 0;
    int32_t select = 0;  // today's pick, from 1; 0 for none
    RECORD_FIELDS(buffs, lastTime, countGameFree, countGameAD, countGameCard, select)
};

struct RoleAudioSave {
    float volumeBGM = 0.2f;
    bool muteBGM = false;
    float volumeEffect = 0.5f;
    bool muteEffect = false;
    bool bScientificNotation = false;
    bool bCloseParticle = false;
    RECORD_FIELDS(volumeBGM, muteBGM, volumeEffect, muteEffect, bScientificNotation, bCloseParticle)
};

// The gold beans and the potted plant.
struct RoleGoldBeeSave {
    int64_t lastTime = 0;  // start of the growth clock
    int64_t myBee = 0, myBeeTotal = 0, myBeeMax = 0;
    int64_t growTime = 0;  // last reset of the day's counters, which follow
    int64_t countTalk = 0, countPrize = 0, countTalkPrize = 0;
    int64_t countWater = 0, countFood = 0, countProtect = 0, countAD = 0;
    int64_t countWaterMax = 0, countFoodMax = 0, countProtectMax = 0, countTalkMax = 0;  // over the whole game
    RECORD_FIELDS(lastTime, myBee, myBeeTotal, myBeeMax, growTime, countTalk, countPrize, countTalkPrize, countWater,
                  countFood, countProtect, countAD, countWaterMax, countFoodMax, countProtectMax, countTalkMax)

    void init(bool isGameTransfer);
};

struct RoleGameMineItemSave {
    std::string name;
    bool opened = false;
    RECORD_FIELDS(name, opened)
};

struct RoleGameMineSave {
    int64_t countGameDay = 0;  // layers played today
    int64_t timeLast = 0;
    int64_t lookAD = 0;
    int64_t bobmScroe = 0;
    std::vector<RoleGameMineItemSave> trees;  // the cells of the current layer
    RECORD_FIELDS(countGameDay, timeLast, lookAD, bobmScroe, trees)

    // Copies all but the bomb score.
    void copy(const RoleGameMineSave& other);
    void Transfer() {}
};

struct StoreItemSave {
    std::string name;
    int32_t status = 0;
    RECORD_FIELDS(name, status)
};

struct StoreSave {
    double time = 0;  // seconds to the next restock
    int64_t countAD = 0, timeAD = 0;
    std::vector<StoreItemSave> listStoreItem;
    RECORD_FIELDS(time, countAD, timeAD, listStoreItem)

    void init(bool isGameTransfer);
};

// The capsule machine.
struct GameEggDataSave {
    int64_t time = 0, timeAD = 0, countAD = 0, amount = 0, amountAD = 0, gameCount = 0, compensate = 0;
    RECORD_FIELDS(time, timeAD, countAD, amount, amountAD, gameCount, compensate)

    void copy(const GameEggDataSave& other) { *this = other; }
};

struct RoleGameEggData : GameEggDataSave {};

// The lasting statistics of the mini-games, and the login streak.
struct RoleSimgameSave {
    std::optional<std::string> StreetMoney, StreetSellCount;
    int64_t StreetCustomCount = 0, GameFallDownCount = 0, GameFallDownMaxTime = 0, GameEggPlayCount = 0;
    std::optional<std::string> GameEggMoney;
    int64_t GameEggCollection = 0, GameEggCountBuffers = 0, GameMinePlayCount = 0, GameMineDeep = 0;
    std::optional<std::string> GameMineMoney;
    int64_t GameMineBestStone = 0, GameMineCollection = 0, GameKitchenTotal = 0, GameKitchenFails = 0;
    int64_t GameKitchenOne = 0, GameKitchenTwo = 0, GameKitchenThree = 0, GameKitchenFour = 0, GameKitchenFive = 0;
    int64_t GameKitchenClass = 0, GameExcavationPlayCount = 0, GameExcavationDeep = 0, GameExploreCount = 0;
    std::optional<std::string> GameExploreTotalMoney;
    int64_t GameGameExploreIndent = 0, GameExploreCollection = 0;
    int64_t GameVendingMachineKillers = 0, GameVendingMachineTimes = 0;
    int64_t GameContinuesDays = 0, GameContinuesDaysTicks = 0;
    RECORD_FIELDS(StreetMoney, StreetSellCount, StreetCustomCount, GameFallDownCount, GameFallDownMaxTime,
                  GameEggPlayCount, GameEggMoney, GameEggCollection, GameEggCountBuffers, GameMinePlayCount,
                  GameMineDeep, GameMineMoney, GameMineBestStone, GameMineCollection, GameKitchenTotal,
                  GameKitchenFails, GameKitchenOne, GameKitchenTwo, GameKitchenThree, GameKitchenFour, GameKitchenFive,
                  GameKitchenClass, GameExcavationPlayCount, GameExcavationDeep, GameExploreCount,
                  GameExploreTotalMoney, GameGameExploreIndent, GameExploreCollection, GameVendingMachineKillers,
                  GameVendingMachineTimes, GameContinuesDays, GameContinuesDaysTicks)

    // Copies the counters and, of the texts, only GameExploreTotalMoney.
    void copy(const RoleSimgameSave& other);
    void copyFromData(const struct RoleSimgameData& data);
    // Counts today in the login streak; false when it was counted already.
    bool advanceStreak();
};

// The statistics while the game runs: the five totals saved as texts are numbers here.
struct RoleSimgameData : RoleSimgameSave {
    HugeInt bigStreetMoney, bigStreetSellCount, bigGameEggMoney, bigGameMineMoney, bigGameExploreTotalMoney;

    void copyFromSave(const RoleSimgameSave& save);
};

// The drilling game.
struct RoleSimgameExcavation {
    static constexpr int kBitKinds = 4;

    std::vector<int64_t> CountBit = std::vector<int64_t>(kBitKinds);  // always one count per kind of drill bit
    int32_t LastLevelMap = 0;
    int64_t PlayBit = 0;  // 0 is the bare hand, otherwise the kind of bit + 1
    int64_t CountGame = 0, CountGameAD = 0, CountAD = 0, timesAD = 0, times = 0;
    RECORD_FIELDS(CountBit, LastLevelMap, PlayBit, CountGame, CountGameAD, CountAD, timesAD, times)

    void init(bool isNewGame);
};

struct RoleSimgameVendingMachine {
    std::vector<std::string> listItems;
    RECORD_FIELDS(listItems)

    void init(bool isNewGame);
    bool isExist(const std::string& name) const;
};

// The day's progress on the home screen's double-income clocks.
struct RoleADSave {
    int64_t timeFreeAD = 0, valueAD = 0, countOneDay = 0, countOneDayAdd = 0;
    RECORD_FIELDS(timeFreeAD, valueAD, countOneDay, countOneDayAdd)

    void init(bool isGameTransfer);
};

struct RoleSimgameStreetSave {
    int64_t timeFreeAD = 0, countAD = 0;
    RECORD_FIELDS(timeFreeAD, countAD)

    void init(bool isGameTransfer);
};

struct RoleSimgameExploreIndentSave {
    std::string name;
    int64_t count = 0;
    RECORD_FIELDS(name, count)
};

struct RoleSimgameExploreSave {
    std::vector<std::string> ships;
    std::string nowShip, spaceShip;
    int64_t timeGameStart = 0;
    int64_t timeGaming = 0;  // the voyage's length in seconds
    int64_t countADGaming = 0, countADResearch = 0;
    HugeInt money1, money2;  // the passenger and the order income paid at departure
    std::string Collection;
    std::vector<RoleSimgameExploreIndentSave> IndentOutput, IndentStones, IndentFoods;
    std::vector<std::string> overMap;
    RECORD_FIELDS(ships, nowShip, spaceShip, timeGameStart, timeGaming, countADGaming, countADResearch, money1, money2,
                  Collection, IndentOutput, IndentStones, IndentFoods, overMap)

    void init(bool isGameTransfer);
    void addShip(const std::string& name);
    bool isExitShip(const std::string& name) const;
    bool isOverMap(const std::string& name) const;
};

// The saved copy of the promotion levels; the live ones are Zentavo's.
struct PromotionSave {
    HugeInt bigPromotionTotal, bigPromotionHonor, bigPromotionCollection, bigPromotionGamePoint;
    RECORD_FIELDS(bigPromotionTotal, bigPromotionHonor, bigPromotionCollection, bigPromotionGamePoint)

    void init(bool isGameTransfer);
};

struct RoleChallengeItemSave {
    std::string name;
    int64_t count = 0;  // completions
    RECORD_FIELDS(name, count)
};

struct RoleChallengeSave {
    std::vector<RoleChallengeItemSave> listRoleChallengeItemSave;
    RECORD_FIELDS(listRoleChallengeItemSave)

    void init(bool isGameTransfer);
};

struct RoleItemBufferSave {
    std::string name;
    double time = 0;     // seconds left
    int64_t value1 = 0;  // the strength that some buffs fix when they start
    RECORD_FIELDS(name, time, value1)

    void copy(const RoleItemBufferSave& other) { *this = other; }
};
