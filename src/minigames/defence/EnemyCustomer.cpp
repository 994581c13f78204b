/*
 * Turns elapsed time into a number of enemies due, at most one wave a call.
 */
#include "minigames/defence/EnemyCustomer.h"

#include <algorithm>

void EnemyCustomer::restart() {
    time = 0;
    timeClock = configVendingMachineCustomer.time_start;
    mapEnemyVendingMachine.clear();
}

int EnemyCustomer::advance(float seconds, float timeGame) {
    const ConfigVendingMachineCustomer& row = configVendingMachineCustomer;
    if (row.time_end > 0 && row.time_end < timeGame) return 0;
    time += seconds;
    if (timeClock > time) return 0;
    timeClock += row.time_build;
    if (row.max_live_count <= 0) return waveSize();
    // A wave of 4 with 3 alive and a limit of 5 is cut to 2.
    return std::min(waveSize(), row.max_live_count - static_cast<int>(mapEnemyVendingMachine.size()));
}

int EnemyCustomer::waveSize() const {
    const ConfigVendingMachineCustomer& row = configVendingMachineCustomer;
    if (row.time_change == 0) return 0;
    // With count_build 2, time_start 5 and time_change 10, a time of 27 gives 2 + 2 = 4.
    return std::min(row.count_max, row.count_build + static_cast<int>((time - row.time_start) / row.time_change));
}
