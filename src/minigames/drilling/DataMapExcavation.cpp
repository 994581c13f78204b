#include "minigames/drilling/DataMapExcavation.h"

#include "ui/Game.h"

namespace {

template <class Row>
void refill(RandomWeightHelper<const Row*>& pool, const std::vector<Row>& rows) {
    pool.ClearAll();
    for (const Row& row : rows) pool.AddWeightItem(&row, row.order);
}

}  // namespace

DataExcavationTool::DataExcavationTool(const ConfigExcavationTools& row)
    : configExcavationTools(&row), configUsedToolItem(tables().findToolItem(row.name)) {}

int DataExcavationPrizeEnd::CompareTo(const DataExcavationPrizeEnd& other) const {
    const int64_t own = dataExcavationTool->configUsedToolItem->sort;
    const int64_t theirs = other.dataExcavationTool->configUsedToolItem->sort;
    return (own < theirs) - (own > theirs);
}

DataMapExcavation::DataMapExcavation(const ConfigExcavationMile& level) : configExcavationMile(&level) {
    for (const ConfigExcavationTools& row : level.listConfigExcavationTools) list.emplace_back(row);
    Reset();
}

void DataMapExcavation::Reset() {
    randomWeightHelperGroup.ClearAll();
    for (const DataExcavationTool& tool : list) {
        if (tool.configUsedToolItem) randomWeightHelperGroup.AddWeightItem(&tool, tool.configExcavationTools->order);
    }
    refill(randomWeightHelperSpeedGroup, configExcavationMile->listConfigExcavationSpeed);
    refill(randomWeightHelperStoneGroup, configExcavationMile->listConfigExcavationStone);
    refill(randomWeightHelperFoodGroup, configExcavationMile->listConfigExcavationFood);
    refill(randomWeightHelperBitGroup, configExcavationMile->listConfigExcavationBit);
}
