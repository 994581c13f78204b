// The street stall's arithmetic: who comes and how often, what they want and pay, and what stock costs.
#pragma once

#include "util/DateTime.h"
#include "util/HugeInt.h"
#include "util/RandomWeightHelper.h"

struct ConfigItemDataStreet;

enum class emCustomerClass {
    Customer_Normal,
    Customer_Richer,
    Customer_Ghost,
    Customer_Cat,
    Customer_Money,    // pays a multiple of the price
    Customer_Purchase  // buys several units at once
};

namespace StreetRules {

// The business whose goods the stall sells.
inline constexpr const char* keyGame = "地摊";
// The quantity that buys as many as the balance allows.
inline constexpr int32_t kBuyMost = 100;

struct Restock {
    int32_t amountBuy = 0;
    HugeInt price;
    bool canBuy = false;
};

// Looked up each time, as a stock's record does not outlive a change of the saved game.
int32_t stockOf(const ConfigItemDataStreet& goods);
int32_t countCanBuy(int32_t own, int32_t want, int32_t max);
// What a tap on a goods label would buy. When the balance buys nothing, the price is that of all that was asked for.
Restock restock(const ConfigItemDataStreet& goods, int32_t stock, int32_t multiple);

// The rows that the owned upgrades pay for, however many the street has.
int64_t rowsOwned();
RandomWeightHelper<emCustomerClass> customerPool(DateTime now);
// Seconds that the wait for the next customer runs down in one second.
float spawnRate();
float drawSpawnPause();
// The factor on the ordinary customers' speed.
float moveFactor();
// While a crowd buff runs, customers pay without being served first.
bool isRushHour();
// The speed at which the serving animation plays.
float servingSpeed();

int32_t bulkAmount();
HugeInt calculatePrice(const ConfigItemDataStreet& goods, emCustomerClass customerClass, int32_t amount);
HugeInt drawRicherTip();

}  // namespace StreetRules
