// Brings the values of a save that serve as an index, exponent, loop bound or date into the range the game allows.
#pragma once

struct DataSave;
struct ScripTableConfig;

void bringIntoRange(DataSave& save, const ScripTableConfig& config);
