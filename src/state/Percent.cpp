#include "state/Percent.h"

#include <algorithm>

namespace {
// A buff's saved strength can become a number of doublings, so the exponent needs a bound.
constexpr int64_t kMaxDoublings = 1024;
}  // namespace

HugeInt raisedBy(HugeInt value, const HugeInt& share, int whole) {
    if (share > 0) value += value * share / whole;
    return value;
}

HugeInt discounted(HugeInt price, const HugeInt& discount) {
    if (discount > 0) price -= price * discount / kHundredthsOfPercent;
    return price;
}

HugeInt doubled(HugeInt value, int64_t times) {
    if (times > 0) value *= HugeInt::Pow(2, static_cast<int>(std::min(times, kMaxDoublings)));
    return value;
}
