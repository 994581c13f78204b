/*
 * Keeps the budget of one visit and what has been committed from it. Selecting a node or choosing
 * levels changes the choices and then calls recount, which rebuilds valueGamePointPlay from both
 * sources instead of adjusting it. What is left and what is affordable follow from that sum.
 * beginVisit has to come first, as it sets the budget and clears earlier choices.
 */
#include "screens/ascension/AscensionChoices.h"

#include "state/Ascension.h"
#include "ui/Game.h"

bool AscensionChoices::canAfford(const RoleEvolution& record) const {
    return bigGamePoint() >= record.configEvolutionItem->bigPoint;
}

HugeInt AscensionChoices::promotionLevel(int track) const {
    // The order here ties a track's index to its owned level and must match that of the other
    // tables indexed by track; track must be 0 to 2.
    const std::array owned{&game().bigPromotionTotal, &game().bigPromotionHonor, &game().bigPromotionCollection};
    return *owned[track] + bigPromotionLevelWant[track];
}

HugeInt AscensionChoices::promotionPrice(int track, int levels) const {
    const ConfigPromotion& row = tables().configEvolutionTree.promotion(track);
    const HugeInt level = promotionLevel(track);
    HugeInt price;
    // Each level has its own price. With 4 owned and 1 chosen, three more cost priceAfter(5) +
    // priceAfter(6) + priceAfter(7).
    for (int step = 0; step < levels; ++step) price += row.priceAfter(level + step);
    return price;
}

void AscensionChoices::beginVisit() {
    valueGamePoint = game().pointsOfCycle();
    valueGamePointLast = Ascension::budget(valueGamePoint);
    isFullEvolution = Ascension::isTreeFull();
    dropChoices();
}

void AscensionChoices::selectNode(RoleEvolution& record) {
    record.isSelected = true;
    mapEvolutionItemSelect[record.name] = &record;
    recount();
}

void AscensionChoices::chooseLevels(int track, int levels) {
    // The price must be taken before the levels are added, because promotionPrice starts from
    // promotionLevel, which includes the chosen ones.
    bigPromotionPointUsed += promotionPrice(track, levels);
    bigPromotionLevelWant[track] += levels;
    recount();
}

void AscensionChoices::dropLevels() {
    bigPromotionPointUsed = 0;
    bigPromotionLevelWant = {};
    recount();
}

void AscensionChoices::dropChoices() {
    for (const auto& [name, record] : game().mapRoleEvolution) record->isSelected = false;
    mapEvolutionItemSelect.clear();
    // Its recount runs after the map is cleared, so the committed sum drops to zero.
    dropLevels();
}

void AscensionChoices::recount() {
    valueGamePointPlay = bigPromotionPointUsed * Ascension::kPointsPerPromotionPoint;
    for (const auto& [name, record] : mapEvolutionItemSelect) {
        valueGamePointPlay += record->configEvolutionItem->bigPoint;
    }
}
