/*
 * Swaps ore in the bag at the game's exchange rate, bounded by demand, stock and room.
 */
#include "state/OreTrade.h"

#include <algorithm>

#include "state/Zentavo.h"

int64_t tradeOreUp(const std::string& source, const std::string& target, int64_t wanted) {
    Zentavo& game = Zentavo::Instance();
    const RoleItem* from = game.ActiveRoleItem(source);
    const RoleItem* to = game.ActiveRoleItem(target);
    const int64_t rate = game.ExchangeOre(source, target);
    if (!from || !to || !to->checkMax(1) || rate <= 0) return 0;

    const int64_t made = std::min({wanted, from->amount / rate, to->capacity() - to->amount});
    // The target goes in first, so a refusal costs no source ore. With 35 ore at rate 4 and room
    // for 5, it makes 5 and takes 20.
    if (made <= 0 || !game.addRoleItem(target, made, false)) return 0;
    game.addRoleItem(source, -made * rate, false);
    return made;
}
