/*
 * Works directly on the single Zentavo instance: it weighs points against the evolution tree,
 * raises the promotion tracks and closes a cycle.
 */
#include "state/Ascension.h"

#include <algorithm>

#include "state/Zentavo.h"

namespace Ascension {

// An empty tree counts as full.
bool isTreeFull() {
    return std::ranges::all_of(Zentavo::Instance().mapRoleEvolution, [](const auto& node) { return node.second->Own; });
}

// With 50 points held, 80 spent and a worth of 10, the missing 30 are credited and recorded, and
// 10 is returned. A second call finds 80 against 80 and credits nothing more.
HugeInt budget(const HugeInt& worth) {
    Zentavo& game = Zentavo::Instance();
    const HugeInt spent = game.TotalPointEvolution();
    if (spent > game.bigGamePoint) {
        game.bigGamePointRecompensee += spent - game.bigGamePoint;
        game.bigGamePoint = spent;
    }
    return worth + game.bigGamePoint - spent;
}

HugeInt promotionPoints(const HugeInt& worth) {
    // A worth of 8 times kPointsPerPromotionPoint gives 2 points.
    return (worth / kPointsPerPromotionPoint).Root(3);
}

void promote(const std::array<HugeInt, 3>& levels, const HugeInt& pointsSpent) {
    Zentavo& game = Zentavo::Instance();
    game.bigPromotionTotal += levels[0];
    game.bigPromotionHonor += levels[1];
    game.bigPromotionCollection += levels[2];
    game.bigPromotionGamePoint += pointsSpent;
}

void ascend(const HugeInt& worth) {
    Zentavo& game = Zentavo::Instance();
    for (const auto& [name, node] : game.mapRoleEvolution) {
        // Ownership is settled before the selection is cleared, because selected nodes count as
        // open.
        node->Own = node->isOpen();
        node->isSelected = false;
    }
    game.GameTransfer(worth);
    game.calculateEvolution();
    game.updateMoney();
}

}  // namespace Ascension
