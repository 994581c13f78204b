/*
 * Runs one game from a fresh state to its timeline: the data folder, the clock and the random seed
 * are set for the whole process first, and only then do the tables load and the game start on
 * them.
 */
#include "Simulation.h"

#include <stdexcept>

#include "Player.h"
#include "config/ConfigObject.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TempDir.h"
#include "util/Random.h"

namespace {

void require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

void startGame(ScripTableConfig& tables, enChallengeMode challenge) {
    require(!Files::exists(Zentavo::SaveFile()), Zentavo::SaveFile() + " already holds a game");
    Zentavo& game = Zentavo::StartFresh();
    game.config = &tables;
    game.load();
    game.read();
    if (challenge != enChallengeMode::CM_Free) require(game.NewChallengeSave(challenge), "cannot enter the challenge");
    game.calculateEvolution();
    game.updateMoney();
}

}  // namespace

Timeline Simulation::run() const {
    const TempDir scratch;
    const bool keep = !outFolder.empty();
    Paths::setDataDir(keep ? outFolder : scratch.path());
    // Without a folder to keep, the starting time is the same in each run.
    Clock::Fix(keep ? Clock::Now().AddDays(-days) : *DateTime::Parse("2030-01-01 08:00:00"));
    Random::Seed(seed);
    ConfigObject tables(Paths::assetsDir() + "/tables");
    startGame(tables.config, challenge);

    const Timeline timeline = Player().play(days * kDay, stopAtPromotion);
    if (keep) {
        const bool saved = Zentavo::Instance().save() && Files::writeAtomic(outFolder + "/privacy.txt", "privacy");
        require(saved, "cannot write to " + outFolder);
    }
    // The game holds a pointer to the config inside the local `tables`, so a fresh game takes its
    // place before that object goes.
    Zentavo::StartFresh();
    return timeline;
}
