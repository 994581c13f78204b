/*
 * Shows the outcome of a run and fills two holders with item cells: the level's prizes, on success
 * only, and the finds tallied by the map. Both go through addCell, which spawns one cell for a
 * line. open only adds cells and close removes them, so a second open without a close in between
 * would show the old cells as well.
 */
#include "minigames/drilling/ExcavationEndPanel.h"

#include "minigames/drilling/ExcavationMap.h"
#include "ui/Game.h"
#include "ui/ItemTile.h"
#include "util/VKUtils.h"

namespace {

// One item of the run's prizes or finds, with its count.
class PerfabItemPrizeExcavation : public ItemTile {
public:
    using ItemTile::ItemTile;

    void showLine(const DataExcavationPrizeEnd& dataExcavationPrizeEnd) {
        show(*dataExcavationPrizeEnd.dataExcavationTool->configUsedToolItem,
             fmt::format("+{}", dataExcavationPrizeEnd.count));
    }
};

}  // namespace

REGISTER_COMPONENT(PerfabItemPrizeExcavation);
REGISTER_COMPONENT(ExcavationEndPanel);

void ExcavationEndPanel::open(bool success, const HugeInt& money, const ConfigExcavationMile& level,
                              const ExcavationMap& map) {
    node.setActive(true);
    textEnd->setText(success ? "闯关成功" : inRed("能量耗尽"));
    textEndSuccesPrize->setText("<sprite=0>" + amountText(money));
    for (size_t i = 0; i < textEndBitCount.size(); ++i) {
        // The call to at() throws if the layout has more of these labels than there are bit kinds.
        textEndBitCount[i]->setText(fmt::format("+{}", map.countBitEnd.at(i)));
    }

    _successSection->setActive(success);
    if (success) {
        for (const ConfigExcavationTools& prize : level.HappyEndGamePrize) {
            // The tool lives for one pass of the loop, which is enough because showLine reads
            // through the pointer at once and does not store it.
            const DataExcavationTool tool(prize);
            addCell(contentSuccesPrize, {&tool, prize.name, prize.count});
        }
    }
    // The map is const here, so a copy is sorted; the stable sort leaves lines that compare equal
    // in the order they were found.
    std::vector<DataExcavationPrizeEnd> tally = map.listEndPrize;
    std::ranges::stable_sort(tally, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    for (const DataExcavationPrizeEnd& line : tally) addCell(contentEndPrize, line);
    _tallySection->setActive(!tally.empty());
}

void ExcavationEndPanel::close() {
    VKUtils::RemoveAllChilds(contentSuccesPrize);
    VKUtils::RemoveAllChilds(contentEndPrize);
    node.setActive(false);
}

void ExcavationEndPanel::addCell(Node* holder, const DataExcavationPrizeEnd& line) const {
    // A tool without an item row gets no cell, because showLine dereferences that pointer.
    if (line.dataExcavationTool->configUsedToolItem) spawn<PerfabItemPrizeExcavation>(_cell, holder)->showLine(line);
}
