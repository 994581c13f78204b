/*
 * Flies a coin in a straight line to a point on the canvas once its wait is over, then destroys
 * its node.
 */
#include "minigames/stall/PerfabStreetMoney.h"

#include "util/Random.h"

REGISTER_COMPONENT(PerfabStreetMoney);

void PerfabStreetMoney::onCreate() {
    node.rotation = Random::Range(0.f, 360.f);
}

void PerfabStreetMoney::play(Vec2 canvasTarget, float flightSeconds, float waitSeconds) {
    posStart = _body->localPosition();
    // The node is turned at random, so the target must be converted into its space first.
    posEnd = node.fromCanvas(canvasTarget);
    timeLenth = flightSeconds;
    timeWait = waitSeconds;
    moving = true;
}

void PerfabStreetMoney::onUpdate(float seconds) {
    if (!moving) return;
    time += seconds;
    const float flown = time - timeWait;
    if (flown >= timeLenth) return node.destroy();
    if (flown > 0) _body->setLocalPosition(lerp(posStart, posEnd, flown / timeLenth));
}
