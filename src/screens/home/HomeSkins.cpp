/*
 * Shows one scene by its index and sends the animation triggers to that scene's animator alone,
 * for a tap or after a random idle wait.
 */
#include "screens/home/HomeSkins.h"

#include "util/Random.h"

namespace {

constexpr float kShortestIdleWait = 10;
constexpr float kLongestIdleWait = 20;

}  // namespace

REGISTER_COMPONENT(HomeSkins);

void HomeSkins::SwitchLayerHome(int layer) {
    layer_home = layer;
    for (int i = 0; i < std::ssize(layerHome); ++i) layerHome[i]->setActive(i == layer);
}

void HomeSkins::reactToTap() {
    trigger("click");
    freeTime = 0;
}

void HomeSkins::onUpdate(float seconds) {
    // A tap restarts the elapsed time but keeps the limit; a new limit is drawn only after a
    // fidget.
    if ((freeTime += seconds) <= freeTimeMax) return;
    trigger("idle2");
    waitForIdle();
}

void HomeSkins::waitForIdle() {
    freeTime = 0;
    freeTimeMax = Random::Range(kShortestIdleWait, kLongestIdleWait);
}

void HomeSkins::trigger(std::string_view name) {
    // SwitchLayerHome() stores the index unchecked, so it is checked here.
    if (layer_home >= 0 && layer_home < std::ssize(animatorHome)) animatorHome[layer_home]->setTrigger(name);
}
