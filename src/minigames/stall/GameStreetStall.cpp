#include "minigames/stall/GameStreetStall.h"

#include "minigames/stall/CustomerStreet.h"
#include "minigames/stall/GameStreetControl.h"
#include "minigames/stall/ObjectCustomerStreetRicher.h"
#include "platform/Clock.h"
#include "ui/Game.h"

using enum emCustomerClass;

REGISTER_COMPONENT(GameStreetStall);

bool GameStreetStall::takeSeat(size_t seat, CustomerBase& customer) {
    if (mapCustomerOwn[seat]) return false;
    mapCustomerOwn[seat] = &customer;
    return true;
}

void GameStreetStall::settleSale(size_t seat, const HugeInt& money, const HugeInt& profit) {
    gameStreetControl->addSitMoney(money, profit, index * CustomerSit.size() + seat);
}

void GameStreetStall::onUpdate(float seconds) {
    timer -= seconds * StreetRules::spawnRate();
    if (timer >= 0) return;
    timer = StreetRules::drawSpawnPause();
    spawnCustomer();
}

void GameStreetStall::spawnCustomer() {
    emCustomerClass drawn = StreetRules::customerPool(Clock::Now()).GetRandomWeightValue();
    const bool sellsAnything = std::ranges::any_of(gameStreetControl->listItemDataStreet, &itemDataGameStreet::active);
    if (drawn == Customer_Ghost && !sellsAnything) drawn = Customer_Normal;

    if (drawn == Customer_Richer || drawn == Customer_Ghost || drawn == Customer_Cat) {
        return sendDownRoad(*spawn<ObjectCustomerStreetRicher>(perfabCustomerRicher, road), drawn, road->size().y / 2);
    }
    auto* customer = spawn<CustomerStreet>(perfabCustomer, road);
    if (sellsAnything) customer->wantItemDataStreet = drawWish();
    sendDownRoad(*customer, drawn, road->size().y);
}

void GameStreetStall::sendDownRoad(CustomerBase& customer, emCustomerClass customerClass, float y) {
    customer.gameStreetStall = this;
    customer.customerClass = customerClass;
    customer.node.setLocalPosition({CustomerBase::kRoadEnd, y});
    customer.node.setScale(CustomerScale);
    customer.node.sendToBack();
}

itemDataGameStreet* GameStreetStall::drawWish() const {
    RandomWeightHelper<itemDataGameStreet*> pool;
    for (itemDataGameStreet& line : gameStreetControl->listItemDataStreet) {
        if (line.active) pool.AddWeightItem(&line, line.jsonData->order);
    }
    return pool.GetRandomWeightValue();
}
