// Achievements, the chains and tabs that group them, and the milestones that count them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/ChangeEvents.h"
#include "util/HugeInt.h"

struct ConfigHonorItem;
struct ConfigHonorMilestone;
struct RoleGameHonorGroup;

struct RoleGameHonor : ChangeEvents<RoleGameHonor> {
    std::string name;
    const ConfigHonorItem* configHonorItem = nullptr;
    int64_t value_long = 0;
    HugeInt value_Bigint;           // the target
    RoleGameHonor* next = nullptr;  // in its class's chain
    bool bOwn = false;
    bool isNew = false;  // earned in play and not looked at yet
    RoleGameHonorGroup* roleGameHonorGroupShow = nullptr;

    void init();
    int CompareTo(const RoleGameHonor& other) const;
    // The first achievement from here on that is not owned; null when the chain is complete.
    RoleGameHonor* step();
    void checkOwn();
};

// The chain of one achievement class, or one tab of the achievements screen.
struct RoleGameHonorGroup {
    std::string name;
    int index = 0;
    int nReloadCount = 0;                           // grows with every achievement earned in the tab
    std::vector<RoleGameHonor*> listRoleGameHonor;  // by target, once sorted
    std::vector<RoleGameHonor*> listRoleGameHonorUnSort;

    bool Add(RoleGameHonor& honor);
    void Sort();
    void Clear();
    void ReloadCount() { ++nReloadCount; }
    void ResetReload() { nReloadCount = 0; }
};

struct RoleGameMilestone : ChangeEvents<RoleGameMilestone> {
    static constexpr int kUnreached = -1;
    static constexpr int kReached = 0;  // its prizes are waiting
    static constexpr int kClaimed = 1;

    std::string name;
    const ConfigHonorMilestone* configHonorMilestone = nullptr;
    RoleGameMilestone* next = nullptr;
    int code = kUnreached;

    int CompareTo(const RoleGameMilestone& other) const;
    // The first unreached milestone from here on, or null.
    RoleGameMilestone* step();
};
