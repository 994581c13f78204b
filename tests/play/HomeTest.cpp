/*
 * Plays the home screen: tapping the stall, the business rows, bubbles, buffs, news, the menu,
 * challenges and the clocks that multiply income for watching advertisements. The fixture enters
 * home before each test, and its helpers change the game's state directly and then let some frames
 * pass, since the screen catches up with the state as it runs. Tests edit the config tables where
 * chance or a long wait would get in the way, and read the result from the nodes shown and from
 * the game's own counters.
 */
#include "engine/Stage.h"
#include "engine/Text.h"
#include "platform/Clock.h"
#include "play/PlayTest.h"
#include "screens/home/HomeTapping.h"
#include "screens/home/PerfabsADClock.h"
#include "shell/ADManager.h"
#include "shell/HomeCanvasMgr.h"

using enum enChallengeMode;

namespace {

constexpr Vec2 kStall{540, 600};

class HomeTest : public PlayTest {
protected:
    HomeTest() { enterHome(); }

    void own(size_t business, int64_t units) {
        // Negative units take a business away again. The income has to be recalculated after the
        // change, and the pause lets the rows and bubbles notice it.
        game().addHouse(game().treeRoleHouseObject[business]->name, units, false);
        game().updateMoney();
        wait(0.1);
    }
    void touchFor(int frames) {
        // Press and release fall between the same two frames, so the count of frames is the
        // distance from this touch to the next.
        driver->press(kStall);
        driver->release(kStall);
        wait(frames * Driver::kStep);
    }
    HomeTapping& tapping() { return shown<HomeTapping>("tabPanel2"); }

