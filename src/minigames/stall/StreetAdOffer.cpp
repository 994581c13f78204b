/*
 * Offers a buff in return for watching an advertisement, up to a daily limit that is counted in
 * the saved game. The count starts again when the component starts on a new day. A finished
 * advertisement only raises a flag and the count; the next update hands out the buff.
 */
#include "minigames/stall/StreetAdOffer.h"

#include <utility>

#include "platform/Clock.h"
#include "shell/ADManager.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

int64_t adsLeft() {
    // A negative count in the save is taken as 0, so it cannot raise the limit.
    return tables().configstreet.nStreetMaxCountAD - std::max<int64_t>(game().roleSimgameStreetSave.countAD, 0);
}

}  // namespace

REGISTER_COMPONENT(StreetAdOffer);

void StreetAdOffer::onStart() {
    RoleSimgameStreetSave& save = game().roleSimgameStreetSave;
    if (VKUtils::NewDayDateTime(Clock::Now(), save.timeFreeAD)) {
        save.timeFreeAD = Clock::Now().Ticks();
        save.countAD = 0;
    }
    onTap(buttonAD, [this] { OnClickAD(); });
    onTap(_watch, [this] { OnClickADContent(0); });
    onTap("contentAD/close", [this] { OnClickADContent(1); });
}

void StreetAdOffer::onUpdate(float) {
    const int64_t left = adsLeft();
    buttonAD->setInteractable(left > 0);
    _watch->setInteractable(left > 0);
    textAD->setActive(left > 0);
    textAD->setText(fmt::format("X{}", left));
    if (std::exchange(bNewAD, false)) game().addGameBuffer(tables().configstreet.nStreetBufferAD, 0);
}

void StreetAdOffer::OnClickAD() {
    contentAD->setActive(true);
    if (const auto* buff = tables().configBuffer.find(tables().configstreet.nStreetBufferAD)) {
        textADContent->setText(buff->info);
    }
}

void StreetAdOffer::OnClickADContent(int sender) {
    if (sender != 0) return contentAD->setActive(false);
    if (adsLeft() <= 0) return;
    ADManager::Instance().playGameEggAD(guarded([this](int code) {
        // The allowance is tested again here because it may have changed while the advertisement
        // played.
        if (code != ADManager::kRewarded || adsLeft() <= 0) return;
        bNewAD = true;
        ++game().roleSimgameStreetSave.countAD;
    }));
}
