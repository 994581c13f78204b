/*
 * Plays the plant panel: beans that ripen with time, the three kinds of care, and the chat that
 * may answer with a prize. Chances and rewards are random in the shipped tables, so the tests set
 * both ends of a range to one value, or a chance to nothing or certainty, before they tap. The
 * day's counters live in the save, where the tests also set them directly to reach a limit without
 * tapping their way to it.
 */
#include "play/PlayTest.h"
#include "shell/HomeCanvasMgr.h"

namespace {

class PlantPlay : public PlayTest {
protected:
    void SetUp() override { enterHome(); }

    static ConfigGoldBee& tuning() { return tables().configGoldBee; }
    static RoleGoldBeeSave& today() { return game().roleGoldBeeSave; }

    void open() {
        openMenu();
        run("tap #menuPlant ; wait 0.3");
    }
    void skip(int64_t seconds) { run(fmt::format("skip {} ; wait 0.5", seconds)); }
    int beansShown() {
        int count = 0;
        // The double negation turns the pointer into 0 or 1, so that it can be added.
        for (int slot = 0; slot < PlantGrowth::kSlots; ++slot) count += !!driver->find(fmt::format("#bean{}", slot));
        return count;
    }
    void useUpCare() {
        today().countWater = tuning().countWaterMax;
        today().countFood = tuning().countFoodMax;
        today().countProtect = tuning().countProtectMax;
    }
};

TEST_F(PlantPlay, RipeBeansHangOnThePlantUntilHarvested) {
    open();
    EXPECT_EQ(beansShown(), 0);
    skip(2 * tuning().timeSeconds);
    EXPECT_EQ(beansShown(), 2);
    tap("#harvest");
    wait(0.1);
    EXPECT_TRUE(heard("CollectBeans"));
    EXPECT_TRUE(sees("现有金豆2个"));
    EXPECT_EQ(beansShown(), 0);

    // Long after the plant is full the countdown stands at zero, and the crop is lifeMaxBeeCount,
    // not twenty.
    skip(20 * tuning().timeSeconds);
    EXPECT_TRUE(sees("成熟时间 : 00:00:00"));
    // A tap on a single bean harvests all that hang there.
    tap(fmt::format("#bean{}", *HomeCanvasMgr::Instance->mapPlantBee.begin()));
    EXPECT_EQ(game().myBee(), 2 + game().lifeMaxBeeCount);
    tap("#HomePlantPanel/leave");
    EXPECT_FALSE(driver->find("#HomePlantPanel"));
}

TEST_F(PlantPlay, CarePaysMoneyTimeAndBeans) {
    tuning().moneyWaterMin = tuning().moneyWaterMax = 1000;
    tuning().timeFoodMin = tuning().timeFoodMax = 7;
    tuning().percentGetBee = 10000;
    // Watering pays in seconds of income, so there must be an income, and updateMoney() has to
    // work it out before it is read.
    game().addHouse(game().treeRoleHouseObject[0]->name, 10, false);
    game().updateMoney();
    open();

    const HugeInt money = game().MyMoney(), income = game().MoneySeconds;
    tap("浇水");
    EXPECT_GE(game().MyMoney() - money, income * 1000);
    // Income goes on during the tap; up to ten seconds of it are allowed beyond the 1000 paid.
    EXPECT_LT(game().MyMoney() - money, income * 1010);
    const int64_t clock = today().lastTime;
    tap("施肥");
    // Fertiliser moves the start of growth back by seven minutes, which makes the beans that much
    // older.
    EXPECT_EQ(clock - today().lastTime, 7 * 60 * DateTime::TicksPerSecond);
    run("until 植物生长速度加快7分钟");
    tap("除虫");
    EXPECT_EQ(game().myBee(), 1);
    EXPECT_EQ(today().countWater + today().countFood + today().countProtect, 3);
}

TEST_F(PlantPlay, UsedUpCareComesBackByVideoOrOnTheNextDay) {
    tuning().ADMaxCount = 1;
    open();
    today().countWater = tuning().countWaterMax;
    run("tap 浇水 ; wait 1.2");
    // With food and protection left, used-up water brings neither the offer nor the refusal.
    EXPECT_FALSE(sees("是否观看广告") || sees("次数已用完"));

    useUpCare();
    run("tap 浇水 ; wait 0.3 ; tap #tipAD ; wait 0.1");
    watchAd();
    // One advertisement restores all three kinds of care, not just the one tapped.
    EXPECT_EQ(today().countWater + today().countFood + today().countProtect, 0);

    useUpCare();
    run("tap 除虫 ; until 今日除虫次数已用完");
    EXPECT_EQ(today().countProtect, tuning().countProtectMax);
    skip(Zentavo::kSecondsPerDay);
    EXPECT_EQ(today().countProtect + today().countAD, 0);
}

TEST_F(PlantPlay, AnswersGrowLikelierAndPrizesStopAtTheDailyLimit) {
    // A copy, because the next line replaces the list that holds the name.
    const std::string prize = tuning().treesPrize.front().name;
    // The unknown item has nearly all the weight, yet must never be drawn.
    tuning().treesPrize = {{"没有这件道具", 1000}, {prize, 1}};
    tuning().treesTalk = {{"你好呀"}};
    tuning().percentStartTalk = 0;
    // The chance of an answer starts at 0 and grows by 100 with an unanswered chat, so every
    // second chat is answered.
    tuning().percentAddTalk = tuning().percentStartPrize = 100;
    tuning().countMaxPrize = 1;
    open();

    tap("聊天");
    EXPECT_EQ(today().countTalk, 1);
    run("tap 聊天 ; wait 0.3");
    EXPECT_TRUE(sees(prize));
    EXPECT_EQ(game().finRoleItem(prize)->amount, 1);
    run("tap 确定 ; tap 聊天");
    // The prize has set the chance back to 0. The chat after this one is answered again, but with
    // talk, since the daily prize is used up.
    EXPECT_FALSE(sees("你好呀"));
    run("tap 聊天 ; wait 0.3 ; tap 你好呀");
    EXPECT_FALSE(sees("你好呀"));
    EXPECT_EQ(game().finRoleItem(prize)->amount, 1);
}

TEST_F(PlantPlay, ACountedFragmentIsNoLongerAPrize) {
    const auto& items = tables().configUsedTools.trees;
    const std::string fragment =
        firstRowWith(items, &ConfigUsedToolItem::useStoreItem, emStoreItem::Item_game_fragment)->name;
    tuning().treesPrize = {{fragment, 1}};
    tuning().percentStartTalk = tuning().percentStartPrize = 100;
    game()._mapRoleFragmentOwn[fragment] = 1;
    open();
    run("tap 聊天 ; wait 0.3");
    // The draw still counts against the day, although the owned fragment is not handed out.
    EXPECT_EQ(today().countPrize, 1);
    EXPECT_FALSE(driver->find("#gameObjectOutput"));
}

}  // namespace
