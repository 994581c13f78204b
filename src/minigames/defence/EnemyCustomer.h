// The waves of one kind of enemy, and those of the kind that are alive.
#pragma once

#include <set>

#include "config/ConfigGameVendingMachine.h"

class EnemyCustomer {
public:
    explicit EnemyCustomer(const ConfigVendingMachineCustomer& row) : configVendingMachineCustomer(row) {}

    const ConfigVendingMachineCustomer& configVendingMachineCustomer;
    std::set<int64_t> mapEnemyVendingMachine;  // the keys of the living

    void restart();
    // Moves the kind's clock on, and says how many enemies are to be built now.
    int advance(float seconds, float timeGame);

private:
    int waveSize() const;

    float time = 0;
    float timeClock = configVendingMachineCustomer.time_start;  // of the next wave
};
