/*
 * Lights the stars whose index is below the level: level 3 lights indexes 0 to 2, and level 0
 * lights none.
 */
#include "screens/achievements/StarRow.h"

REGISTER_COMPONENT(StarRow);

void StarRow::show(int64_t level) {
    for (int i = 0; i < std::ssize(imageStar); ++i) imageStar[i]->setActive(i < level);
}
