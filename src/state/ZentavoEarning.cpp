// How money moves: payments, taps, the income of each second and of the time away.
#include <algorithm>

#include "platform/Clock.h"
#include "state/Percent.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"
#include "util/Log.h"
#include "util/Random.h"
#include "util/Saturating.h"

using enum emHonorClass;

// The one place where the balance and its statistics change together. A negative amount is a
// payment: -30 lowers the balance by 30 and raises bigMoneyTotalUsed by 30, leaving both earned
// totals alone. The peak in _bigMoneyMaxLast survives spending, and refreshHouses() unlocks
// businesses by it.
void Zentavo::addMoney(HugeInt money) {
    _bigMoney += money;
    if (_bigMoney > _bigMoneyMaxLast) _bigMoneyMaxLast = _bigMoney;
    if (money > 0) {
        _bigMoneyTotal += money;
        _bigMoneyTotalHistroy += money;
    } else {
        bigMoneyTotalUsed -= money;
    }
}

// Pays one tap and reports through bDouble whether it was critical. An automatic tap earns the
// same but is left out of the hand tap statistics.
HugeInt Zentavo::addTouchMoney(bool& bDouble, bool isAuto) {
    if (!isAuto) {
        ++Selfclick;
        ++SelfclickTotal;
    }
    awardNext(HC_ClickTotalCount, SelfclickTotal);
    // The chance is SelfDoublePercent parts out of kHundredthsOfPercent; updateMoney() sets it
    // along with the multiplier.
    bDouble = SelfDouble > 0 && Random::Range(0, kHundredthsOfPercent) < SelfDoublePercent;
    const HugeInt money = bDouble ? _bigMoneyClick * SelfDouble : _bigMoneyClick;
    if (!isAuto) {
        bigMoneyHandClick += money;
        awardNext(HC_MoneyClicked, bigMoneyHandClick);
    }
    addMoney(money);
    return money;
}

void Zentavo::OnceStep(float dt) {
    // Comes before any payment, since both the time away and the running seconds are paid from the
    // incomes computed here.
    if (resetUpdateMoney) {
        updateMoney();
        resetUpdateMoney = false;
    }
    const int64_t now = Clock::Now().Ticks();
    const int64_t last = _lastTicks;
    if (_firstGame) {
        _firstGame = false;
        // A clock set back since the last save gives a negative span, which counts as 0;
        // _lastTicks then keeps its later value.
        const int64_t seconds = std::max<int64_t>(saturatingSub(now, last) / DateTime::TicksPerSecond, 0);
        // Cleared first, or the panel would offer to multiply the payment made to a game read earlier.
        bigMoneyOffline = 0;
        if (seconds > 0) {
            _lastTicks = now;
            payTimeAway(seconds);
        }
        _listener->ShowOfflinePanel(true, last, seconds);
        return;
    }
    _lastTicks = std::max(last, now);
    payWholeSeconds(dt);
    updateRoleTime(dt);
}

void Zentavo::payTimeAway(int64_t seconds) {
    if (const int64_t days = seconds / kSecondsPerDay; days > 0) awardChain(HC_OfflineTime, days);
    saveTime(static_cast<double>(seconds));
    const HugeInt rate = HugeInt(config->configGame.offline) + sumEvolution(emEvolution::EP_Offline);
    for (RoleHouseObject* house : treeRoleHouseObject) {
        if (house->incomeWithoutBuffs <= 0) continue;
        // Multiplies before dividing, so rounding in whole numbers happens once, at the end. The
        // total is summed from these rounded shares and thus matches what the businesses record.
        const HugeInt pay = house->incomeWithoutBuffs * seconds * rate / kWholePercent;
        house->addRoleSecondsMoney(pay);
        bigMoneyOffline += pay;
    }
    Log::info("挂机补偿" + bigMoneyOffline.ToString());
    if (bigMoneyOffline <= 0) return;
    addMoney(bigMoneyOffline);
    bigMoneyTotalOffline += bigMoneyOffline;
}

int64_t Zentavo::offlineAdvertisementPercent() const {
    return saturatingAdd(saturatingMul(config->configGame.offlineADDouble, kWholePercent),
                         sumEvolution(emEvolution::EP_ADOffline));
}

// Pays in whole seconds and carries the rest: 0.7 stored plus a frame of 0.5 pays 1 second and
// keeps 0.2. A long frame of 3.4 seconds pays 3 at once.
void Zentavo::payWholeSeconds(float dt) {
    _fTime += dt;
    const int64_t seconds = saturatingTruncate(_fTime);
    if (seconds < 1) return;
    _fTime -= static_cast<float>(seconds);
    timesGameTotal = saturatingAdd(timesGameTotal, seconds);
    awardNext(HC_GameTime, timesGameTotal);
    _lastTicks = DateTime(saturatingAdd(_lastTicks, saturatingMul(seconds, DateTime::TicksPerSecond))).Ticks();
    for (RoleHouseObject* house : treeRoleHouseObject) house->addRoleSecondsMoney(house->bigSecondMoney * seconds);
    addMoney(_bigMoneyAdd * seconds);
}

void Zentavo::updateRoleTime(double dt) {
    for (const BuffPtr& buff : listRoleBuffer) {
        buff->time -= dt;
        if (buff->time <= 0) endBuff(buff);
    }
    // Removed only after the loop, because erasing inside it would invalidate the iteration. Buffs
    // ended elsewhere, with their time already at 0, leave here too.
    if (std::erase_if(listRoleBuffer, [](const BuffPtr& buff) { return buff->time <= 0; })) resetUpdateMoney = true;
    saveTime(dt);
}

void Zentavo::saveTime(double dt) {
    if (storeSave.time > 0) storeSave.time -= dt;
}

// Adds the home advertisement buff's share for a span of time and uses up that much of the buff.
// With 600 seconds left and a span of 1000, 600 are paid and the buff drops to 0; without a
// running buff the money comes back unchanged.
HugeInt Zentavo::OfflineGameTime(const HugeInt& money, int64_t sceconds) {
    const BuffPtr buff = findGameBuffer(config->configAD.buffHomeAD);
    if (!buff || !buff->configGameBufferItem || buff->time <= 0) return money;
    const double covered = std::min(buff->time, static_cast<double>(sceconds));
    buff->time -= covered;
    return money + _bigMoneyAdd * saturatingTruncate(covered) * tableNumber<int32_t>(buff->configGameBufferItem->times);
}
