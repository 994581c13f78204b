/*
 * Sends customers down one row's road at random intervals and answers what they report back. A
 * countdown in onUpdate leads to spawnCustomer, which draws a class, creates the matching visitor
 * and gives it onDelegateStreetSit as its link to the row. Seats are managed here in
 * mapCustomerOwn, while money and tap effects are passed on to gameStreetControl.
 */
#include "minigames/stall/GameStreetStall.h"

#include "minigames/stall/CustomerStreet.h"
#include "minigames/stall/GameStreetControl.h"
#include "minigames/stall/ObjectCustomerStreetRicher.h"
#include "platform/Clock.h"
#include "ui/Game.h"

using enum emCustomerClass;

REGISTER_COMPONENT(GameStreetStall);

bool GameStreetStall::onDelegateStreetSit(size_t seat, CustomerBase& customer, StreetSitCode code, const HugeInt& money,
                                          const HugeInt& profit) {
    using enum StreetSitCode;
    const Vec2 place = customer.btnCustomer->canvasPosition();
    switch (code) {
        case AskSeat:
            if (mapCustomerOwn[seat]) return false;
            // Asking and taking are one step, so a customer who gets true already holds the seat
            // while still on the way to it.
            mapCustomerOwn[seat] = &customer;
            break;
        case SeatFreed: mapCustomerOwn[seat] = nullptr; break;
        // Boxes are numbered through all rows: with three seats to a row, seat 2 of row 1 uses box
        // 1 * 3 + 2 = 5.
        case SaleSettled: gameStreetControl->addSitMoney(money, profit, index * CustomerSit.size() + seat); break;
        case MoneyPaid: gameStreetControl->addMoney(money, profit, place); break;
        case RicherTapped: gameStreetControl->EffectRicherClick(place); break;
        case GhostTapped: gameStreetControl->EffectGhostClick(place); break;
        case CatTapped: gameStreetControl->EffectCatClick(place); break;
    }
    return true;
}

void GameStreetStall::onUpdate(float seconds) {
    // The rate scales the time that passes, not the pause drawn: at a rate of 2, a pause of 4 is
    // over after 2 seconds.
    timer -= seconds * StreetRules::spawnRate();
    if (timer >= 0) return;
    timer = StreetRules::drawSpawnPause();
    spawnCustomer();
}

void GameStreetStall::spawnCustomer() {
    RandomWeightHelper<emCustomerClass> randomCustomerHelper = StreetRules::customerPool(Clock::Now());
    emCustomerClass drawn = randomCustomerHelper.GetRandomWeightValue();
    const bool sellsAnything = std::ranges::any_of(gameStreetControl->listItemDataStreet, &itemDataGameStreet::active);
    // While no goods are active, a ghost is replaced by an ordinary customer, who then has no wish
    // and just walks past.
    if (drawn == Customer_Ghost && !sellsAnything) drawn = Customer_Normal;

    if (drawn == Customer_Richer || drawn == Customer_Ghost || drawn == Customer_Cat) {
        return sendDownRoad(*spawn<ObjectCustomerStreetRicher>(perfabCustomerRicher, road), drawn, road->size().y / 2);
    }
    auto* customer = spawn<CustomerStreet>(perfabCustomer, road);
    customer->gameStreetControl = gameStreetControl;
    customer->sit = CustomerSit;
    // The check also keeps drawWish from drawing out of an empty pool.
    if (sellsAnything) customer->wantItemDataStreet = drawWish();
    sendDownRoad(*customer, drawn, road->size().y);
}

void GameStreetStall::sendDownRoad(CustomerBase& customer, emCustomerClass customerClass, float y) {
    customer.doDelegateStreetSit = std::bind_front(&GameStreetStall::onDelegateStreetSit, this);
    customer.customerClass = customerClass;
    customer.node.setLocalPosition({CustomerBase::kRoadEnd, y});
    customer.node.setScale(CustomerScale);
    // Newcomers go behind the people already on the road.
    customer.node.sendToBack();
}

const ConfigItemDataStreet* GameStreetStall::drawWish() const {
    RandomWeightHelper<const ConfigItemDataStreet*> randomWeightHelper;
    for (const itemDataGameStreet& line : gameStreetControl->listItemDataStreet) {
        // Here `order` serves as the weight in the draw, not as a position in a list.
        if (line.active) randomWeightHelper.AddWeightItem(line.jsonData, line.jsonData->order);
    }
    return randomWeightHelper.GetRandomWeightValue();
}
