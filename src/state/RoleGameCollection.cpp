/*
 * Works out the bonuses of collection pieces and their sets. A set's init() links its pieces back
 * to it, which an owned piece needs to find its star multiplier. The set's own bonus rests on the
 * numbers that check() caches, so check() must follow any change to a piece.
 */
#include "state/RoleGameCollection.h"

#include <algorithm>
#include <cmath>

#include "config/ScripTableConfig.h"
#include "util/Saturating.h"

namespace {
constexpr int64_t kEmptySetLevel = 10;

int64_t starBonus(int64_t base, const ConfigCollectionGroup& set, int64_t level) {
    if (level <= 0) return base;
    const float factor = std::pow(static_cast<float>(set.doubleStarsValue), static_cast<float>(level));
    // The power is cut to a whole number before it multiplies: a doubleStarsValue of 2 at level 3
    // turns 500 into 4000.
    return saturatingMul(base, saturatingTruncate(factor));
}
}  // namespace

void RoleGameCollection::init(int /*flag*/) {
    own = false;
    count = 0;
    level = 0;
}

int64_t RoleGameCollection::GetAddValueForLevel(int64_t starLevel) const {
    if (!own) return 0;
    return starBonus(configCollectionItem->addValue, *roleGameCollectionGroup->configCollectionGroup, starLevel);
}

int RoleGameCollection::PercentLevelLast() const {
    return configCollectionItem->PercentLevel(level);
}

void RoleGameCollectionGroup::init() {
    ownCount = 0;
    level = 0;
    mapCollection.clear();
    for (RoleGameCollection* piece : trees) {
        mapCollection[piece->name] = piece;
        piece->roleGameCollectionGroup = this;
        piece->own = false;
        piece->count = 0;
    }
}

void RoleGameCollectionGroup::check() {
    ownCount = 0;
    level = kEmptySetLevel;
    for (const RoleGameCollection* piece : trees) {
        ownCount += piece->own;
        // A missing piece brings the level to 0, and std::min keeps it there for the pieces after
        // it.
        level = piece->own ? std::min(level, piece->level) : 0;
    }
}

bool RoleGameCollectionGroup::own() const {
    return !trees.empty() && ownCount == std::ssize(trees);
}

int64_t RoleGameCollectionGroup::getAddValue() const {
    return starBonus(configCollectionGroup->addValue, *configCollectionGroup, own() ? level : 0);
}
