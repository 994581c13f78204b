/*
 * Draws from the capsule machine and checks tickets, payouts, pity, refills and the daily
 * advertisement in the saved game data. SetUp fixes the refill period, the first gift and the
 * ticket cap, so the expected numbers follow from those values. Tests change the table before they
 * open the screen, and mostly swap the prizes for a short list with a known outcome. Time is moved
 * with skip commands, also backwards, and one test asks the prize picker directly without the
 * screen.
 */
#include <set>

#include "engine/Button.h"
#include "engine/Text.h"
#include "minigames/capsules/CapsulePrizes.h"
#include "platform/Clock.h"
#include "play/PlayTest.h"

namespace {

// Pays the income per second times the seconds times the "2" given here, so wages("30") is worth
// 60 seconds of income for each capsule.
ConfigGameEggPrize wages(const char* seconds) {
    return {"零钱", emGameEggPrize::wages, 1, "2", seconds, "🪙", "说明"};
}

class CapsuleMachineTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        // One ticket comes back every 600 seconds up to 20, and the first visit gives 12. The gift
        // is paid on opening, so a test that wants another number must set it before open().
        table().time = 600;
        table().countFirstGame = 12;
        table().MaxCountTime = 20;
    }
    void open() { openMiniGame(emHouseObject::Game_Egg); }
    void draw(const char* button) { run(fmt::format("tap {} ; until 确定 ; wait 0.3 ; tap 确定", button)); }
    // The groups are cleared too, so that they bring in nothing beside the given list. randPrize()
    // returns pointers into table().prize, so results from before a new offer must not be used
    // after it.
    void offerOnly(std::vector<ConfigGameEggPrize> prizes) {
        table().prize = std::move(prizes);
        table().configGameEggPrizeGroup.clear();
    }
    // The collection's key also goes into the field where wages() keeps its seconds. The index
    // counts in the order of the map's keys.
    static ConfigGameEggPrize piece(size_t index) {
        const std::string name = std::next(game()._mapRoleGameCollection.begin(), index)->first;
        return {name, emGameEggPrize::collection, 1, "", name, "🏮", ""};
    }
    static ConfigGameEgg& table() { return tables().configGameEgg; }
    static RoleGameEggData& saved() { return game().roleGameEggData; }
    bool adButtonWorks() { return dynamic_cast<const Button&>(*driver->find("#buttonAD")).isInteractable(); }
};

TEST_F(CapsuleMachineTest, TenTicketsOpenTwelveCapsulesAndTheScreenStaysUntilTheyAreCollected) {
    offerOnly({wages("30")});
    open();
    EXPECT_TRUE(sees("免费赠送12抽奖券"));
    // The tap on 返回 comes while the capsules are still uncollected and must not close the screen;
    // the same tap at the end of the test does.
    run("tap #btnPlayTen ; tap 返回 ; until 确定");
    EXPECT_EQ(saved().amount, 2);
    EXPECT_EQ(game().roleSimgameSave.GameEggPlayCount, 10);
    // Twelve capsules of 30 * 2 seconds make 720 seconds of income, although ten tickets were
    // spent.
    EXPECT_EQ(game().roleSimgameSave.bigGameEggMoney, game().MoneySeconds * 30 * 2 * 12);
    run("tap #award7/button ; until 说明 ; wait 0.3 ; tap #GameObjectAwardShow/close ; tap 确定 ; tap 返回");
    EXPECT_FALSE(driver->find("#GameEggControl"));
    open();
    EXPECT_EQ(saved().amount, 2) << "the gift comes once";
}

TEST_F(CapsuleMachineTest, ADrawCutShortIsPaidExactlyOnce) {
    offerOnly({piece(0)});
    const std::string name = piece(0).name;
    open();
    tap("单抽");
    // The pause falls in the middle of the draw. Whatever it settles, the confirmation afterwards
    // must not add a second piece.
    driver->stage().setAppPaused(true);
    driver->stage().setAppPaused(false);
    run("until 确定 ; wait 0.3 ; tap 确定");
    EXPECT_EQ(game().amountGameCollection(name), 1);
    tap("单抽");
    // Going home cuts off the second draw before any confirmation, and its piece still has to
    // count.
    enterHome();
    EXPECT_EQ(game().amountGameCollection(name), 2);
}

TEST_F(CapsuleMachineTest, TicketsRefillByWholePeriodsAndNotFromAClockSetBack) {
    open();
    const int64_t start = saved().time;
    // 1250 seconds hold two whole periods of 600, so 12 becomes 14. The saved time moves on by
    // 1200 and not by 1250, which keeps the remaining 50 seconds for the next ticket.
    run("skip 1250 ; wait 0.1");
    EXPECT_EQ(saved().amount, 14);
    EXPECT_EQ(saved().time, start + 1200 * DateTime::TicksPerSecond);
    // The saved time has to follow the clock back. If it stayed two hours ahead, the next 601
    // seconds would bring no ticket.
    run("skip -7200 ; wait 0.1");
    EXPECT_EQ(saved().amount, 14);
    run("skip 601 ; wait 0.1");
    EXPECT_EQ(saved().amount, 15);
    run("skip 86400 ; wait 0.1");
    EXPECT_EQ(saved().amount, 20);
}

