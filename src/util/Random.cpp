/*
 * Draws come from the innermost script while it has values left, and otherwise from one shared
 * generator.
 */
#include "util/Random.h"

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

namespace {

std::deque<double>* scriptedDraws = nullptr;

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
std::mt19937_64& generator() {
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

std::optional<double> scriptedBetween(double a, double b) {
    if (!scriptedDraws || scriptedDraws->empty()) return std::nullopt;
    const double draw = scriptedDraws->front();
    scriptedDraws->pop_front();
    return std::clamp(draw, std::min(a, b), std::max(a, b));
}

}  // namespace

int Random::Range(int min, int max) {
    // The distance between two ints can exceed an int.
    const int64_t span = int64_t{max} - min;
    const int direction = (span > 0) - (span < 0);
    // A scripted draw is limited to the last value inside the range: 9 for Range(0, 10), 1 for
    // Range(10, 0). An empty range uses up a draw too.
    if (const auto draw = scriptedBetween(min, max - direction)) return static_cast<int>(*draw);
    if (span == 0) return min;
    // Range(5, 2) has a span of -3, so steps is 0 to 2 and the results are 5, 4 and 3.
    const auto steps = static_cast<int64_t>(generator()() % static_cast<uint64_t>(span * direction));
    return static_cast<int>(min + steps * direction);
}

float Random::Range(float min, float max) {
    if (const auto draw = scriptedBetween(min, max)) return static_cast<float>(*draw);
    // The top 53 bits, as many as a double holds exactly, make a fraction from 0 up to but not
    // including 1.
    const double fraction = static_cast<double>(generator()() >> 11) * 0x1p-53;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

void Random::Seed(uint64_t seed) {
    generator().seed(seed);
}

Random::Script::Script(std::initializer_list<double> draws)
    : _draws(draws), _outer(std::exchange(scriptedDraws, &_draws)) {}

Random::Script::~Script() {
    // Scripts must end in reverse order of creation.
    scriptedDraws = _outer;
}
