/*
 * Keeps the ticket counts in the saved record, where refilled tickets and those from
 * advertisements are separate sums that held adds together. Refilled ones grow with the clock up
 * to MaxCountTime; the others have a daily limit on videos. Call refill before relying on the
 * counts, since it brings them up to date.
 */
#include "minigames/capsules/CapsuleTickets.h"

#include "platform/Clock.h"
#include "ui/Game.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

RoleGameEggData& saved() {
    return game().roleGameEggData;
}
const ConfigGameEgg& table() {
    return tables().configGameEgg;
}

}  // namespace

int64_t CapsuleTickets::held() {
    return saturatingAdd(saved().amount, saved().amountAD);
}

int64_t CapsuleTickets::advertisementsLeft() {
    return std::max<int64_t>(0, saturatingSub(table().ADCount, saved().countAD));
}

// The clock stands still at the cap, so a full machine refills at once after a draw.
int64_t CapsuleTickets::refill() {
    RoleGameEggData& data = saved();
    const int64_t now = Clock::Now().Ticks();
    if (VKUtils::NewDayDateTime(data.timeAD, now)) {
        data.timeAD = now;
        data.countAD = 0;
    }
    if (data.amount >= table().MaxCountTime) return 0;
    // A saved time ahead of the clock would make the wait longer than one period.
    data.time = std::min(data.time, now);
    const int64_t period = table().time;
    const int64_t elapsed = saturatingSub(now, data.time) / DateTime::TicksPerSecond;
    if (elapsed <= period) return period - elapsed;
    const int64_t periods = elapsed / period;
    data.amount = std::min(data.amount + periods, table().MaxCountTime);
    // Moves by whole periods to keep the remainder: at 60 seconds each, 150 elapsed give 2
    // tickets, advance the time by 120 and leave 30 to wait.
    data.time += periods * period * DateTime::TicksPerSecond;
    return period - elapsed % period;
}

bool CapsuleTickets::giveFirstGift() {
    RoleGameEggData& data = saved();
    if (data.gameCount != 0) return false;
    data.gameCount = 1;
    data.amount = table().countFirstGame;
    data.time = data.timeAD = Clock::Now().Ticks();
    return true;
}

void CapsuleTickets::rewardAdvertisement() {
    if (advertisementsLeft() == 0) return;
    saved().amountAD = saturatingAdd(saved().amountAD, table().ADAddCount);
    ++saved().countAD;
}

void CapsuleTickets::spend(int64_t cost) {
    RoleGameEggData& data = saved();
    // With 3 advertisement tickets, a cost of 10 takes those 3 and then 7 refilled ones.
    const int64_t fromAdvertisements = std::clamp<int64_t>(data.amountAD, 0, cost);
    data.amountAD -= fromAdvertisements;
    data.amount = std::max<int64_t>(0, saturatingSub(data.amount, cost - fromAdvertisements));
}
