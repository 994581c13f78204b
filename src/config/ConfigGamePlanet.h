// The ages of the planet.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"

struct ConfigGamePlanetAgePrize {
    std::string name;
    int32_t order = 0;
    RECORD_FIELDS(name, order)
};

struct ConfigGamePlanetAgeCreature {
    NAMED_ENUM(GamePlanetAgeCreature, Stone_blue)

    std::string name;
    GamePlanetAgeCreature creature = Stone_blue;
    int64_t valueMin = 0, valueMax = 0;
    RECORD_FIELDS(name, creature, valueMin, valueMax)
};

struct ConfigGamePlanetAge {
    std::string name;
    int64_t value = 0;  // energy at which the age ends
    int64_t valueSeconds = 0, valueClicks = 0;
    bool reset = false;  // the energy starts from 0 whenever the age is loaded
    std::string png;
    std::vector<ConfigGamePlanetAgeCreature> creatures;  // read by no rule
    RECORD_FIELDS(name, value, valueSeconds, valueClicks, reset, png, creatures)
};

struct ConfigGamePlanet {
    std::vector<ConfigGamePlanetAge> Ages;
    std::vector<ConfigGamePlanetAgePrize> Prizes;  // this and the rest are read by no rule
    std::string key_house;
    int32_t count_house = 0;
    RECORD_FIELDS(Ages, Prizes, key_house, count_house)
};
