/*
 * Runs the offer from the tapped clock to the income buff. A tap plays an ad, its callback records
 * the view and leaves the multiplier in nADAwardLook, and the next update starts the buff from
 * there. While the panel is open, each update also resets the daily record when due and redraws
 * the timer. The record lives in the shared game state, so the order of comparing and writing its
 * fields matters.
 */
#include "screens/home/HomeADPanel.h"

#include <utility>

#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "state/TableNumbers.h"
#include "ui/Game.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

constexpr float kVideosInFullBar = 8;

}  // namespace

REGISTER_COMPONENT(HomeADPanel);

void HomeADPanel::onStart() {
    onTap("btnAD", [this] { onClickAD(); });
    onTap(objADPanel->find("close"), [this] { onADClickClose(); });
    for (PerfabsADClock* clock : perfabsADClock) {
        clock->callback = [this](PerfabsADClock& tapped) { OnEventADClock(tapped); };
    }
    if (const ConfigGameBufferItem* row = tables().configBuffer.find(tables().configAD.buffHomeAD)) {
        // A row value of 3600 gives a full bar of 8 * 3600 = 28800 seconds. Without the row
        // ADMaxTime stays 0, and showPanel() then draws an empty bar.
        ADMaxTime = kVideosInFullBar * static_cast<float>(tableNumber<int64_t>(row->value));
    }
}

void HomeADPanel::onUpdate(float) {
    // Comes before the panel check, so a buff starts even if the panel has been closed meanwhile.
    // The exchange clears the value, so each reward is started once.
    if (nADAwardLook > 0) addADBufferHome(std::exchange(nADAwardLook, 0));
    if (!objADPanel->isActive()) return;
    restartChainWhenDue();
    showPanel();
}

void HomeADPanel::onADClickClose() {
    playEffect("CancelAd");
    objADPanel->setActive(false);
}

void HomeADPanel::OnEventADClock(PerfabsADClock& clock) {
    playEffect("ConfirmAd");
    // The multiplier is copied at the tap, so the callback does not need the clock. Codes other
    // than kClosed record nothing.
    ADManager::Instance().playHomeAD(guarded([this, multiplier = clock.value_double](int code) {
        if (code == ADManager::kClosed) noteWatched(multiplier);
    }));
}

void HomeADPanel::noteWatched(int64_t multiplier) {
    RoleADSave& today = game().roleADSave;
    // Must be decided before valueAD is raised below. With valueAD at 2, a multiplier of 4 counts
    // in countOneDay; a second 4 is no longer higher and counts in countOneDayAdd.
    int64_t& count = today.valueAD < multiplier ? today.countOneDay : today.countOneDayAdd;
    count = saturatingAdd(count, 1);
    today.valueAD = std::max(today.valueAD, multiplier);
    nADAwardLook = multiplier;
}

void HomeADPanel::addADBufferHome(int64_t multiplier) {
    // The buff can be null, in which case there is no multiplier to set, but the income is still
    // marked for recalculation.
    if (const BuffPtr buff = game().addGameBuffer(tables().configAD.buffHomeAD, 0)) buff->value1 = multiplier;
    game().resetUpdateMoney = true;
}

void HomeADPanel::restartChainWhenDue() {
    RoleADSave& today = game().roleADSave;
    const DateTime now = Clock::Now();
    // Assigning a whole new record returns every field except timeFreeAD to its default.
    if (VKUtils::NewDayDateTime(DateTime(today.timeFreeAD), now)) today = {.timeFreeAD = now.Ticks()};
    // The chain restarts only with no buff running and repeats allowed: with countADOpen at 3, a
    // valueAD of 4 goes back to 0, while 3 stays.
    if (!runningADBuff() && tables().configAD.oneDayLookRepeat && today.valueAD > game().countADOpen) today.valueAD = 0;
}

void HomeADPanel::showPanel() {
    const int64_t watched = ADManager::Instance().countADOneDay;
    const int64_t needed = tables().configAD.freeADCount;
    const std::string count = fmt::format("{}/{}", watched, needed);
    textADFreeTip->setText("每日免广告:" + (watched < needed ? inRed(count) : count));

    const RoleItemBuffer* buff = runningADBuff();
    const float left = buff ? static_cast<float>(buff->time) : 0;
    textADTitle->setText(buff ? fmt::format("{}倍收益", buff->value1) : "无广告收益");
    textADTimer->setText(buff ? VKUtils::FormatTimeHours(left, true) : "00:00:00");
    // Stacked time can exceed the full bar: 36000 of 28800 seconds still draws as 1.
    const float share = ADMaxTime > 0 ? std::min(left / ADMaxTime, 1.f) : 0;
    for (Image* fill : imageADPanelPercent) fill->fillAmount = share;
    // Index 1 is the ring, so this relies on the order of the list in the header.
    imageADMask->opacity = imageADPanelPercent[1]->opacity = share;
}
