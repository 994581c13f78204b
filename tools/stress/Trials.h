// The trials of zentavo-stress. Each prints what it did, and throws std::runtime_error at the first thing that is
// wrong.
#pragma once

#include <stdexcept>
#include <string>

struct Trial {
    std::string saves;  // the folder of sample saves
    int count = 0;
    unsigned seed = 1;
    std::string smallDisk;  // a folder on a small file system, which may be filled up
};

void makeSamples(const Trial& trial);
void killWhileSaving(const Trial& trial);
void saveOntoFullDisk(const Trial& trial);
void fuzzSaves(const Trial& trial);
void monkeyOnSamples(const Trial& trial);
void monkeyOnFuzzedSaves(const Trial& trial);
void soak(const Trial& trial);

inline void check(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}
