/*
 * Turns the stall's table values, the player's holdings and the running buffs into the numbers
 * that the stall works with. The functions keep no state of their own and read the game afresh on
 * each call, so a result holds only until the game changes. Several of them draw at random, and a
 * second call may then give a different answer.
 */
#include "minigames/stall/StreetRules.h"

#include "state/TableNumbers.h"
#include "ui/Game.h"

using enum emCustomerClass;

namespace {

constexpr int kRicherWeightInCrowd = 3;
constexpr int64_t kMostBulkUnits = 100;
constexpr float kServingAnimationSeconds = 10;
constexpr float kShortestServingSeconds = 0.1f;
constexpr float kSlowestServingSpeed = 0.1f;

const ConfigStreet& street() {
    return tables().configstreet;
}

bool runs(const BuffPtr& buff) {
    return buff && buff->time > 0;
}

template <class Number>
Number timesOf(const BuffPtr& buff, Number whenOver) {
    return runs(buff) ? tableNumber<Number>(buff->configGameBufferItem->times) : whenOver;
}

float orOne(float factor) {
    return factor > 0 ? factor : 1;
}

// How many whole groups of that size the owned stalls make.
int64_t stallsPer(int32_t groupSize) {
    return groupSize > 0 ? std::max<int64_t>(game().amountHouse(StreetRules::keyGame), 0) / groupSize : 0;
}

HugeInt raisedByStalls(const HugeInt& money) {
    // With 25 stalls in groups of 10 there are two whole groups, so 100 becomes 300.
    return money + money * stallsPer(street().value_count);
}

}  // namespace

namespace StreetRules {

int32_t stockOf(const ConfigItemDataStreet& goods) {
    const RoleItemStreet* roleData = game().findItemStreet(goods.name, false);
    return roleData ? std::max(roleData->amount, 0) : 0;
}

int32_t countCanBuy(int32_t own, int32_t want, int32_t max) {
    // At a limit of 50 with 45 in stock, a wish for 10 gives 5. A stock above the limit counts as
    // full and gives 0.
    return std::min(want, max - std::clamp(own, 0, std::max(max, 0)));
}

Restock restock(const ConfigItemDataStreet& goods, int32_t stock, int32_t multiple) {
    const HugeInt& money = game().MyMoney();
    Restock offer;
    offer.amountBuy = countCanBuy(stock, multiple, street().nStreetMaxCount);
    offer.price = goods.int_cost * offer.amountBuy;
    // Only this quantity shrinks to fit the balance; the others are all or nothing. At a cost of 3
    // and a balance of 100, a request for 100 units becomes 33 units for 99.
    if (multiple == kBuyMost && money < offer.price) {
        offer.amountBuy = money > 0 ? static_cast<int32_t>((money / goods.int_cost).ToInt64()) : 0;
        if (offer.amountBuy > 0) offer.price = goods.int_cost * offer.amountBuy;
    }
    // A full stock makes the price 0, which must not count as a purchase.
    offer.canBuy = offer.price > 0 && money >= offer.price;
    return offer;
}

int64_t rowsOwned() {
    // The first row needs no upgrade.
    int64_t rows = 1;
    for (const ConfigStreetUpgradeItem& row : tables().configstreetupgrade.trees) {
        if (row._class == emStreetUpgradeItem::street && game().checkUpgradeStreet(row.name)) {
            rows += tableNumber<int32_t>(row.value);
        }
    }
    return rows;
}

RandomWeightHelper<emCustomerClass> customerPool(DateTime now) {
    // Only this one of the two crowd buffs raises the weight: an order of 10 then counts as 30.
    const int richerFactor = runs(game().roleStreetMiniGameBufferSpeedX2) ? kRicherWeightInCrowd : 1;
    RandomWeightHelper<emCustomerClass> pool;
    pool.AddWeightItem(Customer_Normal, street().orderCustomerNormal);
    pool.AddWeightItem(Customer_Richer, street().Richer.order * richerFactor);
    pool.AddWeightItem(Customer_Money, street().Moneyer.order);
    pool.AddWeightItem(Customer_Purchase, street().Purchase.order);
    if (street().Ghost.comesAt(now)) pool.AddWeightItem(Customer_Ghost, street().Ghost.order);
    if (street().Cat.comesAt(now)) pool.AddWeightItem(Customer_Cat, street().Cat.order);
    return pool;
}

// A buff takes the place of half of the usual rate, so one below 1 thins the crowd.
float spawnRate() {
    // Without a buff the sum is 0, which orOne turns into 1, so the rate is 2. A buff of 3 makes
    // it 4, one of 0.5 makes it 1.5, and two running buffs add up.
    return 1 + orOne(timesOf(game().roleStreetMiniGameBufferSpeedX2, 0.f) +
                     timesOf(game().roleStreetMiniGameBufferSpeed, 0.f));
}

float drawSpawnPause() {
    return Random::Range(street().timeCustomerMin, street().timeCustomerMax) / orOne(game()._speedStreetCustomerNew);
}

float moveFactor() {
    return orOne(game()._speedStreetCustomerMove);
}

bool isRushHour() {
    return runs(game().roleStreetMiniGameBufferSpeed) || runs(game().roleStreetMiniGameBufferSpeedX2);
}

float servingSpeed() {
    // The floor keeps the division below from meeting zero or a negative time when the reduction
    // exceeds the processing time. Four seconds of serving play the animation at speed 2.5.
    const float seconds = std::max(street().timeProcessing - game()._timeStreetCustomerWait, kShortestServingSeconds);
    return std::max(kServingAnimationSeconds / seconds, kSlowestServingSpeed);
}

int32_t bulkAmount() {
    const ConfigGameStreetCustomerPurchase& bulk = street().Purchase;
    // The stalls' share is capped while it is still 64 bits wide, so the later cast to 32 bits
    // cannot overflow. A base of 5 with four whole groups gives 9.
    const int64_t more = std::min(stallsPer(bulk.value_count), kMostBulkUnits);
    return static_cast<int32_t>(std::clamp<int64_t>(bulk.value + more, 1, kMostBulkUnits));
}

HugeInt calculatePrice(const ConfigItemDataStreet& goods, emCustomerClass customerClass, int32_t amount) {
    HugeInt price = game().priceStreetItem(goods.price());
    // The factor is drawn on each call, so a price that is shown and then charged has to come from
    // a single call.
    if (customerClass == Customer_Money) price *= Random::Range(street().Moneyer.min_value, street().Moneyer.max_value);
    price = raisedByStalls(price) * amount * timesOf<int64_t>(game().roleStreetMiniGameBuffer, 1);
    // The points are a percentage on top of everything before: 20 points turn 500 into 600.
    if (game().bigGamePoint > 0) price += price * game().bigGamePoint / 100;
    return price;
}

HugeInt drawRicherTip() {
    return raisedByStalls(game().MoneySeconds * Random::Range(street().Richer.min_value, street().Richer.max_value));
}

}  // namespace StreetRules
