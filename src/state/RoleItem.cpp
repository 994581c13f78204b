/*
 * Keeps the bag of items, whose stacks are created on first arrival and then emptied and refilled.
 * _stacks owns them, while listRoleItem and mapRoleItem point at the same objects by order and by
 * name. add() also takes items away when given a negative count, and it holds the result between 0
 * and the stack's capacity when the item has a table row.
 */
#include "state/RoleItem.h"

#include <algorithm>

#include "state/RecordLists.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"
#include "util/Saturating.h"

namespace {
const ConfigUsedTools& itemTable() {
    return Zentavo::Instance().config->configUsedTools;
}

bool isHeldFor(const RoleItem& stack, emStoreItem usage) {
    return stack.amount > 0 && stack.configUsedToolItem && stack.configUsedToolItem->useStoreItem == usage;
}

int64_t sortKey(const RoleItem& stack) {
    return stack.configUsedToolItem ? stack.configUsedToolItem->sort : 0;
}
}  // namespace

int RoleItem::CompareTo(const RoleItem& other) const {
    return threeWay(sortKey(other), sortKey(*this));
}

const ConfigQualityTools* RoleItem::GetConfigQuality() {
    if (!bInitQuality && configUsedToolItem && configUsedToolItem->quality > 0) {
        configQualityTools = itemTable().findQuality(configUsedToolItem->quality);
    }
    // Set even when nothing was found, so the table is searched at most once per stack.
    bInitQuality = true;
    return configQualityTools;
}

int64_t RoleItem::capacity() const {
    if (!configUsedToolItem) return 0;
    const int64_t ownCap = configUsedToolItem->amountMax;
    // An amountMax of 50 under a maxCount of 999 gives 50; an amountMax of 0 leaves maxCount as
    // the limit.
    return ownCap > 0 ? std::min(ownCap, itemTable().maxCount) : itemTable().maxCount;
}

bool RoleItem::checkMax(int64_t count) const {
    return configUsedToolItem && saturatingAdd(amount, count) <= capacity();
}

RoleItem* RoleItemPackage::add(const std::string& name, int64_t count, bool init) {
    RoleItem*& stack = mapRoleItem[name];
    if (!stack) {
        stack = _stacks.emplace_back(std::make_unique<RoleItem>(RoleItem{name, 0, itemTable().find(name)})).get();
        listRoleItem.push_back(stack);
    }
    stack->amount = saturatingAdd(stack->amount, count);
    // capacity() is 0 without a table row, so clamping such a stack would empty it.
    if (!stack->configUsedToolItem) return stack;
    stack->amount = std::min(std::max<int64_t>(stack->amount, 0), stack->capacity());
    // Restoring a save leaves the chosen skin map alone; only changes in play switch it.
    if (!init && isHeldFor(*stack, emStoreItem::Item_skin_map)) {
        Zentavo::Instance().skinMap = tableNumber<int>(stack->configUsedToolItem->value);
    }
    return stack;
}

RoleItem* RoleItemPackage::find(const std::string& name) const {
    return findIn(mapRoleItem, name);
}

RoleItem* RoleItemPackage::find(emStoreItem usage) const {
    const auto found = std::ranges::find_if(listRoleItem, [&](RoleItem* stack) { return isHeldFor(*stack, usage); });
    return found == listRoleItem.end() ? nullptr : *found;
}

void RoleItemPackage::findList(emStoreItem usage, std::vector<RoleItem*>& listOut) const {
    for (RoleItem* stack : listRoleItem) {
        if (isHeldFor(*stack, usage)) listOut.push_back(stack);
    }
}

void RoleItemPackage::init(bool transfer) {
    if (transfer) return;
    for (RoleItem* stack : listRoleItem) stack->amount = 0;
}

void RoleItemPackage::reload() {
    mapRoleItem.clear();
    for (RoleItem* stack : listRoleItem) mapRoleItem[stack->name] = stack;
}
