#include "state/GameFixture.h"
#include "util/Random.h"

using Earning = GameFixture;

TEST_F(Earning, SpendingLeavesTheTotalsAndTheBestBalance) {
    start();
    game.addMoney(100);
    game.addMoney(-50);
    EXPECT_EQ(game.MyMoney(), 50);
    EXPECT_EQ(game.bigMoneyMaxLast(), 100);
    EXPECT_EQ(game.bigMoneyTotal(), 100);
    EXPECT_EQ(game.bigMoneyTotalHistroy(), 100);
    EXPECT_EQ(game.bigMoneyTotalUsed, 50);
}

TEST_F(Earning, TapsMayBeCriticalAndAutomaticOnesAreNotCounted) {
    addHonorRows("taps", HC_ClickTotalCount, {2});
    start();
    game.SelfDouble = 3;
    game.SelfDoublePercent = 500;
    const Random::Script draws = {499, 500, 500};
    bool critical = false;
    EXPECT_EQ(game.addTouchMoney(critical, false), 3);
    EXPECT_TRUE(critical);
    EXPECT_EQ(game.addTouchMoney(critical, true), 1);
    EXPECT_FALSE(critical);
    EXPECT_EQ(game.MyMoney(), 4);
    EXPECT_EQ(game.bigMoneyHandClick, 3);
    EXPECT_THAT(told.toasts, IsEmpty());
    game.addTouchMoney(critical, false);
    EXPECT_THAT(told.toasts, ElementsAre("taps2"));
}

TEST_F(Earning, ACriticalChanceOfAllOrNothingIsCertain) {
    start();
    game.SelfDouble = 3;
    for (const auto& [chance, money] : {std::pair{10000, 3}, {0, 1}}) {
        game.SelfDoublePercent = chance;
        for (int tap = 0; tap < 20; ++tap) {
            bool critical = false;
            EXPECT_EQ(game.addTouchMoney(critical, false), money) << chance;
            EXPECT_EQ(critical, money == 3) << chance;
        }
    }
}

TEST_F(Earning, IncomeIsPaidForWholeSecondsOfFrameTime) {
    start();
    game.addHouse("shop", 1, false);
    game.OnceStep(0);
    for (const auto& [dt, money] : {std::pair{0.4f, 0}, {0.4f, 0}, {0.4f, 100}, {2.5f, 300}}) {
        game.OnceStep(dt);
        EXPECT_EQ(game.MyMoney(), money);
    }
    EXPECT_EQ(game.timesGameTotal, 3);
    EXPECT_EQ(game.findHouse("shop")->money, 300);
}

TEST_F(Earning, TimeAwayIsPaidOnceAtTheOfflineRate) {
    addNodeRow("offline", emEvolution::EP_Offline, 20);
    start();
    game.addHouse("shop", 1, false);
    game.storeSave.time = 10000;
    ownAllNodes();
    Clock::Advance(9000);
    saveAndRestart();
    game.OnceStep(0);
    game.OnceStep(0);
    EXPECT_EQ(game.MyMoney(), 630000);
    EXPECT_EQ(game.bigMoneyOffline, 630000);
    EXPECT_EQ(game.bigMoneyTotalOffline, 630000);
    EXPECT_EQ(game.storeSave.time, 1000);
    EXPECT_THAT(told.secondsAway, ElementsAre(9000));

    for (const double away : {0.5, -3600.0}) {
        game.save();
        Clock::Advance(away);
        game.read();
        game.OnceStep(0);
        EXPECT_EQ(game.MyMoney(), 630000);
        EXPECT_EQ(game.bigMoneyOffline, 0);
        EXPECT_EQ(told.secondsAway.back(), 0);
    }
}

TEST_F(Earning, WholeDaysAwayEarnAchievements) {
    addHonorRows("away", HC_OfflineTime, {4, 3, 2, 1});
    start();
    Clock::Advance(74 * 3600);
    game.OnceStep(0);
    EXPECT_THAT(told.toasts, ElementsAre("away1", "away2", "away3"));
}

TEST_F(Earning, AnExpiredBuffGoesAtOnceAndItsIncomeWithTheNextStep) {
    addBuffRow("ad", emGameBufferItem::Double_Second, "2");
    table.configAD.buffHomeAD = "ad";
    start();
    game.addHouse("stall", 1, false);
    const std::weak_ptr<RoleItemBuffer> buff = game.addGameBuffer("ad", 0.05);
    EXPECT_EQ(game.roleItemBufferAD, buff.lock());
    game.OnceStep(0);
    game.OnceStep(0.1f);
    EXPECT_TRUE(buff.expired());
    EXPECT_EQ(game.MyIncreaseMoney(), 20);
    game.OnceStep(0.1f);
    EXPECT_EQ(game.MyIncreaseMoney(), 10);
}

TEST_F(Earning, LongCountdownsKeepTime) {
    addBuffRow("long", emGameBufferItem::Auto_Click);
    start();
    const BuffPtr buff = game.addGameBuffer("long", 600000);
    game.storeSave.time = 100000;
    game.OnceStep(0);
    for (int frame = 0; frame < 3600; ++frame) game.OnceStep(1.0f / 60);
    EXPECT_NEAR(buff->time, 600000 - 60, 0.01);
    EXPECT_NEAR(game.storeSave.time, 100000 - 60, 0.01);
}

TEST_F(Earning, ThePaidTimeDoesNotOverflow) {
    start();
    game.OnceStep(0);
    game.OnceStep(1e15f);
    EXPECT_EQ(game.lastTicks(), DateTime::MaxTicks);
}
