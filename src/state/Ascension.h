// What an ascension offers and does. `worth` is the points of the cycle, fixed when the player starts choosing.
#pragma once

#include <array>

#include "util/HugeInt.h"

namespace Ascension {

// The ascension points behind the first promotion point; the k-th needs k cubed times as many.
inline constexpr int64_t kPointsPerPromotionPoint = 10'000'000'000'000'000;

bool isTreeFull();
// The points that may be spent on nodes. Points missing for the nodes already owned are first made up to the player.
HugeInt budget(const HugeInt& worth);
HugeInt promotionPoints(const HugeInt& worth);

// Raises the total-income, achievement and collection tracks by the chosen levels.
void promote(const std::array<HugeInt, 3>& levels, const HugeInt& pointsSpent);
// Makes the selected nodes owned and starts the next cycle. The caller refreshes the plant and the screens, and saves.
void ascend(const HugeInt& worth);

}  // namespace Ascension
