/*
 * Runs a coin through an endless cycle: a hidden wait, a short fade-in, then a drift during which
 * it fades and usually shrinks. Play() draws new random values for the whole cycle, and move()
 * calls it again at the end. One clock, time, serves all phases and is set to zero at each change.
 */
#include "screens/businesses/PerfabMoneyAnimator.h"

#include "util/Random.h"

namespace {

constexpr float outTime = 0.3f;
constexpr int kDrift = 50;

}  // namespace

REGISTER_COMPONENT(PerfabMoneyAnimator);

void PerfabMoneyAnimator::Play() {
    const Vec2 reach = node.parent()->size() / 2;
    posStart.x = Random::Range(0.f, reach.x);
    // x was drawn as a distance from the middle, and this picks the side.
    if (Random::Range(0, 100) % 2 == 0) posStart.x = -posStart.x;
    posStart.y = Random::Range(-reach.y, reach.y);
    // The height stays the same while x heads for a point within 50 of the parent's middle.
    posDest = {static_cast<float>(Random::Range(-kDrift, kDrift)), posStart.y};
    timeMax = Random::Range(3.f, 5.f);
    timeDelay = Random::Range(0.f, 3.f);
    colorA = Random::Range(0.2f, 0.3f);
    fScale = Random::Range(0.3f, 0.5f);
    // The upper bound is the starting scale, so the coin never grows.
    fScaleTo = Random::Range(0.f, fScale);
    time = 0;
    status = FadingIn;

    node.position = posStart;
    image->setActive(false);
    image->opacity = 0;
    image->setScale(fScale);
    image->rotation = Random::Range(0.f, 360.f);
}

void PerfabMoneyAnimator::onUpdate(float seconds) {
    time += seconds;
    // An inactive image marks the waiting phase, which has no Status value of its own.
    if (!image->isActive()) {
        if (time < timeDelay) return;
        time = 0;
        image->setActive(true);
    }
    // The frame that ends a phase only starts the next one.
    if (status == FadingIn ? fadeIn() : move()) image->rotation = std::fmod(image->rotation + seconds, 360.f);
}

bool PerfabMoneyAnimator::fadeIn() {
    if (time >= outTime) {
        time = 0;
        status = Moving;
        return false;
    }
    // With a peak of 0.2, the opacity after 0.15 of the 0.3 seconds is 0.1.
    image->opacity = time / outTime * colorA;
    return true;
}

bool PerfabMoneyAnimator::move() {
    if (time >= timeMax) {
        Play();
        return false;
    }
    const float t = time / timeMax;
    image->opacity = (1 - t) * colorA;
    image->setScale(std::lerp(fScale, fScaleTo, t));
    // Squaring t makes the coin start slowly: at half the time it has covered a quarter of the
    // way, while its opacity is already half the peak.
    node.position = lerp(posStart, posDest, t * t);
    return true;
}
