// The goods loaded for an order, and what they earn. They stay in the bag until the ship departs.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigGameExplore.h"
#include "util/HugeInt.h"

struct ConfigUsedToolItem;

int64_t amountInBag(const std::string& name);
int64_t bagCapacityFor(const std::string& name);

// One line of an order.
struct IndentGood {
    std::string name;
    int64_t need = 0;
    int64_t count = 0;  // loaded
    const ConfigUsedToolItem* configUsedToolItem = nullptr;
    bool isFoods = false;

    void load();
    bool isFull() const { return count >= need; }
    // What the loaded ore would sell for.
    HugeInt price() const;
    // The bonus of a food in hundredths of a percent; one unit gives as much as a full load.
    HugeInt PriceAdd() const;
};

struct Cargo {
    static constexpr int kFoodsFull = 1;
    static constexpr int kOresFull = 2;

    struct Income {
        HugeInt bigIndentMoney;      // from the order
        HugeInt bigIndentMoneyBase;  // from the passengers
    };

    std::vector<IndentGood> goods;

    // Whether every line of the kind is loaded in full; also when the order asks for none of it.
    bool isLoaded(bool isFoods) const;
    // Either flag makes a full load. A kind that the order does not ask for sets no flag, so that an order of ores
    // alone is a full load only once its ores are loaded.
    int isFullPackage() const;
    Income income(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space) const;
};
