/*
 * Turns stacks of the bag into money, other ores or collection pieces, acting directly on the
 * game's state. Sales of one stack or of all end in sell(), which prices the goods, spends them
 * and only then pays. Composing takes two steps: completeRecipe() finds out whether a piece can be
 * made, and compose() makes it and spends the fragments.
 */
#include "screens/bag/BagTrades.h"

#include <algorithm>

#include "state/OreTrade.h"
#include "state/TableNumbers.h"
#include "ui/Game.h"

namespace BagTrades {

namespace {

// What a sale really pays, buff included. With an income of 100 per second, a sell value of 2, a
// count of 3 and a factor of 4 it is 100 * 2 * 3 * 4 = 2400.
HugeInt proceedsOf(const RoleItem& stack, int64_t count) {
    const BuffPtr buff = sellBuff();
    return priceOf(stack, count) * (buff ? sellFactor(*buff) : 1);
}

std::vector<RoleItem*> heldFor(emStoreItemPlay play) {
    // This is a copy of the list, so the filter leaves the bag itself alone and callers can spend
    // stacks while they loop over the result.
    std::vector<RoleItem*> stacks = game().roleItemPackage.listRoleItem;
    std::erase_if(stacks, [play](const RoleItem* stack) {
        return stack->amount <= 0 || !stack->configUsedToolItem || stack->configUsedToolItem->playStoreItem != play;
    });
    return stacks;
}

}  // namespace

BuffPtr sellBuff() {
    return game().findGameBufferForClass(emGameBufferItem::Game_Package_NowSellPercent);
}

int64_t sellFactor(const RoleItemBuffer& buff) {
    return tableNumber<int64_t>(buff.configGameBufferItem->times);
}

HugeInt priceOf(const RoleItem& stack, int64_t count) {
    return game().MoneySeconds * stack.configUsedToolItem->sell * count;
}

HugeInt sell(RoleItem& stack, int64_t count) {
    const HugeInt money = proceedsOf(stack, count);
    // The money test comes first, so a worthless sale never reaches the spending. If the spending
    // is refused, nothing is paid.
    if (money <= 0 || !game().spendRoleItem(stack.name, count)) return 0;
    game().addMoney(money);
    // Proceeds from ore are passed to addGameMineMoney as well, with the buff included.
    if (stack.configUsedToolItem->kindStoreItem == emStoreKind::SK_Ore) game().addGameMineMoney(money);
    return money;
}

HugeInt sellStack(RoleItem& stack) {
    if (stack.amount <= 0 || proceedsOf(stack, stack.amount) <= 0) return 0;
    return sell(stack, stack.amount);
}

HugeInt sellAll() {
    HugeInt total;
    for (RoleItem* stack : heldFor(emStoreItemPlay::Item_play_sell)) total += sellStack(*stack);
    return total;
}

bool exchangeOres() {
    bool madeAny = false;
    for (const ConfigOreExchange& rung : tables().configOres.treesExchange) {
        // A rung that yields nothing does not end the climb, as a later one may still have enough
        // ore.
        if (tradeOreUp(rung.name, rung.name_target) > 0) madeAny = true;
    }
    return madeAny;
}

bool holds(const std::string& itemName) {
    const RoleItem* stack = game().finRoleItem(itemName);
    // A stack can remain in the package with an amount of 0, which does not count as held.
    return stack && stack->amount > 0;
}

// A piece that the collection table lacks, such as one of a hidden set, could not be added: its fragments stay.
const ConfigFragmentItem* completeRecipe(const RoleItem& fragment) {
    const ConfigFragmentItem* recipe = tables().configFragment.findFormula(fragment.name);
    if (!recipe || !game()._mapRoleGameCollection.contains(recipe->nameTarget)) return nullptr;
    return std::ranges::all_of(recipe->nameFrom, holds) ? recipe : nullptr;
}

RoleGameCollection* compose(const ConfigFragmentItem& recipe) {
    // The piece is added before anything is spent, so a failure here leaves the fragments in the
    // bag.
    RoleGameCollection* piece = game().addGameCollection(recipe.nameTarget, 1);
    if (!piece) return nullptr;
    game().addGameMineCollection(1);
    for (const std::string& fragment : recipe.nameFrom) game().spendRoleItem(fragment, 1);
    return piece;
}

std::vector<RoleGameCollection*> composeAll() {
    std::vector<RoleGameCollection*> pieces;
    for (const RoleItem* fragment : heldFor(emStoreItemPlay::Item_play_compose)) {
        // The recipe is checked anew for each fragment because an earlier piece may have used up
        // its parts. With one A and one B, A's turn makes the piece and B's finds A gone; with two
        // of each, both turns make one.
        const ConfigFragmentItem* recipe = completeRecipe(*fragment);
        if (RoleGameCollection* piece = recipe ? compose(*recipe) : nullptr) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace BagTrades
