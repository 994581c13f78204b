// The pacing that the shipped tables are tuned for.
#pragma once

#include <cstdint>

// Plays free play and every challenge with a goal, prints each figure beside its range, and says whether all hold.
bool reportPacing(uint64_t seed);
