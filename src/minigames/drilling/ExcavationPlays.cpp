/*
 * Works directly on the saved counts: the constructor fixes the cap and raises negative counts to
 * zero, refill credits plays for the time passed, and spend takes one away. Plays from
 * advertisements are counted apart, so the cap does not limit them.
 */
#include "minigames/drilling/ExcavationPlays.h"

#include <algorithm>

#include "util/Saturating.h"
#include "util/VKUtils.h"

// An amount of 25 with a step of 10 and a gain of 2 gives 25 / 10 * 2 = 4, as the begun third step
// does not count.
int64_t gainPerStep(int64_t amount, int64_t step, int64_t gain) {
    return amount > 0 && step > 0 ? saturatingMul(amount / step, gain) : 0;
}

ExcavationPlays::ExcavationPlays(RoleSimgameExcavation& save, const ConfigSimgameExcavation& table, int64_t houses)
    : CountGameMax(saturatingAdd(table.CountGameMax, gainPerStep(houses, table.amount_game, table.game_house))),
      _save(save),
      _table(table) {
    for (int64_t* count : {&save.CountGame, &save.CountGameAD, &save.CountAD}) *count = std::max<int64_t>(*count, 0);
}

int64_t ExcavationPlays::available() const {
    return saturatingAdd(_save.CountGame, _save.CountGameAD);
}

int64_t ExcavationPlays::adsLeft() const {
    return _table.ADCountMax - _save.CountAD;
}

void ExcavationPlays::resetOnNewDay(DateTime now) {
    if (!VKUtils::NewDayDateTime(now, _save.timesAD)) return;
    _save.CountAD = 0;
    _save.timesAD = now.Ticks();
}

// The seconds beyond whole periods count towards the next play.
std::optional<int64_t> ExcavationPlays::refill(DateTime now) {
    if (_save.CountGame >= CountGameMax || now.Ticks() < _save.times) return std::nullopt;
    const int64_t period = _table.timeCountGame;
    const int64_t elapsed = (now.Ticks() - _save.times) / DateTime::TicksPerSecond;
    _save.CountGame = std::min(CountGameMax, saturatingAdd(_save.CountGame, elapsed / period));
    // With a period of 600 and 1500 seconds passed, two plays are added, the saved time moves on
    // by 1200, and 300 seconds remain.
    _save.times += elapsed / period * period * DateTime::TicksPerSecond;
    return period - elapsed % period;
}

void ExcavationPlays::spend(DateTime now) {
    // No wait runs while the store is full, so it begins with this play; below the cap the wait
    // under way goes on.
    if (_save.CountGame >= CountGameMax) _save.times = now.Ticks();
    // Nothing here checks for an empty store, so available() must be above zero before the call.
    --(_save.CountGameAD > 0 ? _save.CountGameAD : _save.CountGame);
}

void ExcavationPlays::rewardAd() {
    if (adsLeft() <= 0) return;
    ++_save.CountAD;
    _save.CountGameAD = saturatingAdd(_save.CountGameAD, _table.ADPowerAdd);
}
