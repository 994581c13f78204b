// The percentage and doubling steps from which incomes and prices are built. Each truncates toward zero.
#pragma once

#include <cstdint>

#include "util/HugeInt.h"

inline constexpr int kWholePercent = 100;
inline constexpr int kHundredthsOfPercent = 10000;

// Adds `share` parts in `whole` to the value. A share of 0 or less changes nothing.
HugeInt raisedBy(HugeInt value, const HugeInt& share, int whole = kHundredthsOfPercent);

// Takes a discount in hundredths of a percent off the price. A discount of 0 or less changes nothing.
HugeInt discounted(HugeInt price, const HugeInt& discount);

HugeInt doubled(HugeInt value, int64_t times);
