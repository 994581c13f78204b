// The saves that the trials start from, and the scratch data folders in which they are played.
#pragma once

#include <string>
#include <vector>

#include "config/ConfigObject.h"
#include "support/TempDir.h"

struct Sample {
    std::string name, text;
};

class Samples {
public:
    explicit Samples(const std::string& folder);

    const Sample& named(const std::string& name) const;
    // Consecutive numbers go through all of them, a challenge every third time.
    const Sample& pick(unsigned number) const;

private:
    std::vector<Sample> _freePlay, _challenges;
};

// Becomes the data folder, with the save in it and the privacy terms agreed to.
class ScratchData {
public:
    explicit ScratchData(const std::string& saveText);

private:
    TempDir _folder;
};

// The game's state with the shipped tables, read from the data folder, without any screen.
class HeadlessGame {
public:
    HeadlessGame();
    ~HeadlessGame();

private:
    ConfigObject _tables;
};

// Restarts the game from its save file; false when there was none that could be read.
bool readSaveAgain();