    // One letter a clock: Locked, Over, Running, Playable, Waiting.
    std::string clocks() {
        std::string states;
        // The status serves as the index into the letters, so their order must match the order of
        // the status values. PWWWLL means that the first clock can be played, three wait their
        // turn and two are locked.
        for (int i = 0; i < 6; ++i) states += "LORPW"[shown<PerfabsADClock>(fmt::format("clock{}", i)).status];
        return states;
    }
    void openClocks() {
        // Four of the six clocks are opened; the screen has to be refreshed because the table
        // changed after home was entered.
        tables().configAD.countADOpen = 4;
        HomeCanvasMgr::Instance->refreshAfterStateChange();
        run("tap 翻倍收益 ; wait 0.3");
    }
    void watchClock(int multiplier) {
        // The first clock, number 0, is the one that doubles.
        tap(fmt::format("#clock{}/button", multiplier - 2));
        watchAd();
    }
    void endAdBuff() {
        // Needs a running advertisement buff. It is cut down to its last moment instead of waiting
        // out its full time.
        game().roleItemBufferAD->time = 0.01;
        wait(1.2);
    }
};

TEST_F(HomeTest, ANewcomerFollowsTheHintTapsAndBuysTheFirstBusiness) {
    const RoleHouseObject& first = *game().treeRoleHouseObject[0];
    EXPECT_TRUE(driver->find("#gameObjectGuest"));
    for (int taps = 0; taps < 1000 && !game().canBuyHouse(first); ++taps) driver->tap(kStall);
    // The hint goes once the first business can be paid for, before it is bought.
    EXPECT_FALSE(driver->find("#gameObjectGuest"));
    tap("#" + first.name + "/btnBuy");
    EXPECT_TRUE(heard("mainbuy"));
    EXPECT_TRUE(sees(first.name + "X1"));
    EXPECT_TRUE(sees("店铺总数:1"));
    EXPECT_GT(game().MyIncreaseMoney(), 0);

    wait(3);
    for (const char* leftOver : {"#HomeTapBurst", "#HomeTapAmount", "#HomeDropCoin"}) {
        EXPECT_FALSE(driver->find(leftOver)) << leftOver;
    }
}

// A row writes its name and level again only when they change, so every row is held to its business, in the frame
// after the units, the level or the standing changed from outside the row, and in the frames after that.
TEST_F(HomeTest, EveryRowShowsItsBusinessesUnitsLevelAndStanding) {
    const auto& houses = game().treeRoleHouseObject;
    const auto shownText = [&](const RoleHouseObject& house, const char* label) {
        auto* text = dynamic_cast<Text*>(driver->find("#" + house.name + "/" + label));
        // A missing label becomes a readable text, so the comparison fails with a message instead
        // of a crash.
        return text ? text->plainText() : "(no " + std::string(label) + ")";
    };
    const auto check = [&](const std::string& when) {
        for (const RoleHouseObject* house : houses) {
            // A locked business keeps its name as long as the one before it is open or it is the
            // first; the ones further on show question marks.
            const bool secret = !house->active && house->previous && !house->previous->active;
            const int64_t units = house->houseDataGame.amount;
            const std::string name = secret      ? "？？？"
                                     : units > 0 ? fmt::format("{}X{}", house->name, units)
                                                 : house->name;
            EXPECT_EQ(shownText(*house, "name"), name) << when;
            EXPECT_EQ(shownText(*house, "level"), fmt::format("lv.{}", house->houseDataGame.level)) << when;
        }
    };
    check("at the start");
    for (int round = 1; round <= 3; ++round) {
        for (size_t index = 0; index < houses.size(); ++index) {
            RoleHouseObject& house = *houses[index];
            // The rounds open 2, 4 and then 6 businesses. Units grow by index % 3 times the round,
            // so rows 0 and 3 gain none, while levels rise on odd rows in rounds 1 and 3 and on
            // even rows in round 2. Row 1 ends with 1 + 2 + 3 = 6 more units and 1 + 3 = 4 more
            // levels, and rows that change in one respect alone are covered too.
            if (index < static_cast<size_t>(round * 2)) house.active = true;
            if (house.active) house.houseDataGame.amount += static_cast<int64_t>(index % 3) * round;
            if (index % 2 == static_cast<size_t>(round % 2)) house.houseDataGame.level += round;
        }
        game().updateMoney();
        // A single frame must be enough for the rows to catch up.
        wait(Driver::kStep);
        check(fmt::format("in the frame after change {}", round));
        wait(0.2);
        check(fmt::format("a while after change {}", round));
    }
}

TEST_F(HomeTest, TapsAreLockedBrieflyAndTheBurstGrowsWithTheCombo) {
    touchFor(2);
    // This touch comes two frames after the first and is ignored, so one tap has been counted so
    // far.
    touchFor(16);
    EXPECT_EQ(game().Selfclick, 1);
    // These are taps 2 to 9 of the combo: the burst grows at the 3rd, the 5th and the 9th.
    for (const int burst : {1, 2, 2, 3, 3, 3, 3, 4}) {
        touchFor(18);
        EXPECT_EQ(tapping().burstCount, burst);
    }
    // The extra pause breaks the combo. The next tap counts as the first again, while the longest
    // combo stays at 9.
    wait(0.3);
    touchFor(1);
    EXPECT_EQ(tapping().countClick, 1);
    EXPECT_EQ(tapping().burstCount, 1);
    EXPECT_EQ(game().SelfclickOneTimeMax, 9);
}

TEST_F(HomeTest, OnlyTheUnlockedFingersPayAndACriticalTapLooksDifferent) {
    // One unlocked finger comes on top of the first, so two of the three touches pay.
    game().TouchfingerCount = 1;
    game().SelfDouble = 3;
    game().SelfDoublePercent = 10000;
    game().roleAudioSave.bCloseParticle = true;
    const HugeInt perTap = game().bigMoneyClick();
    for (int finger = 0; finger < 3; ++finger) driver->press(kStall + Vec2{40.f * finger, 0}, finger);
    driver->frame();
    // A critical tap is certain here and triples the pay, for each of the two fingers.
    EXPECT_EQ(game().MyMoney(), perTap * 3 * 2);
    EXPECT_EQ(driver->find("#gameObjectMoney2")->childCount(), 2);
    EXPECT_FALSE(driver->find("#HomeTapBurst"));
}

TEST_F(HomeTest, WhereHandsEarnNothingTheRobotStillTaps) {
    switchChallenge(CM_ChallengeMode_V5);
    driver->tap(kStall);
    EXPECT_EQ(game().MyMoney(), 0);

    const auto* robot =
        firstRowWith(tables().configBuffer.trees, &ConfigGameBufferItem::_class, emGameBufferItem::Auto_Click);
    game().addGameBuffer(robot->name, 100);
    // The robot taps at once and then after each interval, so 9.5 intervals hold 1 + 9 taps. The
    // half interval keeps the count away from the edge.
    wait(std::stod(robot->times) * 9.5);
    EXPECT_EQ(game().MyMoney(), game().bigMoneyClick() * 10);
    // Taps by the robot earn like those of a hand but are not counted as such.
    EXPECT_EQ(game().Selfclick, 0);

    // The robot belongs to this game: it stays behind, and the other game's own robot takes over.
    switchChallenge(CM_Free);
    wait(1);
    EXPECT_EQ(game().MyMoney(), 0);
    game().addGameBuffer(robot->name, 100);
    switchChallenge(CM_ChallengeMode_V5);
    switchChallenge(CM_Free);
    const HugeInt before = game().MyMoney();
    wait(1);
    EXPECT_GT(game().MyMoney(), before);
}

TEST_F(HomeTest, ABubbleNeedsIncomePaysItsRowAndCannotBePoppedTwice) {
    const auto inSight = [&] { return std::ranges::count(driver->buttons(), driver->find("#bubble")) > 0; };
    // Half a crossing puts a bubble in the middle of the screen, where it can be tapped.
    const double toMiddle = tables().configBubblesGame.timeMove / 2;
    wait(toMiddle);
    EXPECT_FALSE(inSight());

    tables().configBubblesGame.trees = {
        {.kind = emBubbles::BG_Money, .name = "红包", .key = "", .icon = "🧧", .value = 1000}};
    own(0, 1);
    wait(toMiddle);
    const HugeInt before = game().MyMoney();
    tap("#bubble");
    // The division drops the ordinary income earned during the tap, which is far less than another
    // 1000 seconds' worth.
    EXPECT_EQ((game().MyMoney() - before) / (game().MoneySeconds * 1000), 1);
    EXPECT_EQ(game().countHomeClickPops, 1);

    wait(toMiddle);
    // The bubble is already in sight when the last business goes. A tap still has to remove it,
    // though there is no income to pay from.
    own(0, -1);
    tap("#bubble");
    EXPECT_FALSE(inSight());
}

TEST_F(HomeTest, ABuffBubbleFloatsByOnlyOnceItsBusinessIsOwned) {
    const auto& houses = game().treeRoleHouseObject;
    const auto* buff = firstRowWith(tables().configBuffer.trees, &ConfigGameBufferItem::key_house, houses[2]->name);
    ASSERT_TRUE(buff);
    tables().configBubblesGame.trees = {
        {.kind = emBubbles::BG_Buffer, .name = "排队", .key = buff->name, .icon = "🧋"}};
    const auto inSight = [&] { return std::ranges::count(driver->buttons(), driver->find("#bubble")) > 0; };
    const float crossing = tables().configBubblesGame.timeMove;

    // This business gives income, so bubbles may fly, but the buff on offer belongs to another
    // one.
    own(0, 1);
    wait(crossing * 0.4f);
    EXPECT_FALSE(inSight()) << "no bubble may help a business that is not owned";

    own(2, 1);
    // The rest of the round without a bubble has to pass first, and the loop then allows up to 20
    // s more.
    wait(crossing * 0.7f);
    for (int step = 0; step < 40 && !inSight(); ++step) wait(0.5);
    ASSERT_TRUE(inSight());
    tap("#bubble");
    EXPECT_TRUE(game().findGameBuffer(buff->name));
}

TEST_F(HomeTest, SparklesShowBesideTheIncomeOfAnOwnedBusinessUnlessParticlesAreOff) {
    const std::string sparkles = "#" + game().treeRoleHouseObject[0]->name + "/gameObjectMoneyAnimator";
    EXPECT_FALSE(driver->find(sparkles));
    own(0, 1);
    EXPECT_TRUE(driver->find(sparkles));
    game().roleAudioSave.bCloseParticle = true;
    wait(0.1);
    EXPECT_FALSE(driver->find(sparkles));
}

TEST_F(HomeTest, ABuffTipTellsItsMultiplierAndTimeAndOpensAwayFromTheEdge) {
    game().addGameBuffer(tables().configAD.buffHomeAD, 0)->value1 = 3;
    // Fills the row up to seven buffs, leaving out those that home hides and the advertisement
    // buff, which is already first.
    for (const ConfigGameBufferItem& row : tables().configBuffer.trees) {
        if (row.bHideHome || row.name == tables().configAD.buffHomeAD) continue;
        game().addGameBuffer(row.name, 0);
        if (std::ssize(game().listRoleBuffer) == 7) break;
    }
    wait(0.1);
    const std::vector<Node*> icons = driver->find("#BuffRow")->children();
    ASSERT_EQ(icons.size(), 7u);
    const float right = Stage::instance().canvas().size().x;

    driver->tap(driver->pointOf(*icons.front()));
    EXPECT_TRUE(sees("所有店铺的收益变为3倍"));
    const std::string time = dynamic_cast<Text&>(*driver->find("#BuffTip/time")).plainText();
    ASSERT_TRUE(time.starts_with("持续:") && time.ends_with("秒")) << time;
    // The number starts after the prefix, whose length is counted in bytes, and stod stops at the
    // unit. A difference of one second is allowed because the buff keeps running.
    EXPECT_NEAR(std::stod(time.substr(std::string_view("持续:").size())), game().roleItemBufferAD->time, 1);
    EXPECT_GE(driver->find("#BuffTip/card")->canvasBounds().min.x, 0);

    // The row scrolls, since it keeps to the head of the list between its two labels.
    tap("#BuffTip");
    run("reveal #ObjectBuffItem");
    driver->tap(driver->pointOf(*icons.back()));
    // The last icon is near the right edge, so its card has to open to the left.
    const Rect card = driver->find("#BuffTip/card")->canvasBounds();
    EXPECT_LE(card.max.x, right);
    EXPECT_GE(card.min.x, 0);
}

TEST_F(HomeTest, EachLineOfNewsCanBeHurriedOnce) {
    run("tap #news ; tap #news");
    // The second tap falls on the same line of news and does not count.
    EXPECT_EQ(game().countHomeClickNews, 1);
    run("wait 3 ; tap #news");
    EXPECT_EQ(game().countHomeClickNews, 2);
}

TEST_F(HomeTest, TheMenuFoldsWhenTheTabIsLeftAndThePreviewFollowsTheCycle) {
    run("tap 菜单 ; tap 电脑 ; tap 主页 ; wait 0.3");
    EXPECT_FALSE(driver->find("#menuBag"));

    run("tap 菜单 ; tap 飞升 ; wait 0.3");
    const auto& bar = dynamic_cast<Image&>(*driver->find("#imageTransferSlider/fill"));
    EXPECT_EQ(bar.fillAmount, 0);
    game().addMoney(tables().configTransfer.int_value * 2);
    run("tap 电脑");
    EXPECT_TRUE(sees("可获得1点"));
    // The first point costs int_value and the second is reached at 8 times that. The bar measures
    // all the money against the next point, so 2 of 8 fill a quarter.
    EXPECT_NEAR(bar.fillAmount, 0.25, 0.001);
    // Brings the total to one below 8 times int_value.
    game().addMoney(tables().configTransfer.int_value * 6 - 1);
    wait(0.1);
    EXPECT_EQ(bar.fillAmount, 1) << "a hair short of the next point the bar is full, not empty";
    EXPECT_TRUE(driver->find("#tabPanel2")) << "the panel blocks the tab bar";
    tap("前往飞升");
    EXPECT_TRUE(driver->find("#PanelEvolution"));
    EXPECT_FALSE(driver->find("#objTransferPanel"));
}

TEST_F(HomeTest, AChallengeBarsDoorsAndGivingUpBringsTheFreeGameBack) {
    own(0, 7);
    EXPECT_FALSE(driver->find("#btnChallenge"));
    switchChallenge(CM_ChallengeMode_V1);
    run("tap 菜单 ; tap 盆栽 ; until 不能进入[我的植物]界面 ; wait 0.3 ; tap 确定");
    run("tap 飞升 ; wait 0.3 ; tap 前往飞升 ; until 不能进入飞升界面 ; wait 0.3 ; tap 确定 ; tap "
        "#objTransferPanel/close");

    run("tap #btnChallenge ; wait 0.3 ; tap 放弃挑战 ; wait 0.3 ; tap 取消");
    // Cancelling the question must leave the challenge running.
    EXPECT_EQ(game().modeChallenge, CM_ChallengeMode_V1);
    run("tap 放弃挑战 ; wait 0.3");
    EXPECT_TRUE(driver->find("#tipDestroy") && !driver->find("#tipOK")) << "giving up looks destructive";
    run("tap 确定");
    EXPECT_EQ(game().modeChallenge, CM_Free);
    // The businesses of the free game were set aside during the challenge and come back complete.
    EXPECT_EQ(game().totalHouseCount, 7);
    EXPECT_FALSE(driver->find("#gameObjectChallenge"));
    EXPECT_TRUE(game().roleChallengeSave.listRoleChallengeItemSave.empty());
}

TEST_F(HomeTest, AFinishedChallengeIsLeftWithItsAchievement) {
    switchChallenge(CM_ChallengeMode_V15);
    game().addHouse(game().ChallengeRoleHouseEvent->name, 1, false);
    run("until 挑战模式任务已完成 ; wait 0.3 ; tap 确定");
    EXPECT_TRUE(sees("购买建筑上限1/6"));
    run("tap #btnChallenge ; wait 0.3");
    // Once the task is done, the same dialog offers to finish instead of giving up.
    EXPECT_FALSE(sees("放弃挑战"));
    tap("完成挑战");
    EXPECT_TRUE(game().isOwnHonor(tables().configChallenge.find(CM_ChallengeMode_V15)->honor));
}

TEST_F(HomeTest, TheClocksAreWatchedInTurnAndTheHighestCanBeReplayed) {
    tables().configAD.ADCountAdd = 1;
    own(0, 10);
    openClocks();
    EXPECT_EQ(clocks(), "PWWWLL");
    // An advertisement closed early gives no reward, so the chain does not move.
    run("tap #clock0/button ; wait 0.5 ; tap #AdInterlude/close ; wait 0.3");
    EXPECT_EQ(clocks(), "PWWWLL");

    watchClock(2);
    EXPECT_EQ(clocks(), "RPWWLL");
    watchClock(3);
    EXPECT_TRUE(sees("3倍收益"));
    EXPECT_EQ(game().MyIncreaseMoney(), game().MoneySeconds * 3);
    endAdBuff();
    EXPECT_EQ(clocks(), "OOPWLL");

    // The next clock can be watched while the one before still runs, and the higher multiplier
    // takes over.
    watchClock(4);
    watchClock(5);
    endAdBuff();
    // ADCountAdd allows the highest open clock one more viewing, after which the chain is used up
    // until the next day.
    EXPECT_EQ(clocks(), "OOOPLL");
    watchClock(5);
    endAdBuff();
    EXPECT_EQ(clocks(), "OOOOLL");

    Clock::Advance(Zentavo::kSecondsPerDay);
    wait(0.1);
    EXPECT_EQ(clocks(), "PWWWLL");
}

TEST_F(HomeTest, TheChainCanStartOverWithinTheDayAndIsFreePastTheLimit) {
    tables().configAD.oneDayLookRepeat = true;
    // With the daily count already at the limit, a tap on a clock pays at once, so no
    // advertisement has to be watched below.
    ADManager::Instance().countADOneDay = tables().configAD.freeADCount;
    openClocks();
    for (int i = 0; i < 4; ++i) tap(fmt::format("#clock{}/button", i));
    EXPECT_EQ(clocks(), "OOORLL");
    endAdBuff();
    // With repeats allowed, the chain starts again when the last buff ends, without waiting for a
    // new day.
    EXPECT_EQ(clocks(), "PWWWLL");
}

}  // namespace
