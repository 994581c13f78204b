// zentavo-sim: plays the shipped tables as a simulated player, to measure the game's pacing.
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "Report.h"
#include "Simulation.h"

namespace {

constexpr const char* kUsage =
    "usage: zentavo-sim --days N [--seed N] [--challenge 1..15] [--out DIR]\n"
    "       zentavo-sim --report [--seed N]\n"
    "The number of days may have a fraction: 0.01 is about a quarter of an hour.";
constexpr double kMostDays = 10000;

// Accepts the text only if the whole of it is a number within the range: "5x", an empty text and a
// leading plus sign all end in the usage message.
template <class Number>
Number numberIn(std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The range test is a negated "and" because a parsed "nan" fails both comparisons and is then
    // refused too.
    if (error != std::errc() || end != text.end() || !(value >= least && value <= most))
        throw std::runtime_error(kUsage);
    return value;
}

void setOption(Simulation& simulation, std::string_view option, std::string_view value) {
    if (option == "--days") {
        simulation.days = numberIn(value, 0.0, kMostDays);
    } else if (option == "--seed") {
        simulation.seed = numberIn<uint64_t>(value, 0, UINT64_MAX);
    } else if (option == "--challenge") {
        simulation.challenge =
            static_cast<enChallengeMode>(numberIn<int>(value, 1, enChallengeMode::CM_ChallengeMode_V15));
    } else if (option == "--out" && !value.empty()) {
        simulation.outFolder = value;
    } else {
        // Also reached by `--out` with an empty folder, which would otherwise mean that nothing is
        // kept.
        throw std::runtime_error(kUsage);
    }
}

bool run(int argc, char** argv) {
    Simulation simulation;
    bool report = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--report") {
            report = true;
        } else {
            // An option at the end of the line gets an empty value, which setOption refuses for
            // each option.
            setOption(simulation, option, ++index < argc ? argv[index] : "");
        }
    }
    if (report) return reportPacing(simulation.seed);
    // Zero passes the range check and is also the default, so this catches a missing `--days` as
    // well.
    if (simulation.days <= 0) throw std::runtime_error(kUsage);
    for (const Timeline::Event& event : simulation.run().events) {
        fmt::print("{:>11}  {}\n", durationText(event.time), event.text);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The exit status is 1 when reportPacing returns false, and 2 after an exception such as
        // wrong usage.
        return run(argc, argv) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
