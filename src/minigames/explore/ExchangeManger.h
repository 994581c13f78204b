// Plans and makes the trades up the ore ladder that cover what an order asks for.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigOres.h"

// The source ore of one rung.
struct ExchangeObject {
    std::string name;
    const ConfigOreExchange* configOreExchange = nullptr;
    int64_t countWant = 0;  // asked for by the order
    int64_t countMust = 0;  // used from the bag; for the lowest ore, all that it would take
    int64_t countMake = 0;  // still to be made from the ore below
};

class ExchangeManger {
public:
    ExchangeManger();

    // An ore that is no rung's source is ignored, and no more is wanted than its stack can hold.
    void AddCountWant(const std::string& name, int64_t units);
    // Whether something is wanted and the bag covers it. The bag is not changed.
    bool CalculateHeadExchange();
    // Carries out a plan that the bag covers.
    void exchange();
    // The lowest ore; null when the ladder is empty.
    const ExchangeObject* ExchangeFirst() const {
        return listExchangeObject.empty() ? nullptr : &listExchangeObject.front();
    }

private:
    std::vector<ExchangeObject> listExchangeObject;  // from the lowest ore up
};
