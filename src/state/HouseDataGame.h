// What the player has of one business (units, level, earnings), and its ladder of unit prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/HugeInt.h"

class RoleHouseObject;

class HouseDataGame {
public:
    std::string name;
    int64_t amount = 0;
    int64_t level = 0;
    HugeInt money;                   // earned by this business
    std::vector<HugeInt> listPrice;  // entry k: the undiscounted price when k units are owned; grown on demand
    RoleHouseObject* roleHouseObject = nullptr;

    void init();
    void Transfer() { amount = 0; }
    void ResetPriceLIst();

    // The discounted price of the unit bought when `number` units are owned.
    HugeInt getPrice(int64_t number);
    HugeInt lastprice() { return getPrice(amount); }
    // The discounted price of the next `count` units together.
    HugeInt getPriceOfNext(int64_t count);
    // The same into `out`, whose memory is used again: the prices are brought up to date on every frame.
    void getPriceOfNext(int64_t count, HugeInt& out);
    // How many units cost less than the balance. outPrice is their price, or that of one unit when there are none.
    int64_t getCountFollowMoney(const HugeInt& balance, HugeInt& outPrice);
    // The units that may still be added under the limit of this game.
    int64_t room() const;

    HugeInt nextPrice(const HugeInt& price) const;
    static HugeInt nextPrice(const HugeInt& price, const HugeInt& percent);
    static HugeInt nextPrice33(const HugeInt& price);

private:
    HugeInt nextRung() const;
    const HugeInt& priceOfFirst(int64_t count);

    // Entry k: the discounted price of the first k units. Prices are refreshed every frame, and these sums keep
    // that cheap however many units the balance buys.
    std::vector<HugeInt> _totals;
    HugeInt _totalsDiscount;
};
