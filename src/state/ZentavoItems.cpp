// Gaining and using items, collection pieces and ores.
#include <fmt/core.h>

#include <algorithm>

#include "state/RecordLists.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"
#include "util/Saturating.h"

namespace {

// Changes what the player holds: item stacks in roleItemPackage and collection pieces in the map
// of owned ones. UseRoleItem checks the table rows, spends units one by one through spendRoleItem,
// starts the buff and then lets fixStrength set its strength from the running game. Gains pass
// through addRoleItem, which can raise notices that a restored save must not repeat. Ore rates
// come from a walk along linked exchange rungs and change no state.
constexpr const char* kBestStone = "彩虹宝石";
// The position is the skin number, so the order must match the numbers in the item table. A name
// missing at the end would leave a null pointer.
constexpr std::array<const char*, Zentavo::kSkinCount> kSkinNames = {"四海为家", "事业有成", "富甲一方"};
constexpr int64_t kMaxBeanBonus = 100000;

std::string skinNotice(int skin) {
    const std::string notice = "恭喜您解锁新皮肤，您可以在设置界面切换已经拥有的皮肤!";
    // A number outside the list gets the plain sentence, since using it as an index would read
    // outside the array.
    if (skin < 0 || skin >= Zentavo::kSkinCount) return notice;
    return fmt::format("<color=#b22f31>[{0}]</color><br>{1}", kSkinNames[skin], notice);
}

// Some buffs take their strength from the game as it is when the item is used.
void fixStrength(RoleItemBuffer& buff, const Zentavo& game) {
    using enum emGameBufferItem;
    const ConfigGameBufferItem& row = *buff.configGameBufferItem;
    const auto times = tableNumber<int64_t>(row.times);
    if (row._class == Game_GameDays_NowPercent) {
        // The day in progress counts too: after two full days the factor is 3, and times 5 gives a
        // strength of 15.
        buff.value1 = saturatingMul(game.timesGameTotal / Zentavo::kSecondsPerDay + 1, times);
    } else if (row._class == Game_Bee_NowPercent) {
        // 30000 beans with times 5 would give 150000, which the cap holds at 100000.
        buff.value1 = std::min(saturatingMul(game.myBee(), times), kMaxBeanBonus);
    } else if (row._class == Game_House_NowPercent && !row.key_house.empty()) {
        buff.value1 = times;
    }
}

// Tells the player when the buff cannot be started now.
bool mayStart(const ConfigGameBufferItem& row, Zentavo& game, bool tips) {
    if (game.CheckBuffExist(row.name)) {
        // Without tips a running buff is refused silently, while the bean notice below appears
        // either way.
        if (tips) game.listener().addUpMessage("已存在的buff在持续时间内，不能重复食用");
        return false;
    }
    if (row._class == emGameBufferItem::Game_Bee_NowPercent && game.myBee() <= 0) {
        game.listener().showNotice("当前金豆数量为0,使用道具失败！");
        return false;
    }
    return true;
}

}  // namespace

RoleItem* Zentavo::addRoleItem(const std::string& name, int64_t count, bool init) {
    if (isBareChallenge()) return nullptr;
    RoleItem* stack = roleItemPackage.add(name, count, init);
    // Restored stacks and zero counts, as from ActiveRoleItem, end here without a notice.
    if (count <= 0 || init) return stack;
    if (name == kBestStone) addGameMineBestStone(stack->amount);
    const ConfigUsedToolItem* row = stack->configUsedToolItem;
    if (row && row->useStoreItem == emStoreItem::Item_skin_map) {
        _listener->showNotice(skinNotice(tableNumber<int>(row->value)));
    }
    return stack;
}

RoleItem* Zentavo::ActiveRoleItem(const std::string& name) {
    RoleItem* stack = finRoleItem(name);
    return stack ? stack : addRoleItem(name, 0, false);
}

// Spends the whole count or nothing. Refusing a count of zero or less matters because it is
// negated below, so a negative one would add units.
bool Zentavo::spendRoleItem(const std::string& name, int64_t count) {
    const RoleItem* stack = finRoleItem(name);
    if (!stack || count <= 0 || stack->amount < count) return false;
    roleItemPackage.add(name, -count, false);
    return true;
}

bool Zentavo::UseRoleItem(const std::string& name, int64_t count, bool tips) {
    RoleItem* stack = finRoleItem(name);
    const ConfigUsedToolItem* item = stack ? stack->configUsedToolItem : nullptr;
    // A found item row implies a found stack, so reading the amount after that test cannot touch a
    // null pointer.
    if (!item || stack->amount <= 0 || item->useStoreItem != emStoreItem::Item_buff) return false;
    const ConfigGameBufferItem* row = config->configBuffer.find(item->value);
    // Checked before the first unit is spent, so a refusal costs the player nothing.
    if (!row || !mayStart(*row, *this, tips)) return false;

    BuffPtr buff;
    // Stops early when the stack runs out: with 3 units held and a count of 5, three are used.
    for (int64_t used = 0; used < count && spendRoleItem(name, 1); ++used) {
        countUseItem = saturatingAdd(countUseItem, 1);
        buff = addGameBuffer(row->name, tableNumber<double>(item->times));
    }
    if (buff) {
        fixStrength(*buff, *this);
        if (tips) _listener->addUpMessage(fmt::format("使用道具[{0}]激活buff[{1}]!", name, buff->name));
    }
    updateMoney();
    return true;
}

void Zentavo::findRoleItemList(emStoreItem usage, std::vector<RoleItem*>& listOut) const {
    roleItemPackage.findList(usage, listOut);
}

RoleGameCollection* Zentavo::addGameCollection(const std::string& name, int64_t count) {
    resetUpdateMoney = true;
    RoleGameCollection* piece = findIn(_mapRoleGameCollection, name);
    if (!piece) return nullptr;
    // Adds to the owned amount, which is 0 for a piece not owned yet: 2 owned plus 3 gives 5. A
    // count of 0 still makes the piece owned.
    piece->count = saturatingAdd(amountGameCollection(name), count);
    piece->own = true;
    return _mapRoleGameCollectionOwn[name] = piece;
}

RoleGameCollection* Zentavo::checkGameCollection(const std::string& name) const {
    return findIn(_mapRoleGameCollectionOwn, name);
}

int64_t Zentavo::amountGameCollection(const std::string& name) const {
    const RoleGameCollection* piece = checkGameCollection(name);
    return piece ? piece->count : 0;
}

bool Zentavo::isExistCollection(const std::string& name) const {
    const RoleGameCollection* piece = checkGameCollection(name);
    return piece && piece->own;
}

int64_t Zentavo::countFragment(const std::string& name) const {
    return findIn(_mapRoleFragmentOwn, name);
}

int64_t Zentavo::ExchangeOre(const std::string& local, const std::string& target) const {
    int64_t rate = 1;
    const OreExchange* rung = findIn(mapExchange, local);
    // A walk longer than the ladder has run into a loop.
    for (size_t steps = 0; rung && steps < mapExchange.size(); ++steps, rung = rung->next) {
        // Amounts multiply along the ladder: 10 on the first rung and 5 on the second give 50 for
        // the second target. A target that is not reached gives 0.
        rate = saturatingMul(rate, rung->amount);
        if (rung->name_target == target) return rate;
    }
    return 0;
}
