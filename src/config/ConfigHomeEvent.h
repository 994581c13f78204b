// The lines that scroll across the home screen.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"

struct ConfigEventElement {
    static constexpr float defaultSpeed = 200;

    std::string name, info;
    float speed = defaultSpeed;
    RECORD_FIELDS(name, info, speed)

    float scrollSpeed() const { return speed > 1 ? speed : defaultSpeed; }
};

struct ConfigEventGroup {
    std::string name;
    std::string key_house;  // shown only while this business is owned; empty means always
    int32_t order = 0;
    std::vector<ConfigEventElement> listConfigEventElement;
    RECORD_FIELDS(name, key_house, order, listConfigEventElement)
};

struct ConfigHomeEvent {
    std::vector<ConfigEventGroup> listConfigEventGroup;
    RECORD_FIELDS(listConfigEventGroup)
};
