// Tuning of the street stall and its special customers. Ranges exclude their maximum; `order` is a draw weight.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigValues.h"
#include "config/Fields.h"
#include "util/DateTime.h"

struct ConfigGameStreetCustomerRicher {
    int32_t order = 0;
    ConfigVector2 speed;
    float speedDouble = 0;                 // factor on his speed once tapped
    int32_t min_value = 0, max_value = 0;  // seconds of income that he pays
    RECORD_FIELDS(order, speed, speedDouble, min_value, max_value)
};

// A visitor that comes at certain hours and starts a buff when it is caught.
struct ConfigGameStreetCustomerCatch {
    int32_t order = 0;
    ConfigVector2 speed;
    int32_t min_value = 0, max_value = 0;  // taps needed
    float timeChange = 0;                  // read by no rule
    std::string buff;
    std::string time_start, time_end;  // "HH:MM" or "HH:MM:SS", possibly after a date
    RECORD_FIELDS(order, speed, min_value, max_value, timeChange, buff, time_start, time_end)

    // Both bounds count; a start later than the end runs past midnight.
    bool comesAt(DateTime time) const;
};
using ConfigGameStreetCustomerGhost = ConfigGameStreetCustomerCatch;
using ConfigGameStreetCustomerCat = ConfigGameStreetCustomerCatch;

struct ConfigGameStreetCustomerMoney {
    int32_t order = 0;
    int32_t min_value = 0, max_value = 0;  // factor on the goods' price
    float waitSpeed = 0;                   // a higher value shortens the wait
    RECORD_FIELDS(order, min_value, max_value, waitSpeed)
};

struct ConfigGameStreetCustomerPurchase {
    int32_t order = 0;
    int32_t value = 0;        // units wanted
    int32_t value_count = 0;  // stalls owned per further unit wanted
    float waitSpeed = 0;
    RECORD_FIELDS(order, value, value_count, waitSpeed)
};

struct ConfigStreet {
    int32_t nStreetUpgradeMaxCount = 0;              // most cards that the upgrades tab shows
    int32_t nStreetMaxCount = 0;                     // most stock of one goods line
    int32_t nStreetMaxCountAD = 0;                   // advertisements a day
    std::string nStreetBufferAD;                     // the buff that the advertisement starts
    float timeProcessing = 0;                        // seconds to serve a customer
    float timeShopping = 0, timeAngry = 0;           // read by no rule
    ConfigVector2 speedCustomerMove;                 // along the road, and down to a seat
    float timeCustomerMin = 0, timeCustomerMax = 0;  // pause before the next customer
    int32_t orderCustomerNormal = 0;
    int32_t value_count = 0;  // stalls owned per further multiple of the price
    std::vector<std::string> imgHeadCustomer;
    ConfigGameStreetCustomerRicher Richer;
    ConfigGameStreetCustomerGhost Ghost;
    ConfigGameStreetCustomerCat Cat;
    ConfigGameStreetCustomerMoney Moneyer;
    ConfigGameStreetCustomerPurchase Purchase;
    RECORD_FIELDS(nStreetUpgradeMaxCount, nStreetMaxCount, nStreetMaxCountAD, nStreetBufferAD, timeProcessing,
                  timeShopping, timeAngry, speedCustomerMove, timeCustomerMin, timeCustomerMax, orderCustomerNormal,
                  value_count, imgHeadCustomer, Richer, Ghost, Cat, Moneyer, Purchase)
};
