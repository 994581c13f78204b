/*
 * Measures what the bag can put towards an order and turns the loaded lines into income. Ores
 * count by their sale value, while foods add only a percentage that raises both the order's and
 * the passengers' pay. Nothing here takes goods out of the bag.
 */
#include "minigames/explore/Cargo.h"

#include <algorithm>

#include "state/Percent.h"
#include "ui/Game.h"
#include "util/Saturating.h"

int64_t amountInBag(const std::string& name) {
    const RoleItem* stack = game().finRoleItem(name);
    return stack ? stack->amount : 0;
}

int64_t bagCapacityFor(const std::string& name) {
    // An empty stack is built just to ask for its capacity, so this also works for an item the bag
    // does not hold.
    return RoleItem{name, 0, tables().findToolItem(name)}.capacity();
}

void IndentGood::load() {
    // With 8 in the bag and a need of 5 this loads 5; with 3 it loads 3.
    count = std::max<int64_t>(std::min(amountInBag(name), need), 0);
}

HugeInt IndentGood::price() const {
    if (count <= 0 || !configUsedToolItem) return 0;
    return game().MoneySeconds * configUsedToolItem->sell * count;
}

HugeInt IndentGood::PriceAdd() const {
    if (count <= 0 || !configUsedToolItem) return 0;
    const std::vector<int64_t>& bonuses = tables().configGameExplore.addValueTools;
    const auto quality = static_cast<size_t>(configUsedToolItem->quality);
    // A quality beyond the table earns no bonus; a negative one becomes a huge index and ends
    // there too.
    return quality < bonuses.size() ? bonuses[quality] : 0;
}

bool Cargo::isLoaded(bool isFoods) const {
    return std::ranges::all_of(goods,
                               [isFoods](const IndentGood& good) { return good.isFoods != isFoods || good.isFull(); });
}

int Cargo::isFullPackage() const {
    int flags = 0;
    for (const bool isFoods : {true, false}) {
        const bool asked =
            std::ranges::any_of(goods, [isFoods](const IndentGood& good) { return good.isFoods == isFoods; });
        if (asked && isLoaded(isFoods)) flags |= isFoods ? kFoodsFull : kOresFull;
    }
    return flags;
}

Cargo::Income Cargo::income(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space) const {
    HugeInt oreValue;
    HugeInt bigIndentMoneyAdd;
    for (const IndentGood& good : goods) {
        if (good.isFoods) {
            bigIndentMoneyAdd += good.PriceAdd();
        } else {
            oreValue += good.price();
        }
    }
    // The bonuses are summed before they are applied: foods of 1000 and 500 raise both parts by
    // 15%.
    return {raisedBy(oreValue * ship.income * saturatingTruncate(space.milesDistance), bigIndentMoneyAdd),
            raisedBy(game().MoneySeconds * ship.money * space.money, bigIndentMoneyAdd)};
}
