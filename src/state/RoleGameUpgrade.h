// The upgrades of the upgrades tab and the groups in which the owned ones are shown.
#pragma once

#include <string>
#include <vector>

#include "state/ChangeEvents.h"

// Holds upgrades and the groups that list them, with ownership kept in each upgrade's bOwn flag. A
// group stores no count: CountHave() adds up the flags afresh on each call. A group's init()
// clears its members' flags without raising a change event; PostEvent() is what notifies
// listeners.
struct ConfigStreetUpgradeItem;
struct RoleGameUpgradeGroup;

struct RoleGameUpgrade : ChangeEvents<RoleGameUpgrade> {
    std::string name;
    const ConfigStreetUpgradeItem* configStreetUpgradeItem = nullptr;
    bool bOwn = false;
    RoleGameUpgradeGroup* roleGameUpgradeGroup = nullptr;

    void init() { bOwn = false; }
    void PostEvent() { doEventChange(); }
};

struct RoleGameUpgradeGroup : ChangeEvents<RoleGameUpgradeGroup> {
    std::string name;
    std::vector<RoleGameUpgrade*> listRoleGameUpgrade;

    void init() {
        for (RoleGameUpgrade* upgrade : listRoleGameUpgrade) upgrade->init();
    }

    int CountHave() const {
        int count = 0;
        for (const RoleGameUpgrade* upgrade : listRoleGameUpgrade) count += upgrade->bOwn;
        return count;
    }

    void PostEvent() { doEventChange(); }
};
