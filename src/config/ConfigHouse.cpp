/*
 * Turns the textual amounts of each business into HugeInt numbers and indexes the rows by name.
 */
#include "config/ConfigHouse.h"

#include "util/UnitText.h"

void ConfigHouse::init() {
    for (ConfigHouseObject& row : trees) {
        row.int_output = UnitText::parse(row.output);
        row.int_price = UnitText::parse(row.price);
        row.int_percent = UnitText::parse(row.percent);
    }
    mapTree.build(trees, &ConfigHouseObject::name);
}
