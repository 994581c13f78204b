/*
 * Works out what a business may show and sell, reading the bound business and the game state
 * afresh on each call. bind() has to come first, because the other methods follow the pointer
 * without checking it. Offers for locked businesses depend on standing(), and a purchase goes
 * through the shared game state.
 */
#include "screens/businesses/BusinessRow.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"

void BusinessRow::bind(RoleHouseObject& house) {
    // Only the address is kept, so the business must outlive the row.
    roleHouseObject = &house;
    node.name = house.name;
}

BusinessRow::Standing BusinessRow::standing() const {
    if (roleHouseObject->active) return Standing::Unlocked;
    const RoleHouseObject* previous = roleHouseObject->previous;
    // The first business has no predecessor and counts as Next. With A active and B and C locked,
    // B is Next and C is Secret.
    return !previous || previous->active ? Standing::Next : Standing::Secret;
}

BusinessRow::Offer BusinessRow::offer() const {
    RoleHouseObject& house = *roleHouseObject;
    // canBuy is left at its default of false here and in the full case below, which disables the
    // button.
    if (!house.active) return {"解锁:", standing() == Standing::Next ? inRed(amountText(house.UnLockPrice())) : ""};
    // Under a challenge's limit on all units together, a business with none can be out of room too: the limit is the
    // challenge's, not this business's.
    if (house.houseDataGame.room() <= 0) return {game().hasUnitLimit() ? "挑战店铺总数" : "店铺数量", "已达上限"};
    const bool canBuy = game().canBuyHouse(house);
    const bool buysMost = game().buyBaseNubers > RoleHouseObject::kLargestFixedStep;
    const std::string price = amountText(house.price);
    return {buysMost ? fmt::format("数量:{}", house.lRealCount) : "价格:", canBuy ? price : inRed(price), canBuy};
}

void BusinessRow::buy(const std::string& sound) {
    // A refused purchase ends here, without sound or animation.
    if (!game().buyHouse(*roleHouseObject)) return;
    playEffect(sound);
    _animator->play("bought");
}

Color BusinessRow::baseColor() const {
    const ConfigColor& color = roleHouseObject->configHouseObject->colorBase;
    return {color.r, color.g, color.b, color.a};
}
