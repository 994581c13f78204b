/*
 * Makes the sample saves by simulation, loads them for the trials, and provides the data folder
 * and the game state that the trials run on. makeSamples writes one file for each sample, and
 * Samples reads them back, sorted into free play and challenges. The data folder, the clock and
 * the game belong to the whole process, so a ScratchData must exist before a HeadlessGame or
 * readSaveAgain reads the save.
 */
#include "Samples.h"

#include <algorithm>

#include "Tour.h"
#include "Trials.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "sim/Simulation.h"
#include "ui/Game.h"

namespace {

// makeSamples begins file names with this, and Samples tells challenges from free play by it.
constexpr const char* kChallenge = "challenge";
constexpr double kEarlyDays = 0.02;
constexpr int kStock = 40;
constexpr int kActionsAtEachDoor = 25;

std::string simulated(double days, int challenge = 0) {
    const TempDir folder;
    const DateTime now = Clock::Now();
    Simulation{.days = days, .challenge = static_cast<enChallengeMode>(challenge), .outFolder = folder.path()}.run();
    // The simulation has set the clock to `days` before the present, so it is put right for the
    // next sample.
    Clock::Fix(now);
    // The simulation made `folder` the data folder, so the save must be read before this function
    // ends.
    return Files::read(Zentavo::SaveFile()).value();
}

// The simulated player enters no mini-game and keeps no items, so this fills the records that it leaves empty.
std::string stockedAndPlayed(const std::string& saveText) {
    const ScratchData data(saveText);
    const DateTime now = Clock::Now();
    Tour tour(1);
    for (const auto& item : tables().configUsedTools.trees) game().addRoleItem(item.name, kStock, true);
    game().addBee(kStock * kStock);
    for (const Tour::Door& door : Tour::doors()) {
        if (door.miniGame != emHouseObject::Game_null) tour.visit(door, kActionsAtEachDoor);
    }
    Clock::Fix(now);
    return game().saveText();
}

}  // namespace

// The count is in simulated days: 40 gives 2 days for "middle", 40 for "late" and 0.4 for each
// challenge.
void makeSamples(const Trial& trial) {
    const auto write = [&](const std::string& name, const std::string& text) {
        check(Files::writeAtomic(trial.saves + "/" + name + ".json", text), "cannot write to " + trial.saves);
        fmt::print("{}: {} bytes\n", name, text.size());
        return text;
    };
    write("new", simulated(0));
    write("early", simulated(kEarlyDays));
    write("middle", simulated(trial.count / 20.0));
    write("played", stockedAndPlayed(write("late", simulated(trial.count))));
    for (int mode = 1; mode <= enChallengeMode::CM_ChallengeMode_V15; ++mode) {
        write(fmt::format("{}{:02}", kChallenge, mode), simulated(trial.count / 100.0, mode));
    }
}

Samples::Samples(const std::string& folder) {
    for (const std::string& file : Files::list(folder)) {
        if (!file.ends_with(".json")) continue;
        (file.starts_with(kChallenge) ? _challenges : _freePlay)
            .push_back({file.substr(0, file.rfind('.')), Files::read(folder + "/" + file).value()});
    }
    // Both lists must have an entry, because pick takes remainders by their sizes.
    check(!_freePlay.empty() && !_challenges.empty(), folder + " lacks the sample saves");
}

const Sample& Samples::named(const std::string& name) const {
    const auto sample = std::ranges::find(_freePlay, name, &Sample::name);
    check(sample != _freePlay.end(), "there is no sample save named " + name);
    return *sample;
}

// With five free-play saves, number 6 takes the one at index 1. Number 5 leaves the remainder 2
// and takes the challenge at index 1.
const Sample& Samples::pick(unsigned number) const {
    return number % 3 == 2 ? _challenges[number / 3 % _challenges.size()] : _freePlay[number % _freePlay.size()];
}

ScratchData::ScratchData(const std::string& saveText) {
    // Comes first, since the save file's path follows the data folder.
    Paths::setDataDir(_folder.path());
    Paths::setDocumentsDir(_folder.file("documents"));
    check(
        Files::writeAtomic(Zentavo::SaveFile(), saveText) && Files::writeAtomic(_folder.file("privacy.txt"), "privacy"),
        "cannot write to " + _folder.path());
}

HeadlessGame::HeadlessGame() : _tables(Paths::assetsDir() + "/tables") {
    Zentavo::StartFresh().config = &_tables.config;
    game().read();
}

// The game's config points into `_tables`, so a fresh game replaces it before that member is
// destroyed.
HeadlessGame::~HeadlessGame() {
    Zentavo::StartFresh();
}

bool readSaveAgain() {
    game().readLast.reset();
    return game().read() != nullptr;
}
