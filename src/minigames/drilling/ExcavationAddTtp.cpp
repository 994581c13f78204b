/*
 * The spawner's fields are read once, in onStart; after that moveObject is placed from the total
 * time passed, 100 units up after half a second, until timeMax is exceeded.
 */
#include "minigames/drilling/ExcavationAddTtp.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr float timeMax = 1;
constexpr float kRise = 200;

}  // namespace

REGISTER_COMPONENT(ExcavationAddTtp);

void ExcavationAddTtp::onStart() {
    VKUtils::LoadImage(icon, pathIcon, true);
    const std::string gain = fmt::format("+{}", count);
    textCount->setText(isDouble ? inRed(gain) : gain);
}

void ExcavationAddTtp::onUpdate(float seconds) {
    timemove += seconds;
    if (timemove > timeMax) return node.destroy();
    moveObject->setLocalPosition({0, timemove * kRise / timeMax});
}
