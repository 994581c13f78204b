/*
 * Holds a coin back, then flies it to posTarget and reports its arrival once.
 */
#include "minigames/defence/PerfabMoney.h"

REGISTER_COMPONENT(PerfabMoney);

namespace {

constexpr float kWaitPerFrame = 0.02f;

}  // namespace

void PerfabMoney::onStart() {
    icon->setScale(money >= 1000 ? 4 : money >= 100 ? 3 : money >= 10 ? 2 : 1);
}

void PerfabMoney::onUpdate(float) {
    if (time_wait > 0) {
        // A time_wait of 0.1 lasts about five frames, whatever their length.
        time_wait -= kWaitPerFrame;
        return;
    }
    icon->setActive(true);
    const Vec2 way = posTarget - node.position;
    if (way.length() > fVendingMachineMoneySpeed) {
        node.position += way.normalized() * fVendingMachineMoneySpeed;
        return;
    }
    onArrive();
    node.destroy();
}
