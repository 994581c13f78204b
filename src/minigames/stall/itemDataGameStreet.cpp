/*
 * Unlocks a goods line once enough of the business it depends on is owned, and adds up what its
 * customers have reserved.
 */
#include "minigames/stall/itemDataGameStreet.h"

#include "minigames/stall/StreetRules.h"
#include "ui/Game.h"

void itemDataGameStreet::calculate() {
    active = active || jsonData->int_house <= game().amountHouse(jsonData->key_house);
}

int32_t itemDataGameStreet::amount() const {
    return StreetRules::stockOf(*jsonData);
}

int64_t itemDataGameStreet::wantAmount() const {
    int64_t sum = 0;
    for (const auto& [customer, count] : mapCustomerBaseAmount) sum += count;
    return sum;
}
