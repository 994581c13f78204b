#include "minigames/dodging/FallDownEffect.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/Random.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(FallDownEffect);

void FallDownEffect::clear() {
    gameFallDownBuff = FDB_Max;
    nBuffing = CoolingDown;
    fBuffTime = fBuffTimeMax = fBuffTimeMaxCD = 0;
    FallDownFly::move_FallDown = 1;
    role->imageCircle->setActive(false);
    role->node.setScale(1);
    showPicture(FDB_Max);
    _timer->setText("");
    _fill->fillAmount = 0;
}

void FallDownEffect::showPicture(int effect) {
    for (int i = 0; i < FDB_Max; ++i) _pictures[i]->setActive(i == effect);
}

int FallDownEffect::spinRoulette() {
    const int effect = Random::Range(0, FDB_Max);
    showPicture(effect);
    playEffect("AutoAbility");
    return effect;
}

// The shield is ready from the start; the slow-down first waits out its cooldown.
void FallDownEffect::pick() {
    const ConfigGameFallDown& table = tables().configGameFallDown;
    gameFallDownBuff = static_cast<GameFallDownBuff>(spinRoulette());
    if (gameFallDownBuff == FDB_Smaller) {
        nBuffing = Active;
        role->node.setScale(table.scale);
    } else if (gameFallDownBuff == FDB_NoBody) {
        nBuffing = Ready;
        fBuffTimeMax = table.timeNoBody;
        fBuffTimeMaxCD = table.CDtimeNoBody;
    } else {
        fBuffTimeMax = table.slowtime;
        fBuffTime = fBuffTimeMaxCD = table.CDslowtime;
    }
}

void FallDownEffect::advance(float seconds) {
    if (fBuffTimeMaxCD <= 0) return;
    if (nBuffing == Ready) {
        if (gameFallDownBuff == FDB_Snow) activate();
    } else if (fBuffTime > seconds) {
        fBuffTime -= seconds;
    } else if (nBuffing == Active) {
        coolDown();
    } else {
        fBuffTime = 0;
        nBuffing = Ready;
    }
    showTimer();
}

bool FallDownEffect::absorbContact() {
    if (gameFallDownBuff != FDB_NoBody || nBuffing != Ready) return false;
    activate();
    return true;
}

void FallDownEffect::activate() {
    nBuffing = Active;
    fBuffTime = fBuffTimeMax;
    gameFallDownBuff == FDB_Snow ? setSlow(true) : role->imageCircle->setActive(true);
    playEffect(gameFallDownBuff == FDB_Snow ? "SlowPower" : "InvinciblePower");
}

void FallDownEffect::coolDown() {
    nBuffing = CoolingDown;
    fBuffTime = fBuffTimeMaxCD;
    gameFallDownBuff == FDB_Snow ? setSlow(false) : role->imageCircle->setActive(false);
}

void FallDownEffect::setSlow(bool slow) {
    FallDownFly::move_FallDown = slow ? tables().configGameFallDown.slowscale : 1;
    onSlowDown(slow);
}

void FallDownEffect::showTimer() {
    _fill->fillAmount = fBuffTime / (nBuffing == Active ? fBuffTimeMax : fBuffTimeMaxCD);
    _timer->setColor(nBuffing == CoolingDown ? _coolingColor : _activeColor);
    _timer->setText(VKUtils::FormatTimeMS(static_cast<int64_t>(fBuffTime + 0.9f), false));
}
