/*
 * Indexes the items by name and the qualities by number, so both finds depend on init.
 */
#include "config/ConfigUsedTools.h"

void ConfigUsedTools::init() {
    mapTree.build(trees, &ConfigUsedToolItem::name);
    mapQuality.build(treesQuality, &ConfigQualityTools::quality);
}
