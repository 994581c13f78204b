// One level of the drilling game with its weighted pools, and the lines of a run's tally.
#pragma once

#include "config/ConfigSimgameExcavation.h"
#include "config/ConfigUsedTools.h"
#include "util/RandomWeightHelper.h"

// A kind of deposit. The item is null when the item table lacks the name.
struct DataExcavationTool {
    explicit DataExcavationTool(const ConfigExcavationTools& row);

    const ConfigExcavationTools* configExcavationTools;
    const ConfigUsedToolItem* configUsedToolItem;
};

struct DataExcavationPrizeEnd {
    const DataExcavationTool* dataExcavationTool = nullptr;
    std::string key;
    int64_t count = 0;

    // Larger `sort` values come first.
    int CompareTo(const DataExcavationPrizeEnd& other) const;
};

// Every draw gives null from an empty pool.
class DataMapExcavation {
public:
    explicit DataMapExcavation(const ConfigExcavationMile& level);
    // The deposit pool points into `list`.
    DataMapExcavation(const DataMapExcavation&) = delete;
    DataMapExcavation(DataMapExcavation&&) = default;

    const ConfigExcavationMile* configExcavationMile;
    std::vector<DataExcavationTool> list;

    void Reset();
    const DataExcavationTool* Random() { return randomWeightHelperGroup.GetRandomWeightValue(); }
    const ConfigExcavationSpeed* RandomSpeed() { return randomWeightHelperSpeedGroup.GetRandomWeightValue(); }
    const ConfigExcavationStone* RandomStone() { return randomWeightHelperStoneGroup.GetRandomWeightValue(); }
    const ConfigExcavationFood* RandomFood() { return randomWeightHelperFoodGroup.GetRandomWeightValue(); }
    const ConfigExcavationBit* RandomBit() { return randomWeightHelperBitGroup.GetRandomWeightValue(); }

private:
    RandomWeightHelper<const DataExcavationTool*> randomWeightHelperGroup;
    RandomWeightHelper<const ConfigExcavationSpeed*> randomWeightHelperSpeedGroup;
    RandomWeightHelper<const ConfigExcavationFood*> randomWeightHelperFoodGroup;
    RandomWeightHelper<const ConfigExcavationStone*> randomWeightHelperStoneGroup;
    RandomWeightHelper<const ConfigExcavationBit*> randomWeightHelperBitGroup;
};
