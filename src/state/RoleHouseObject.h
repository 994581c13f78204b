// One business while the game runs: its purchase offer, its income and its own three achievement chains.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/HouseDataGame.h"
#include "util/HugeInt.h"

struct ConfigHouseObject;
struct RoleGameHonor;

// A business's base income and the bonuses aimed at it alone. Percentages are in hundredths of a percent.
struct BuildProfit {
    std::string name;
    HugeInt _value;
    int _double = 0;
    int64_t percentAdd = 0;
    int64_t percentAddBuff = 0;
    int64_t valueHouseCount = 0;

    HugeInt calculate() const;
    void reset() { *this = {}; }
};

// A synergy bonus, in hundredths of a percent.
struct RoleHouseTogether {
    std::string name;
    RoleHouseObject* roleHouseObject = nullptr;
    int64_t percent = 0;
};

class RoleHouseObject {
public:
    // A purchase step above this means as many units as the balance buys.
    static constexpr int64_t kLargestFixedStep = 100;

    // The income multiplier of the running buffs, shared by all businesses.
    static HugeInt bigDoubleTimes;

    std::string name;
    const ConfigHouseObject* configHouseObject = nullptr;
    RoleHouseObject* next = nullptr;
    RoleHouseObject* previous = nullptr;
    HugeInt bigSecondMoney;
    HugeInt bigSecondMoneyNoBuffer;
    HugeInt bigSecondMoneyEvolution;
    HugeInt bigSecondMoneyOne;
    // Income per second on the rules of the mode but with no timed buff running: what the time away pays from.
    HugeInt incomeWithoutBuffs;
    HugeInt price;  // of lRealCount units
    std::map<std::string, RoleHouseTogether> mapTogether;
    int64_t lWantCount = 0;
    int64_t lRealCount = 0;  // the units that a purchase adds
    HouseDataGame houseDataGame;
    bool active = false;  // unlocked
    BuildProfit buildProfit;
    std::vector<RoleGameHonor*> listRoleGameHonorCount;
    std::vector<RoleGameHonor*> listRoleGameHonorMoney;
    std::vector<RoleGameHonor*> listRoleGameHonorLevel;
    int roleGameHonorCountIndex = -1;
    int roleGameHonorIncomeIndex = -1;
    int roleGameHonorLevelIndex = -1;

    void init();
    void Transfer();

    void reloadSecondMoney();
    void calculateSecondMoney(bool includeBuff);
    void calculateSecondMoneyV3(bool includeBuff, int index);
    RoleHouseTogether& AddTogether(const std::string& houseName, int64_t percentAdd);
    void ClearTogether() { mapTogether.clear(); }

    void updatePrice(int64_t count);
    void doBuyEvent();
    HugeInt UnLockPrice() { return houseDataGame.getPrice(0); }
    // The gold beans that the next level costs.
    int64_t levelUpCost() const { return houseDataGame.level + 1; }

    void addRoleSecondsMoney(const HugeInt& value);
    void addRoleSecondsMoney() { addRoleSecondsMoney(bigSecondMoney); }

    RoleGameHonor* lastGameHonorCount() const;
    RoleGameHonor* lastGameHonorIncome() const;
    RoleGameHonor* lastGameHonorLevel() const;
    void initHonorEvent();
    void stepHonorCount();
    void stepHonorIncome();
    void stepHonorLevel();

private:
    void clearIncome();
    HugeInt ownIncome(bool withPromotion) const;
    void setIncome(HugeInt income, bool includeBuff);
};