TEST_F(CapsuleMachineTest, AdvertisementTicketsAreLimitedByDayAndSpentFirst) {
    table().countFirstGame = 5;
    table().ADCount = 1;
    table().ADAddCount = 3;
    open();
    run("tap #buttonAD ; wait 0.3 ; tap #AdInterlude/close ; wait 0.3");
    EXPECT_FALSE(adButtonWorks()) << "a forfeited video leaves the button resting";
    tap("返回");
    open();
    ASSERT_TRUE(adButtonWorks());
    EXPECT_EQ(saved().amountAD, 0);
    // Five tickets are too few for ten draws, so the game offers the video. It adds 3, and the
    // single draw takes one of those and leaves the ordinary 5 alone.
    run("tap #btnPlayTen ; until 是否观看广告增加抽奖券 ; wait 0.3 ; tap #tipAD");
    watchAd();
    draw("单抽");
    EXPECT_EQ(saved().amountAD, 2);
    EXPECT_EQ(saved().amount, 5);
    // With 2 + 5 tickets and the day's one video used up, there is just the advice to wait. A day
    // later the video adds 3 to the 2 that are left.
    run("tap #btnPlayTen ; until 请等待时间刷新 ; wait 0.3 ; tap 确定 ; skip 86400 ; wait 0.1 ; tap #buttonAD");
    watchAd();
    EXPECT_EQ(saved().amountAD, 5);
    tap("#buttonAD");
    EXPECT_FALSE(driver->find("#AdInterlude")) << "the day's advertisement has been watched";
    run("skip -172800 ; wait 0.1 ; tap #buttonAD");
    watchAd();
    EXPECT_EQ(saved().amountAD, 8) << "a clock set back to another day starts that day's count";
}

TEST_F(CapsuleMachineTest, InBuffModeADrawCostsTheMultipleAndGivesOnlyBuffs) {
    const auto* row = firstRowWith(tables().configBuffer.trees, &ConfigGameBufferItem::_class,
                                   emGameBufferItem::Game_EggGame_NowBuffer);
    game().addGameBuffer(row->name, 20);
    open();
    draw("单抽");
    EXPECT_EQ(saved().amount, 12 - std::stoi(row->times));
    EXPECT_EQ(game().roleSimgameSave.GameEggCountBuffers, 1);
    EXPECT_EQ(saved().compensate, 0);
    // The buff was given 20 seconds, so after this wait it has run out and a draw costs one ticket
    // again.
    wait(20);
    EXPECT_TRUE(sees("单抽(X1)"));
}

TEST_F(CapsuleMachineTest, PityGivesAPieceAndRepeatsComeOnlyWhenNothingElseIsLeft) {
    ConfigGameEggPrize rare = piece(0);
    rare.order = 0;
    offerOnly({wages("1"), rare});
    table().Compensate = 10;
    const auto pitied = CapsulePrizes(table()).randPrize(12, false);
    // Ten misses come first, so the piece stands at index 10. It sets the count back, and the
    // twelfth capsule, a miss again, brings compensate to 1.
    EXPECT_EQ(std::ranges::find(pitied, &table().prize[1]) - pitied.begin(), 10);
    EXPECT_EQ(saved().compensate, 1);

    offerOnly({piece(0), piece(1), piece(2)});
    const auto pieces = CapsulePrizes(table()).randPrize(12, false);
    // This has to hold before begin() + 3 is formed below. The first three capsules must be the
    // three different pieces; the other nine can then only be repeats.
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_EQ(std::set(pieces.begin(), pieces.begin() + 3).size(), 3u);
}

TEST_F(CapsuleMachineTest, AnEmptyMachineTakesNoTicket) {
    offerOnly({});
    open();
    run("tap 单抽 ; tap 返回");
    EXPECT_EQ(saved().amount, 12);
    EXPECT_FALSE(driver->find("#GameEggControl"));
}

// The payout of a draw rises above the award's card, in sight: the toasts of the moment keep below the card.
TEST_F(CapsuleMachineTest, APayoutRisesInSightOfTheToasts) {
    offerOnly({wages("600")});
    game().addHouse("地摊", 20, false);
    // Two honors not yet owned are awarded just before the draw, so that their toasts are up while
    // the payout rises. The ++earned in the condition does the counting and is true whenever it is
    // reached.
    int earned = 0;
    for (const auto& [name, honor] : game().mapHonors) {
        if (earned < 2 && !honor->bOwn && ++earned) game().addOwnHonor(*honor, false);
    }
    open();
    tap("单抽");
    int framesTogether = 0;
    for (int frame = 0; frame < 150; ++frame) {
        driver->frame();
        const Node* payout = driver->find("#ObjectAddMoney60");
        if (!payout || !driver->find("#HonorToast")) continue;
        // Frames that lack the payout or the toasts are skipped, so this count proves that the
        // overlap was really tested and did not pass for want of anything to compare.
        ++framesTogether;
        auto* amount = payout->find<Text>("text");
        // The text's drawn area is brought into canvas space, where the bounds of the toasts are
        // measured as well.
        const Rect rising = amount->canvasTransform().bounds(amount->renderedRect());
        for (const Node* toast : driver->find("#contentHonor")->children()) {
            EXPECT_FALSE(toast->canvasBounds().overlaps(rising)) << frame;
        }
    }
    EXPECT_GT(framesTogether, 30);
}

}  // namespace
