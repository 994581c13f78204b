#include "minigames/drilling/ExcavationEndPanel.h"

#include "minigames/drilling/ExcavationMap.h"
#include "ui/Game.h"
#include "ui/ItemTile.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(ExcavationEndPanel);

void ExcavationEndPanel::open(bool success, const HugeInt& money, const ConfigExcavationMile& level,
                              const ExcavationMap& map) {
    node.setActive(true);
    textEnd->setText(success ? "闯关成功" : inRed("能量耗尽"));
    textEndSuccesPrize->setText("<sprite=0>" + amountText(money));
    for (size_t i = 0; i < textEndBitCount.size(); ++i) {
        textEndBitCount[i]->setText(fmt::format("+{}", map.countBitEnd.at(i)));
    }

    _successSection->setActive(success);
    if (success) {
        for (const auto& prize : level.HappyEndGamePrize) addCell(contentSuccesPrize, prize.name, prize.count);
    }
    std::vector<DataExcavationPrizeEnd> tally = map.listEndPrize;
    std::ranges::stable_sort(tally, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    for (const DataExcavationPrizeEnd& line : tally) addCell(contentEndPrize, line.key, line.count);
    _tallySection->setActive(!tally.empty());
}

void ExcavationEndPanel::close() {
    VKUtils::RemoveAllChilds(contentSuccesPrize);
    VKUtils::RemoveAllChilds(contentEndPrize);
    node.setActive(false);
}

void ExcavationEndPanel::addCell(Node* holder, const std::string& item, int64_t count) const {
    if (const ConfigUsedToolItem* row = tables().findToolItem(item)) {
        spawn<ItemTile>(_cell, holder)->show(*row, fmt::format("+{}", count));
    }
}
