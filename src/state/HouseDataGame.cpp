/*
 * Builds the price ladder of one business and answers what the next units cost and how many a
 * balance buys. nextRung extends the undiscounted listPrice by the rule of the running challenge,
 * getPrice takes the discount off, and priceOfFirst adds the results up in _totals. The price of a
 * batch is then the difference of two sums. Whatever changes the undiscounted prices must clear
 * both lists, whereas a changed discount is noticed by priceOfFirst.
 */
#include "state/HouseDataGame.h"

#include <algorithm>

#include "state/Percent.h"
#include "state/Zentavo.h"

using enum enChallengeMode;

namespace {
constexpr int kGrowthV6 = 33;
constexpr int kGrowthV8 = 100;
constexpr int kFactorV14 = 9;

// In this challenge every unit owned, of any kind, makes every business nine times dearer.
HugeInt priceV14(const HugeInt& firstPrice, int64_t unitsOwned) {
    // A first price of 10 with 2 units owned gives 10 * 81 = 810.
    return firstPrice * HugeInt::Pow(kFactorV14, static_cast<int>(std::max<int64_t>(unitsOwned, 0)));
}
}  // namespace

void HouseDataGame::init() {
    amount = 0;
    level = 0;
    money = 0;
    listPrice = {roleHouseObject->configHouseObject->int_price};
    _totals.clear();
}

void HouseDataGame::ResetPriceLIst() {
    const Zentavo& game = Zentavo::Instance();
    const HugeInt& first = roleHouseObject->configHouseObject->int_price;
    listPrice = {game.modeChallenge == CM_ChallengeMode_V14 ? priceV14(first, game.totalHouseCount) : first};
    _totals.clear();
}

HugeInt HouseDataGame::nextRung() const {
    const Zentavo& game = Zentavo::Instance();
    switch (game.modeChallenge) {
        case CM_ChallengeMode_V6: return nextPrice33(listPrice.back());
        case CM_ChallengeMode_V8: return nextPrice(listPrice.back(), kGrowthV8);
        // The new entry's index is the list's size, so the exponent is the total there would be if
        // this business held that many units. With 10 units in all, 4 of them here, and 5 entries,
        // it is 10 + 5 - 4 = 11.
        case CM_ChallengeMode_V14:
            return priceV14(roleHouseObject->configHouseObject->int_price,
                            game.totalHouseCount + std::ssize(listPrice) - amount);
        default: return nextPrice(listPrice.back());
    }
}

HugeInt HouseDataGame::getPrice(int64_t number) {
    while (std::ssize(listPrice) < number + 2) listPrice.push_back(nextRung());
    return discounted(listPrice[number], Zentavo::Instance().EvolutionHouseCheap);
}

// The returned reference points into _totals and may dangle once a later call grows or rebuilds
// the list. Entry 0 is the empty sum.
const HugeInt& HouseDataGame::priceOfFirst(int64_t count) {
    const HugeInt& discount = Zentavo::Instance().EvolutionHouseCheap;
    if (_totals.empty() || discount != _totalsDiscount) {
        _totals.assign(1, 0);
        _totalsDiscount = discount;
    }
    while (std::ssize(_totals) <= count) _totals.push_back(_totals.back() + getPrice(std::ssize(_totals) - 1));
    return _totals[count];
}

HugeInt HouseDataGame::getPriceOfNext(int64_t count) {
    HugeInt total;
    getPriceOfNext(count, total);
    return total;
}

void HouseDataGame::getPriceOfNext(int64_t count, HugeInt& out) {
    // The larger sum is asked for first, so the second call finds its entry already there.
    out = priceOfFirst(amount + count);
    out -= priceOfFirst(amount);
}

int64_t HouseDataGame::getCountFollowMoney(const HugeInt& balance, HugeInt& outPrice) {
    // Adding what the owned units cost turns the balance into a bound on the running sums, which
    // can then be searched by bisection. With no units owned, prices of 10, 11 and 12 and a
    // balance of 21, the sums are 0, 10, 21 and 33. Only 10 lies below 21, so the count is 1: an
    // exact match doesn't qualify.
    const HugeInt reach = priceOfFirst(amount) + balance;
    const int64_t limit = amount + room();
    while (std::ssize(_totals) <= limit && _totals.back() < reach) priceOfFirst(std::ssize(_totals));

    const auto first = _totals.begin() + amount + 1;
    // Earlier calls may have grown the sums past the limit, so the search is cut off there.
    const auto last = _totals.begin() + std::min<int64_t>(limit + 1, std::ssize(_totals));
    const int64_t count =
        std::partition_point(first, last, [&](const HugeInt& total) { return total < reach; }) - first;
    getPriceOfNext(std::max<int64_t>(count, 1), outPrice);
    return count;
}

int64_t HouseDataGame::room() const {
    const Zentavo& game = Zentavo::Instance();
    switch (game.modeChallenge) {
        case CM_ChallengeMode_V7: return game.GetMaxHouseCountV7();
        case CM_ChallengeMode_V15: return game.GetMaxHouseCountV15();
        default: return std::max<int64_t>(game.config->configHouse.maxAmount - amount, 0);
    }
}

HugeInt HouseDataGame::nextPrice(const HugeInt& price) const {
    return nextPrice(price, roleHouseObject->configHouseObject->int_percent);
}

HugeInt HouseDataGame::nextPrice(const HugeInt& price, const HugeInt& percent) {
    // Multiplying before dividing keeps the fraction until the end: 10 raised by 15 percent is
    // 1150 / 100 = 11. A price of 1 would stay at 1.
    return price * (percent + kWholePercent) / kWholePercent;
}

HugeInt HouseDataGame::nextPrice33(const HugeInt& price) {
    return nextPrice(price, kGrowthV6);
}
