/*
 * Each clock works out its own status from the game in every update and sets its images and button
 * to match, so the clocks of a panel stay in step without knowing each other. A tap only calls the
 * callback.
 */
#include "screens/home/PerfabsADClock.h"

#include "ui/Game.h"

namespace {

constexpr int64_t kFirstMultiplier = 2;

}  // namespace

REGISTER_COMPONENT(PerfabsADClock);

const RoleItemBuffer* runningADBuff() {
    const BuffPtr& buff = game().roleItemBufferAD;
    return buff && buff->time > 0 ? buff.get() : nullptr;
}

void PerfabsADClock::onStart() {
    text->setText(fmt::format("{}倍", value_double));
    onTap(button, [this] { OnClick(); });
}

void PerfabsADClock::OnClick() {
    if (callback) callback(*this);
}

PerfabsADClock::emADClock PerfabsADClock::currentStatus() const {
    // With countADOpen at 2, the multipliers 2 and 3 are open and 4 is locked.
    const int64_t highest = game().countADOpen + 1;
    if (value_double > highest) return ADC_LOCK;

    const RoleADSave& today = game().roleADSave;
    const RoleItemBuffer* buff = runningADBuff();
    // The floor of 1 makes the clock for 2 the first to be playable on a fresh day. Once 2 is
    // reached, 3 can be played and 4 has to wait.
    const int64_t reached = std::max({buff ? buff->value1 : 0, today.valueAD, kFirstMultiplier - 1});
    if (value_double < reached) return ADC_OVER;
    if (value_double > reached) return value_double == reached + 1 ? ADC_CANPLAY : ADC_NOTPLAY;
    if (buff) return ADC_NOW;
    // With no buff running, the highest open clock can be watched again until the day's extra
    // views are used up.
    return reached == highest && today.countOneDayAdd < tables().configAD.ADCountAdd ? ADC_CANPLAY : ADC_OVER;
}

void PerfabsADClock::SetStatus(emADClock newStatus) {
    status = newStatus;
    imageLock->setActive(status == ADC_LOCK);
    imageNow->setActive(status == ADC_NOW);
    imageOver->setActive(status == ADC_OVER || status == ADC_LOCK);
    button->setActive(status == ADC_CANPLAY || status == ADC_NOTPLAY);
    button->setInteractable(status == ADC_CANPLAY);
    _face->grey = status != ADC_CANPLAY;
    _invitation->setActive(status == ADC_CANPLAY);
    text->setActive(status != ADC_LOCK);
}
