/*
 * Indexes ships and destinations separately, so one of each may share a name.
 */
#include "config/ConfigGameExplore.h"

void ConfigGameExplore::init() {
    mapTree.build(trees, &ConfigGameExploreShip::name);
    mapSpaces.build(spaces, &ConfigGameExploreSpace::name);
}
