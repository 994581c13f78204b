/*
 * Plays the dodging game to check its payout, its timed effects, its handling of slow frames and
 * how long a run lasts. SetUp gives the player the businesses up to the one that leads to this
 * game and opens it, so each test begins at the start panel. Tests set the table first, call
 * start() to get a run with the wanted effect, and then let the character stand, step aside or
 * dodge. Several checks move the character or the falling objects directly, and look just before
 * and just after a time limit.
 */
#include "minigames/dodging/GameFallDown.h"
#include "play/PlayTest.h"
#include "shell/ADManager.h"

namespace {

class DodgingTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        for (const RoleHouseObject* house : game().treeRoleHouseObject) {
            game().addHouse(house->name, 10, false);
            // The loop ends at the business that leads to this game, so that one and those before
            // it are owned.
            if (house->configHouseObject->minigame == emHouseObject::Game_FallDown) break;
        }
        openMiniGame(emHouseObject::Game_FallDown);
        screen = &shown<GameFallDown>("GameFallDown");
    }

    void start(FallDownEffect::GameFallDownBuff effect) {
        // The effect of a run is left to chance, so runs are begun anew until the wanted one comes
        // up. After a finished run this goes through the button of the end panel.
        do {
            sees("再来一局") ? tap("#again") : screen->OnClick(GameFallDown::Start);
            wait(2.2);
        } while (screen->effect->gameFallDownBuff != effect);
        wait(0.9);
    }
    bool running() const { return screen->gameFallDownStatus == GameFallDown::GFS_Gaming; }
    void standUntilHit() {
        while (running() && screen->timeGame < 600) driver->frame();
        wait(0.3);
    }

    // How bad it is to be at x: objects count more the nearer they are, in both directions.
    float danger(float x) const {
        float sum = 0;
        for (const auto& [id, fly] : screen->mapFallDownFly) {
            const Rect bounds = fly->node.canvasBounds();
            const float height = bounds.min.y - screen->fallDownRole->node.canvasBounds().max.y;
            const float gap = std::abs(bounds.center().x - 540 - x) - bounds.width() / 2;
            // An object whose side is 70 away and that hangs 400 above adds (170 - 70) * (1000 -
            // 400) = 60000. One that has already sunk below the character's top counts as height
            // 0, so it still weighs fully.
            if (height < 900) sum += std::max(0.f, 170 - gap) * (1000 - std::max(0.f, height));
        }
        // A slight pull to the middle decides between places that are otherwise equal, and keeps
        // room on both sides.
        return sum + std::abs(x) * 10;
    }

    // A player who looks five times a second and whose finger covers 1200 units a second.
    void dodgeFor(float seconds) {
        constexpr float kFingerStep = 20;
        Vec2 finger{540, 1400};
        driver->press(finger);
        float goal = 0;
        for (int frame = 0; running() && screen->timeGame < seconds; ++frame) {
            const float x = screen->fallDownRole->node.position.x;
            // A new goal is chosen every twelfth frame; in between the finger just goes on towards
            // the last one.
            if (frame % 12 == 0) {
                goal = x;
                for (const float way : {-1.f, 1.f}) {
                    // The search runs outwards from the character and stops where the danger rises
                    // 60000 above the present one. A better place behind a falling object is
                    // therefore not chosen, as the way there leads through it.
                    for (float to = x; std::abs(to) < 500 && danger(to) < danger(x) + 60000; to += way * kFingerStep) {
                        if (danger(to) < danger(goal)) goal = to;
                    }
                }
            }
            finger.x += std::clamp(goal - x, -kFingerStep, kFingerStep);
            driver->move(finger);
            driver->frame();
        }
        driver->release(finger);
    }

    // The multiplier is 1 and grows by one with each full ten seconds: a run of 25 seconds pays
    // its score three times.
    HugeInt total() const { return screen->moneyGame * (static_cast<int64_t>(screen->timeGame / 10) + 1); }
    // Stops the businesses' own income from mixing with the payout.
    static HugeInt moneyWithoutIncome() {
        game()._bigMoneyAdd = 0;
        return game().MyMoney();
    }

    GameFallDown* screen = nullptr;
};

TEST_F(DodgingTest, ARunPaysItsScoreTimesTheMultiplierAndARevivedOnePaysOnlyWhatItAdds) {
    driver->drag({540, 1400}, {740, 1400}, 0.2);
    EXPECT_EQ(screen->fallDownRole->node.position.x, 0) << "no steering on the start panel";
    run("tap #help ; wait 0.3");
    EXPECT_TRUE(sees("谁会掉下来"));
    run("tap #PanelDescription/close ; wait 0.3 ; tap #start");
    EXPECT_FALSE(driver->find("#help")) << "the effect badge takes its corner during a run";
    // As long as the two waits in start() together, after which the run is on.
    wait(3.1);
    const auto payout = [this] {
        // At 5000 nothing can hit the character, so twelve seconds of score are certain and the
        // multiplier is at least 2.
        screen->fallDownRole->node.position.x = 5000;
        wait(12);
        screen->fallDownRole->node.position.x = 0;
        HugeInt before;
        while (running()) {
            // Taken anew before each frame, so that it holds the money right before the frame that
            // ends the run and pays.
            before = moneyWithoutIncome();
            driver->frame();
        }
        return game().MyMoney() - before;
    };
    // The character stands aside for a while to score, and then stays put until it is hit.
    const HugeInt first = payout();
    ASSERT_GT(first, 0);
    EXPECT_EQ(first, total());

    run("wait 0.3");
    EXPECT_TRUE(driver->find("#help")) << "the end panel leaves the help within reach";
    run("tap #revive");
    watchAd();
    ASSERT_TRUE(running());
    const HugeInt second = payout();
    // The score and the clock go on after the revival. The second payout is therefore the new
    // total less what was already paid, and the two together make one full run.
    EXPECT_EQ(second, total() - first);
    wait(0.3);
    EXPECT_FALSE(sees("复活"));
    run("tap #help ; wait 0.3");
    EXPECT_TRUE(sees("谁会掉下来")) << "the help comes back once a run is over";
    run("tap #PanelDescription/close ; wait 0.3");
    EXPECT_EQ(game().roleSimgameSave.GameFallDownMaxTime, static_cast<int64_t>(screen->timeGame));
    tap("返回");
    EXPECT_FALSE(driver->find("#GameFallDown"));
}

