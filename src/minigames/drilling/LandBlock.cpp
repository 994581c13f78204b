/*
 * Chooses the tile's sprite from its key and level, and hides the tile once the drill head enters
 * it.
 */
#include "minigames/drilling/LandBlock.h"

#include "engine/Physics.h"
#include "minigames/drilling/RoleHand.h"

REGISTER_COMPONENT(LandBlock);

void LandBlock::onStart() {
    // Keys below kKeysPerRow belong to row 0, the one at the surface.
    image->setSprite(index < kKeysPerRow ? imageGreen : imageLevel[level % imageLevel.size()]);
    findComponent<Body>()->onEnter = [this](Node& other) {
        if (other.component<RoleHand>()) SetEnabel(false);
    };
}
