/*
 * Turns the number texts of the upgrade rows into HugeInt values and indexes the rows by name.
 */
#include "config/ConfigStreetUpgrade.h"

#include "util/UnitText.h"

void ConfigStreetUpgrade::init() {
    for (ConfigStreetUpgradeItem& row : trees) {
        row.int_price = UnitText::parse(row.txt_price);
        row.int_house = UnitText::parse(row.txt_house);
        row.int_condition_maxMoney = UnitText::parse(row.condition_maxMoney);
    }
    // The index holds positions, so reordering trees needs another build.
    mapTree.build(trees, &ConfigStreetUpgradeItem::name);
}
