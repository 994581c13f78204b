// The gold beans that the potted plant has grown, worked out from the growth clock in the saved plant record.
#pragma once

#include <cstdint>
#include <set>

class PlantGrowth {
public:
    static constexpr int kSlots = 10;

    int64_t timePlantGrow = 0;  // seconds per bean
    int64_t newBeeCount = 0;    // beans ready to harvest
    int64_t timeBeeCount = 0;   // seconds until the next; 0 when the plant is full
    std::set<int> mapPlantBee;  // the places on the plant that show a bean

    // Call it whenever the owned technology may have changed.
    void calculatePlant();
    // Call it every frame. Beans take their places one a call.
    void update();
    // Pays the ready beans, with the luck that the technology tree adds. False when there are none.
    bool harvest();

private:
    void fillSlot();
};
