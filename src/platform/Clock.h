// The game's one wall clock: the system's local time, or a time that is set by hand so that a run can be repeated.
#pragma once

#include "util/DateTime.h"

namespace Clock {

DateTime Now();
// Stops the clock at the given time; from then on only Advance moves it.
void Fix(DateTime time);
// Moves the clock, fixed or running, by the given seconds.
void Advance(double seconds);
void UseSystem();

}  // namespace Clock
