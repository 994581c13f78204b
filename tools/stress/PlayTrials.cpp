// The whole game, screens and all, in the hands of the monkey.
#include <fmt/ranges.h>

#include "Limits.h"
#include "Mutator.h"
#include "Samples.h"
#include "Tour.h"
#include "Trials.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "state/SaveText.h"
#include "ui/Game.h"

namespace {

constexpr int kActionsAtEachDoor = 60;
constexpr int kActionsOnFuzzedSave = 15;
constexpr double kLongIdleSeconds = 70;
constexpr int kSoakActions = 20;
constexpr double kSoakIdleSeconds = 20;
constexpr int kSoakReadings = 8;
// Pictures and glyphs are kept once they have been seen, and rare ones still turn up after hours.
constexpr double kMostGrowthMegabytes = 20;

// Returns the number of actions made.
int playRound(const std::string& saveText, unsigned seed, int actionsAtEachDoor) {
    const DateTime start = Clock::Now();
    const ScratchData data(saveText);
    std::mt19937 random(seed);
    // One round in four is played on another day, either 400 days ahead or 3 days back.
    if (random() % 4 == 0) Clock::Fix(start.AddDays(random() % 2 ? 400 : -3));
    {
        // The inner block ends the tour before the save file is examined below.
        Tour tour(seed);
        for (const Tour::Door& door : Tour::doors()) {
            if (random() % 3 == 0) tour.jumpClock();
            const bool wander = random() % 5 == 0;
            tour.visit(door, actionsAtEachDoor, wander, random() % 20 == 0 ? kLongIdleSeconds : 0);
        }
    }
    check(SaveText::parse<DataSave>(Files::read(Zentavo::SaveFile()).value()).has_value(),
          "the game wrote a save that it cannot read");
    // The game moves a save that it cannot read aside, and every round starts from one that it can.
    check(!Files::exists(Zentavo::SaveFile() + ".damaged"), "the game wrote a save that it could not read again");
    // Undoes the jumps of this round, so that they do not add up over the rounds.
    Clock::Fix(start);
    return actionsAtEachDoor * static_cast<int>(Tour::doors().size());
}

// Plays whole rounds until at least `trial.count` actions are made, so the total may exceed it.
// `round` takes a seed and must return more than zero, or the loop would not end. The seeds count
// up from the trial's own, so a trial that is given the seed of a later round begins with that
// round.
template <class Round>
void playRounds(const Trial& trial, Round round) {
    int actions = 0;
    unsigned seed = trial.seed;
    while (actions < trial.count) actions += round(seed++);
    fmt::print("{} actions in {} rounds, home reached after each of {} visits, peak memory {:.0f} MB\n", actions,
               seed - trial.seed, (seed - trial.seed) * Tour::doors().size(), Limits::peakMegabytes());
    fmt::print("scripts never on the screen: {}\n", fmt::join(Tour::scriptsNeverShown(), " "));
}

// Tries again until the damaged text still parses. The tries share one generator, so each draws
// other damage, and the outcome depends only on the sample and the seed.
std::string acceptedDamage(const Sample& sample, unsigned seed) {
    const Mutator mutator(sample.text);
    std::mt19937 random(seed);
    while (true) {
        // Replaces up to 16, 32, 64 or 128 values.
        const std::string text = mutator.withOddValues(random, 16 << random() % 4, false);
        if (SaveText::parse<DataSave>(text)) return text;
    }
}

}  // namespace

void monkeyOnSamples(const Trial& trial) {
    const Samples samples(trial.saves);
    playRounds(trial, [&](unsigned seed) {
        const Sample& sample = samples.pick(seed);
        fmt::print("seed {}: {}\n", seed, sample.name);
        return playRound(sample.text, seed, kActionsAtEachDoor);
    });
}

void monkeyOnFuzzedSaves(const Trial& trial) {
    const Samples samples(trial.saves);
    // Three seeds in four take the sample "played"; multiples of four leave the choice to pick.
    playRounds(trial, [&](unsigned seed) {
        // The played sample has the most to damage.
        const Sample& sample = seed % 4 ? samples.named("played") : samples.pick(seed);
        fmt::print("seed {}: {}, damaged\n", seed, sample.name);
        return playRound(acceptedDamage(sample, seed), seed, kActionsOnFuzzedSave);
    });
}

// Here the trial's count is in minutes, not actions. One tour goes on throughout, and memory is
// read at equal intervals: for a count of 60, after 7.5 minutes, 15 minutes and so on up to 60.
void soak(const Trial& trial) {
    const ScratchData data(Samples(trial.saves).named("played").text);
    Tour tour(trial.seed);
    const DateTime start = Clock::Now();
    std::vector<double> megabytes;
    size_t visits = 0;
    for (int reading = 1; reading <= kSoakReadings; ++reading) {
        const double minutes = trial.count * reading / double{kSoakReadings};
        while (Clock::Now().SecondsSince(start) < minutes * 60) {
            // `visits` is not reset between readings, so the doors keep taking turns.
            tour.visit(Tour::doors()[visits++ % Tour::doors().size()], kSoakActions, false, kSoakIdleSeconds);
        }
        megabytes.push_back(Limits::residentMegabytes());
        fmt::print("{:.0f} minutes, {} visits: {:.1f} MB resident\n", minutes, visits, megabytes.back());
    }
    // Growth is measured from the fourth of the eight readings to the last, which leaves out what
    // the first half of the time loads.
    check(megabytes.back() - megabytes[kSoakReadings / 2 - 1] < kMostGrowthMegabytes, "memory keeps growing");
}
