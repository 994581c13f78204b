// Brings every number of a saved record into the range that the game allows, before the state sees any of it.
#pragma once

struct DataSave;
struct DataSaveLog;
struct ScripTableConfig;

void bringIntoRange(DataSave& save, const ScripTableConfig& config);
void bringIntoRange(DataSaveLog& log);
