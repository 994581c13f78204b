// Watering, fertilising and pest control: what each gives, and how often a day it may be done.
#pragma once

#include <cstdint>

#include "util/HugeInt.h"

namespace PlantCare {

enum Action { Water, Food, Protect, kActions };

// Also resets the day's talk counters.
void resetOnNewDay();
int64_t usesLeft(Action action);
bool isAllUsedUp();
bool hasVideoResetLeft();
void resetByVideo();

// Each takes one of the day's uses. They return the money paid, the minutes saved, and whether a bean was found.
HugeInt water();
int fertilise();
bool controlPests();

}  // namespace PlantCare
