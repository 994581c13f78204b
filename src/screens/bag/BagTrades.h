// What the bag window does with its stacks, apart from showing them: selling, exchanging ores and joining fragments.
#pragma once

#include <vector>

#include "state/RoleItem.h"
#include "util/HugeInt.h"

struct ConfigFragmentItem;
struct RoleGameCollection;

namespace BagTrades {

// The running buff that multiplies sale prices, or null, and its factor.
BuffPtr sellBuff();
int64_t sellFactor(const RoleItemBuffer& buff);
// Without the buff.
HugeInt priceOf(const RoleItem& stack, int64_t count);

// Each returns the money paid. Nothing is given away for nothing: a sale that would pay 0 takes nothing and pays 0.
HugeInt sell(RoleItem& stack, int64_t count);
HugeInt sellStack(RoleItem& stack);
HugeInt sellAll();

// Climbs the whole ladder, so that what one rung makes feeds the next. Returns whether any ore was made.
bool exchangeOres();

bool holds(const std::string& itemName);
// The fragment's recipe when every one of its fragments is held and its piece can be added; else null.
const ConfigFragmentItem* completeRecipe(const RoleItem& fragment);
// The recipe must be complete. Null, spending nothing, when the tables lack the piece.
RoleGameCollection* compose(const ConfigFragmentItem& recipe);
// Each kind of fragment in the bag sets off at most one piece.
std::vector<RoleGameCollection*> composeAll();

}  // namespace BagTrades
