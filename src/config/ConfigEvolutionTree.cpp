#include "config/ConfigEvolutionTree.h"

#include <algorithm>

#include "util/HugeDecimal.h"
#include "util/UnitText.h"

HugeInt ConfigPromotion::bonusAt(const HugeInt& level) const {
    if (level <= 0) return 0;
    // With percentBase 10 and percent 5, level 3 gives 30 + 3 * 5 = 45. One of two neighbouring
    // numbers is even, so the halving is exact.
    return level * percentBase + level * (level - 1) / 2 * percent;
}

// The factor goes through a double, so 15% is a hair under 1.15 and a price of 20 grows to 22, not 23.
HugeInt ConfigPromotion::priceAfter(const HugeInt& levels) const {
    const HugeDecimal factor(1 + static_cast<double>(pricePercent) / 100);
    // Negative levels count as 0, which gives the base price.
    const auto exponent = static_cast<unsigned>(std::clamp<int64_t>(levels.ToInt64(), 0, UINT32_MAX));
    return (HugeDecimal(price) * HugeDecimal::Pow(factor, exponent)).WholePart();
}

void ConfigEvolutionTree::init() {
    for (ConfigEvolutionItem& node : trees) node.bigPoint = UnitText::parse(node.point);
    mapTree.build(trees, &ConfigEvolutionItem::name);
}

const ConfigPromotion& ConfigEvolutionTree::promotion(size_t track) const {
    // Static, so that the returned reference outlives the call; its zero percentages make every
    // bonus 0.
    static const ConfigPromotion none;
    return track < treePromotion.size() ? treePromotion[track] : none;
}
