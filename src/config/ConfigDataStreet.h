// The goods sold at the street stall.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"
#include "util/HugeInt.h"

struct ConfigItemDataStreet {
    std::string name;
    int32_t price_percent = 0;  // selling price in hundredths of a percent of the cost
    std::string icon, iconFrame;
    int32_t order = 0;
    std::string key_house, txt_house;  // the business and its units that unlock the line
    std::string txt_output;            // read by no rule
    std::string txt_cost;
    RECORD_FIELDS(name, price_percent, icon, iconFrame, order, key_house, txt_house, txt_output, txt_cost)

    // Derived by init.
    HugeInt int_output, int_cost, int_house;

    // The selling price of one unit, rounded to the nearest.
    HugeInt price() const;
};

struct ConfigDataStreet {
    std::vector<ConfigItemDataStreet> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init();
    const ConfigItemDataStreet* find(const std::string& name) const { return mapTree.find(trees, name); }
};
