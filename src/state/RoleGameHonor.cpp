/*
 * Sets the targets and ownership of achievements and finds the next unfinished one in a chain.
 * init() parses the configured target, which CompareTo() reads, so it must run before achievements
 * are compared. checkOwn() refreshes the flag that step() walks by.
 */
#include "state/RoleGameHonor.h"

#include "state/RecordLists.h"
#include "state/Zentavo.h"

void RoleGameHonor::init() {
    value_Bigint = Zentavo::StringToBigInt(configHonorItem->value);
}

int RoleGameHonor::CompareTo(const RoleGameHonor& other) const {
    return threeWay(value_Bigint, other.value_Bigint);
}

RoleGameHonor* RoleGameHonor::step() {
    RoleGameHonor* honor = this;
    while (honor && honor->bOwn) honor = honor->next;
    return honor;
}

void RoleGameHonor::checkOwn() {
    bOwn = Zentavo::Instance().isOwnHonor(name);
}

bool RoleGameHonorGroup::Add(RoleGameHonor& honor) {
    listRoleGameHonor.push_back(&honor);
    // Keeps the order of adding, since Sort() rearranges only the other list.
    listRoleGameHonorUnSort.push_back(&honor);
    return true;
}

void RoleGameHonorGroup::Sort() {
    sortAndChain(listRoleGameHonor);
}

void RoleGameHonorGroup::Clear() {
    listRoleGameHonor.clear();
    listRoleGameHonorUnSort.clear();
}

int RoleGameMilestone::CompareTo(const RoleGameMilestone& other) const {
    return threeWay(configHonorMilestone->value, other.configHonorMilestone->value);
}

RoleGameMilestone* RoleGameMilestone::step() {
    RoleGameMilestone* milestone = this;
    while (milestone && milestone->code != kUnreached) milestone = milestone->next;
    return milestone;
}
