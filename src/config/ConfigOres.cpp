#include "config/ConfigOres.h"

void ConfigOres::init() {
    mapTree.build(trees, &ConfigOreItem::name);
    mapTree.erase("");  // a row without a name is a bare cell, not an ore
    mapExchange.build(treesExchange, &ConfigOreExchange::name);
    mapExchangeTarget.build(treesExchange, &ConfigOreExchange::name_target);
}