// Each timed effect runs for the time named after it: the shield for timeNoBody, the slow-down for slowtime.
TEST_F(DodgingTest, TheShieldTakesOneBlowAndThenCoolsDown) {
    // The two durations differ, so a shield that ran for the wrong one would show. The cooldown of
    // 900 seconds allows no second shield within the test.
    tables().configGameFallDown.timeNoBody = 2;
    tables().configGameFallDown.slowtime = 4;
    tables().configGameFallDown.CDtimeNoBody = 900;
    start(FallDownEffect::FDB_NoBody);
    while (running() && !screen->fallDownRole->imageCircle->isActive()) driver->frame();
    wait(1.9);
    EXPECT_TRUE(running() && screen->fallDownRole->imageCircle->isActive());
    wait(0.2);
    EXPECT_FALSE(screen->fallDownRole->imageCircle->isActive());
    standUntilHit();
    EXPECT_TRUE(sees("总收益:"));
}

TEST_F(DodgingTest, TheSlowDownWaitsOutItsCooldownAndEndsWithTheVisit) {
    tables().configGameFallDown.timeNoBody = 4;
    tables().configGameFallDown.slowtime = 2;
    tables().configGameFallDown.CDslowtime = 1;
    start(FallDownEffect::FDB_Snow);
    screen->fallDownRole->node.position.x = 5000;  // out of harm's way
    EXPECT_EQ(FallDownFly::move_FallDown, 1);
    // The cooldown of 1 second comes first, then 2 seconds of slow fall. The checks at 1.1 and 2.7
    // lie inside that span, and the one at 3.1 lies after it.
    wait(1.1);
    EXPECT_EQ(FallDownFly::move_FallDown, tables().configGameFallDown.slowscale);
    wait(1.6);
    EXPECT_EQ(FallDownFly::move_FallDown, tables().configGameFallDown.slowscale);
    wait(0.4);
    EXPECT_EQ(FallDownFly::move_FallDown, 1);
    tap("返回");
    openMiniGame(emHouseObject::Game_FallDown);
    // The factor is static and outlives the screen, so a new visit has to find it at 1.
    EXPECT_EQ(FallDownFly::move_FallDown, 1);
}

TEST_F(DodgingTest, NeitherAnAdvertisementNorASlowFrameMovesTheRunOn) {
    start(FallDownEffect::FDB_Smaller);
    const float before = screen->timeGame;
    // One frame that claims ten seconds may move the run on by a fraction of a second at most, and
    // the video that follows must not add to it.
    driver->frame(10);
    ADManager::Instance().playGameEggAD({});
    watchAd();
    EXPECT_LT(screen->timeGame - before, 0.2);
}

TEST_F(DodgingTest, NothingFallsThroughTheCharacterInSlowFrames) {
    tables().configGameFallDown.speed = 10;
    // Keeps the slow-down away, so that the objects fall at their full speed during the long
    // frames.
    tables().configGameFallDown.CDslowtime = 900;
    start(FallDownEffect::FDB_Snow);
    screen->fallDownRole->node.position.x = 0;
    for (int i = 0; i < 200 && running(); ++i) {
        // Each object is put right above the character before every frame, so the first to arrive
        // must hit. A score of 0 at the end shows that none slipped past.
        for (const auto& [id, fly] : screen->mapFallDownFly) fly->node.position.x = 0;
        driver->frame(0.5f);
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(screen->moneyGame, 0);
}

TEST_F(DodgingTest, StandingStillLosesSoonAndDodgingLastsOverAMinute) {
    std::vector<float> still, dodging;
    for (int round = 0; round < 9; ++round) {
        // Nine rounds give each of the three effects three turns, both for standing and for
        // dodging.
        const auto effect = static_cast<FallDownEffect::GameFallDownBuff>(round % 3);
        start(effect);
        standUntilHit();
        still.push_back(screen->timeGame);
        start(effect);
        dodgeFor(600);
        wait(0.3);
        dodging.push_back(screen->timeGame);
        std::printf("still %.0f s, dodging %.0f s for %.1f minutes of income\n", still.back(), dodging.back(),
                    total().ToDouble() / game().MoneySeconds.ToDouble() / 60);
    }
    std::ranges::sort(dodging);
    EXPECT_LT(std::ranges::max(still), 30);
    // Sorted above, so index 4 of nine is the median. Standing is judged by its longest run
    // instead, since not even a lucky one may last 30 seconds.
    EXPECT_GT(dodging[dodging.size() / 2], 60);
}

TEST_F(DodgingTest, EveryBusinessIsInTheList) {
    for (const RoleHouseObject* house : game().treeRoleHouseObject) {
        const size_t index = std::ranges::find(game().treeRoleHouseObject, house) - game().treeRoleHouseObject.begin();
        // The nodes are numbered in the order of the game's list, so a missing or misplaced
        // business shows up as a wrong key.
        EXPECT_EQ(screen->node.find("house" + std::to_string(index))->component<GameFallDownHouse>()->key, house->name);
    }
}

}  // namespace
