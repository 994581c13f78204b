/*
 * Redraws one promotion track from the choices passed in. It keeps no copy of them, so show() has
 * to run again after each change of the chosen levels. The points left, compared with each price,
 * decide both the button's state and the price's colour.
 */
#include "screens/ascension/PromotionTrack.h"

#include "screens/ascension/AscensionChoices.h"
#include "ui/Game.h"

namespace {

// Indexed by track. If kTracks grew without a new name here, the extra entries would be null
// pointers.
constexpr std::array<const char*, AscensionChoices::kTracks> kBonusNames{"总收益", "成就收益", "藏品收益"};

std::string priceText(const HugeInt& price, bool affordable) {
    return affordable ? "<color=#eece37>" + amountText(price) + "</color>" : inRed(amountText(price));
}

}  // namespace

REGISTER_COMPONENT(PromotionTrack);

void PromotionTrack::show(const AscensionChoices& choices, int track) {
    const ConfigPromotion& row = tables().configEvolutionTree.promotion(track);
    const HugeInt level = choices.promotionLevel(track);
    const auto bonusAt = [&](const HugeInt& at) {
        return fmt::format("{}+{}%", kBonusNames[track], amountText(row.bonusAt(at)));
    };
    textGroupPromotionName->setText(fmt::format("{} lv.{}", row.name, level.ToString()));
    textGroupPromotionData->setText("当前加成:" + bonusAt(level));
    textGroupPromotionNextStep->setText("下一级:" + bonusAt(level + 1));

    const HugeInt one = choices.promotionPrice(track, 1);
    const bool affordsOne = choices.promotionPointsLeft() >= one;
    btnGroupPromotion->setInteractable(affordsOne);
    textGroupPromotionPrice->setText((affordsOne ? "升级<br>" : "升1级<br>") + priceText(one, affordsOne));

    // Each button has its own test: with 5 points left and prices of 3 for one level and 60 for
    // ten, only the single level can be chosen.
    const HugeInt many = choices.promotionPrice(track, kManyLevels);
    const bool affordsMany = choices.promotionPointsLeft() >= many;
    btnGroupPromotionAuto->setInteractable(affordsMany);
    textGroupPromotionPriceAuto->setText("升10级<br>" + priceText(many, affordsMany));
}
