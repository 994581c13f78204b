/*
 * Drives the game state through taps, frames and absences and checks what money comes of them.
 * Playing time reaches OnceStep() as its argument, while time away is read from the stopped clock,
 * so a test chooses between them by stepping or by Clock::Advance(). OnceStep(0) settles time away
 * without adding frame time, so it comes before the frames that are counted. The night tests play
 * one save both ways and compare the pay.
 */
#include "platform/Files.h"
#include "state/GameFixture.h"
#include "util/Random.h"

using enum emGameBufferItem;
using Earning = GameFixture;

TEST_F(Earning, SpendingLeavesTheTotalsAndTheBestBalance) {
    start();
    game.addMoney(100);
    game.addMoney(-50);
    EXPECT_EQ(game.MyMoney(), 50);
    // Spending 50 lowers the balance alone: the best balance and both totals stay at 100, and the
    // amount goes to bigMoneyTotalUsed as a positive number.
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
    // Chances are out of 10000, and a draw must lie below the chance: at 500, a draw of 499 is
    // critical and 500 is not. A tap takes one draw.
    const Random::Script draws = {499, 500, 500};
    bool critical = false;
    EXPECT_EQ(game.addTouchMoney(critical, false), 3);
    EXPECT_TRUE(critical);
    EXPECT_EQ(game.addTouchMoney(critical, true), 1);
    EXPECT_FALSE(critical);
    EXPECT_EQ(game.MyMoney(), 4);
    // The automatic tap's 1 is in the balance of 4 but not in this sum. It is left out of the tap
    // count too, so the third call is the second counted tap and earns "taps2".
    EXPECT_EQ(game.bigMoneyHandClick, 3);
    EXPECT_THAT(told.toasts, IsEmpty());
    game.addTouchMoney(critical, false);
    EXPECT_THAT(told.toasts, ElementsAre("taps2"));
}

TEST_F(Earning, ACriticalChanceOfAllOrNothingIsCertain) {
    start();
    game.SelfDouble = 3;
    // The draws are not scripted here: at 10000 no draw may miss, and at 0 none may hit.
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
    // Fractions carry over: 0.4 + 0.4 + 0.4 = 1.2 pays one second at 100 and keeps 0.2, so 2.5
    // more makes 2.7 and pays two.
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
    // 9000 seconds at 100, paid at 50 + 20 = 70 %.
    EXPECT_EQ(game.MyMoney(), 630000);
    EXPECT_EQ(game.bigMoneyOffline, 630000);
    EXPECT_EQ(game.bigMoneyTotalOffline, 630000);
    EXPECT_EQ(game.storeSave.time, 1000);
    EXPECT_THAT(told.secondsAway, ElementsAre(9000));

    // Less than a whole second pays nothing, and a clock that was set back must not take money
    // away.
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
    // 74 hours are three whole days and two hours, so the target of 4 is not met. The awards come
    // from the lowest target up, though the rows stand in reverse.
    Clock::Advance(74 * 3600);
    game.OnceStep(0);
    EXPECT_THAT(told.toasts, ElementsAre("away1", "away2", "away3"));
}

