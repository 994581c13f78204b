/*
 * Starts, steers and stops the real game for the play tests. The constructor prepares folders,
 * clock, random seed and sound listener before any game exists; launch() then creates the driver
 * that the other helpers work through, so none of them may be called before it. The helpers tap
 * their way through the interface and wait for its animations, and reach into the state only for
 * what would take long to play.
 */
#include "play/PlayTest.h"

#include "engine/Audio.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "shell/HomeCanvasMgr.h"
#include "sim/Simulation.h"
#include "util/Random.h"

PlayTest::PlayTest() {
    Paths::setDataDir(folder.path() + "/data");
    Paths::setDocumentsDir(folder.path() + "/documents");
    Clock::Fix(*DateTime::Parse("2026-03-14 12:00:00"));
    Random::Seed(1);
    Audio::setListener([this](const std::string& clip) { _clips.push_back(clip); });
}

PlayTest::~PlayTest() {
    // The game ends while the listener and the data folder are still there for it.
    quit();
    Audio::setListener({});
}

void PlayTest::launch() {
    // Assigning the new driver alone would create it before the old one is destroyed, and two
    // games would exist at once.
    quit();
    driver = std::make_unique<Driver>(windowSize.first, windowSize.second);
}

void PlayTest::enterHome() {
    launch();
    wait(2.5);
    if (sees("同意")) tap("同意");
    if (sees("开始游戏")) tap("开始游戏");
    run("until 主页 ; wait 0.3");
    if (sees("累计离线时长")) tap("#offlineOK");
}

void PlayTest::openGameOf(double days) {
    Clock::Fix(*DateTime::Parse("2026-03-14 09:00:00"));
    Simulation{.days = days, .outFolder = folder.path() + "/data"}.run();
    Clock::Fix(*DateTime::Parse("2026-03-14 12:00:00"));
    // The simulated play has drawn from the same generator; seeding again makes what follows
    // independent of that.
    Random::Seed(1);
    enterHome();
}

void PlayTest::watchAd() {
    if (!driver->find("#AdInterlude")) throw DriveError("no advertisement is showing");
    while (driver->find("#AdInterlude")) driver->frame();
    wait(0.05);
}

bool PlayTest::heard(const std::string& effect) {
    const std::string* clip = tables().configSoundEffect.SoundEffect(effect);
    return clip && heardClip(*clip);
}

void PlayTest::switchChallenge(enChallengeMode mode) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(game().NewChallengeSave(mode));
    HomeCanvasMgr::Instance->refreshAfterStateChange();
    wait(0.3);
    if (sees("累计离线时长")) tap("#offlineOK");
}

void PlayTest::openOptions() {
    openMenu();
    run("tap 设置 ; wait 0.3");
}

void PlayTest::openMenu() {
    if (driver->find("#btnShowMenu")) run("tap #btnShowMenu ; wait 0.5");
}

void PlayTest::openMiniGame(emHouseObject key) {
    const auto* business = firstRowWith(tables().configHouse.trees, &ConfigHouseObject::minigame, key);
    // Units that a test has already given are kept as they are.
    if (game().amountHouse(business->name) == 0) game().addHouse(business->name, 1, false);
    game().updateMoney();
    // The icons are numbered from zero, one below the key.
    run(fmt::format("tap 主页 ; tap 电脑 ; tap #game{}/button ; wait 0.3", static_cast<int>(key) - 1));
}
