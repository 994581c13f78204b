// The points of one visit to the ascension screen, and the nodes and promotion levels that they have been promised to.
// Nothing is bought until the player ascends.
#pragma once

#include <array>
#include <map>
#include <string>

#include "util/HugeInt.h"

struct RoleEvolution;

class AscensionChoices {
public:
    static constexpr int kTracks = 3;  // total income, achievement bonus, collection bonus

    HugeInt valueGamePoint;      // what the cycle was worth when the visit began
    HugeInt valueGamePointLast;  // the visit's budget
    HugeInt valueGamePointPlay;  // the part of it that is committed
    bool isFullEvolution = false;
    std::map<std::string, RoleEvolution*> mapEvolutionItemSelect;
    HugeInt bigPromotionPointTotal, bigPromotionPointUsed;
    std::array<HugeInt, kTracks> bigPromotionLevelWant;

    // The ascension points that are still available.
    HugeInt bigGamePoint() const { return valueGamePointLast - valueGamePointPlay; }
    bool canAfford(const RoleEvolution& record) const;

    // Owned and chosen levels together.
    HugeInt promotionLevel(int track) const;
    // The price of the track's next so many levels.
    HugeInt promotionPrice(int track, int levels) const;
    HugeInt promotionPointsLeft() const { return bigPromotionPointTotal - bigPromotionPointUsed; }

protected:
    void beginVisit();
    void selectNode(RoleEvolution& record);
    void chooseLevels(int track, int levels);
    void dropLevels();
    void dropChoices();

private:
    void recount();
};
