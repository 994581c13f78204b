// zentavo-stress: tries to lose a save, to crash the game and to get stuck in it.
#include <fmt/core.h>

#include <cstdio>
#include <map>

#include "Trials.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"

namespace {

// Also serves as the error text of a bad command line: it is thrown through check and ends up on
// stderr with exit code 1.
constexpr const char* kUsage = R"(Usage: zentavo-stress TRIAL --saves DIR --count N [--seed N] [--small-disk DIR]

  samples        write the sample saves that the other trials start from; the late one is N days old
  kills          kill a process N times while it saves: the save must read as the old or the new game
  full-disk      save N times with too little room: the same. It fills the file system of --small-disk
                 (a tmpfs of a few megabytes); without one, it limits the size of files
  fuzz           offer N damaged saves and import texts: a refused one must change nothing, and an accepted one,
                 once played, must leave a save that reads. A text that fails is kept as failed.txt in the --saves DIR
  monkey         make N random actions on every screen, with clock jumps: home must stay within reach
  fuzzed-monkey  the same, on damaged saves that the game accepts
  soak           open, play and close screens for N minutes of game time: memory must stay flat

A monkey run is a row of rounds with rising seeds, so a round that fails can be repeated by its seed.
)";

const std::map<std::string, void (*)(const Trial&)> kTrials = {
    {"samples", makeSamples}, {"kills", killWhileSaving},  {"full-disk", saveOntoFullDisk},
    {"fuzz", fuzzSaves},      {"monkey", monkeyOnSamples}, {"fuzzed-monkey", monkeyOnFuzzedSaves},
    {"soak", soak},
};

void run(int argc, char** argv) {
    // The count is tested first, because argv[1] is null when no trial is named.
    check(argc > 1 && kTrials.contains(argv[1]), kUsage);
    // Shifted by one, so that the trial's name stands where the program's name would.
    const CommandLine options(argc - 1, argv + 1, {"--saves", "--count", "--seed", "--small-disk"}, {});
    Trial trial{.saves = options.value("--saves").value_or(""),
                .smallDisk = options.value("--small-disk").value_or("")};
    // A missing or unreadable count leaves the 0 from Trial, which the check below refuses. The
    // seed has a valid default of 1, so a failed read has to be noted separately.
    std::sscanf(options.value("--count").value_or("").c_str(), "%d", &trial.count);
    const bool seedReads = std::sscanf(options.value("--seed").value_or("1").c_str(), "%u", &trial.seed) == 1;
    check(!trial.saves.empty() && trial.count > 0 && seedReads, kUsage);
    // Set before the trial starts, so that a repeated seed also meets the same time of day and
    // date.
    Clock::Fix(*DateTime::Parse("2030-06-01 12:00:00"));
    kTrials.at(argv[1])(trial);
}

}  // namespace

int main(int argc, char** argv) {
    // Line buffering sends out each finished line even into a pipe or a file, so the output up to
    // a crash is kept.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
