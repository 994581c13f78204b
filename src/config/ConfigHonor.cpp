/*
 * Builds separate indexes, so an achievement and a milestone may share a name.
 */
#include "config/ConfigHonor.h"

void ConfigHonor::init() {
    mapTree.build(trees, &ConfigHonorItem::name);
    mapTree2.build(trees2, &ConfigHonorMilestone::name);
}
