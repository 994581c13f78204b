// The game's one random source. A seed repeats a run; a script fixes single draws. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace Random {

// From min up to but not including max; min when the range is empty. Reversed bounds run down from min.
int Range(int min, int max);
// Between min and max.
float Range(float min, float max);
// Without a call, every process starts from a seed of its own.
void Seed(uint64_t seed);

// While one exists, draws give its values in order, each clamped into the range asked for. Once they are used up,
// draws are random again.
class Script {
public:
    Script(std::initializer_list<double> draws = {});
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void add(std::initializer_list<double> draws) { _draws.insert(_draws.end(), draws); }
    size_t remaining() const { return _draws.size(); }

private:
    std::deque<double> _draws;
    std::deque<double>* _outer;
};

}  // namespace Random
