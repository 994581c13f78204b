// The background music of each screen, as clip names.
#pragma once

#include <string>

#include "config/Fields.h"

// Groups one clip name per screen as plain data, with no index and no init step. Each name is
// empty until it is filled in, and RECORD_FIELDS covers just the members listed in it, so a new
// screen needs both a member and an entry there.
struct ConfigGameSound {
    std::string clipBackgroupHome;
    std::string clipBackgroupEvolution;
    std::string clipBackgroupStreet;
    std::string clipBackgroupEgg;
    std::string clipBackgroupFalldown;
    std::string clipBackgroupMine;
    std::string clipBackgroupKitchen;
    std::string clipBackgroupStroe;
    std::string clipBackgroupExcavation;
    std::string clipBackgroupExplore;
    std::string clipBackgroupVendingMachine;
    RECORD_FIELDS(clipBackgroupHome, clipBackgroupEvolution, clipBackgroupStreet, clipBackgroupEgg,
                  clipBackgroupFalldown, clipBackgroupMine, clipBackgroupKitchen, clipBackgroupStroe,
                  clipBackgroupExcavation, clipBackgroupExplore, clipBackgroupVendingMachine)
};