TEST_F(Earning, AnExpiredBuffGoesAtOnceAndItsIncomeWithTheNextStep) {
    addBuffRow("ad", emGameBufferItem::Double_Second, "2");
    table.configAD.buffHomeAD = "ad";
    start();
    game.addHouse("stall", 1, false);
    // A weak pointer, so that the test does not keep the buff alive. It expires once the state has
    // dropped its own references, roleItemBufferAD among them.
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
    // A float near 600000 moves in steps of 1/16 s, so taking off 1/60 s would leave it unchanged.
    // The countdown has to be held more finely than the frame time is.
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

// What a night away pays with a buff running, beside what staying up through it pays. The buff has 29 minutes left.
class AwayWithABuff : public GameFixture {
protected:
    static constexpr int64_t kNight = 8 * 3600;
    static constexpr double kBuffLeft = 29 * 60;
    static constexpr float kFrame = 10;

    struct Night {
        HugeInt away, advertisement, staying, plainIncome;
    };

    // The buff's row is named "buff". The game holds its businesses; the achievement "honor1" adds to their income.
    Night spendTheNight(int64_t value1) {
        game.addOwnHonor("honor1", true);
        game.addGameBuffer("buff", kBuffLeft)->value1 = value1;
        game.updateMoney();
        buffedIncome = game.MyIncreaseMoney();
        EXPECT_TRUE(game.save());
        // Both halves of the comparison start from this text, whatever the first half writes to
        // the file.
        const std::string saved = fileText();

        Night night;
        start();
        game.OnceStep(0);
        const HugeInt before = game.MyMoney();
        // The clock stands still during these frames: staying up is paid from frame time alone.
        for (int64_t second = 0; second < kNight; second += static_cast<int64_t>(kFrame)) game.OnceStep(kFrame);
        night.staying = game.MyMoney() - before;
        // Read after the buff has run out, so this is the income without it.
        night.plainIncome = game.MyIncreaseMoney();
        EXPECT_FALSE(game.findGameBuffer("buff")) << "the buff ran out while the player stayed";

        writeFile(saved);
        Clock::Advance(kNight);
        start();
        game.OnceStep(0);
        night.away = game.bigMoneyOffline;
        night.advertisement = game.offlineAdvertisementBonus();
        return night;
    }

    // A new game, not the last case's.
    void startAnew() {
        // The folder lasts for the whole test, so without this start() would read the previous
        // case's save.
        for (const char* name : {"save8.json", "saveMain.json"}) Files::remove(savePath(name));
        start();
    }

    HugeInt buffedIncome;
};

// Each class of buff that raises income. A buff waits for the player's return, so the night is paid without it:
// else its factor would be paid for all eight hours and the buff given back whole besides.
TEST_F(AwayWithABuff, NoBuffRaisesTheNightsPayAndEachComesBackUntouched) {
    const struct {
        const char* buff;
        emGameBufferItem kind;
        const char* house;
        const char* times;
        int64_t value1;
        enChallengeMode mode;
    } cases[] = {
        {"the advertisement's double income", Double_Second_AD, "", "", 2, CM_Free},
        {"double income", Double_Second, "", "2", 0, CM_Free},
        {"triple income", Double_Second, "", "3", 0, CM_Free},
        {"double income of one business", Double_Second, "shop", "1", 0, CM_Free},
        {"a percent per unit of one business", Game_House_NowPercent, "stall", "1000", 1000, CM_Free},
        {"a percent of all income per unit of one business", House_Amount_Money_Seconds, "stall", "50", 0, CM_Free},
        {"a percent by gold beans", Game_Bee_NowPercent, "", "100", 5000, CM_Free},
        {"a percent by days played", Game_GameDays_NowPercent, "", "2500", 2500, CM_Free},
        {"the achievements' bonus again", Game_Honors_NowPercent, "", "1", 0, CM_Free},
        {"triple income where each business earns what the first does", Double_Second, "", "3", 0, CM_ChallengeMode_V3},
    };
    addHonorRows("honor", HC_Customer, {1});
    table.configHonor.trees.back().addValue = 5000;
    // As shipped: the advertisement doubles an offline rate of 50 % into the whole income.
    table.configGame.offline = 50;
    table.configGame.offlineADDouble = 1;
    for (const auto& [buff, kind, house, times, value1, mode] : cases) {
        SCOPED_TRACE(buff);
        table.configBuffer.trees.clear();
        addBuffRow("buff", kind, times).key_house = house;
        startAnew();
        if (mode != CM_Free) {
            ASSERT_TRUE(game.NewChallengeSave(mode));
        }
        game.addHouse("stall", 10, false);
        game.addHouse("shop", 2, false);
        const Night night = spendTheNight(value1);

        ASSERT_GT(buffedIncome, night.plainIncome) << "the buff raises income";
        EXPECT_EQ(night.away, night.plainIncome * kNight * table.configGame.offline / 100);
        // The offline half and the advertisement's other half make up one plain night at most,
        // while staying also had 29 minutes at the higher income.
        EXPECT_LE(night.away + night.advertisement, night.staying);
        const BuffPtr back = game.findGameBuffer("buff");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->time, kBuffLeft);
        EXPECT_EQ(back->value1, value1);
        // The step that paid the night left the buff out of the income; this one brings it back
        // in.
        game.OnceStep(0);
        EXPECT_EQ(game.MyIncreaseMoney(), buffedIncome);
    }
}
