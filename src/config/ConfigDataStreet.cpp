#include "config/ConfigDataStreet.h"

#include "util/UnitText.h"

HugeInt ConfigItemDataStreet::price() const {
    // Adding half the divisor rounds: cost 3 at 15000 gives 50000 / 10000 = 5, from 4.5.
    return (int_cost * price_percent + 5000) / 10000;
}

void ConfigDataStreet::init() {
    for (ConfigItemDataStreet& good : trees) {
        good.int_output = UnitText::parse(good.txt_output);
        good.int_cost = UnitText::parse(good.txt_cost);
        good.int_house = UnitText::parse(good.txt_house);
    }
    mapTree.build(trees, &ConfigItemDataStreet::name);
}
