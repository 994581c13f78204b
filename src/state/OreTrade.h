// Trading ore up the exchange ladder, for the bag, the mine and the voyages.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

// Turns `source` ore in the bag into at most `wanted` units of `target`, as far as the stock goes and the target's
// stack has room, and returns how many were made. Only the source ore for those is taken.
int64_t tradeOreUp(const std::string& source, const std::string& target,
                   int64_t wanted = std::numeric_limits<int64_t>::max());
