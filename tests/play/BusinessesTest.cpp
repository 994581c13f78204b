/*
 * Plays the list of businesses by tapping and then reads labels and buttons back, to check
 * unlocking, buying, quantity steps, limits, levels and the way into a mini-game. The fixture
 * enters the home screen before each test body, and its helpers address a row by the name of its
 * business. Tests put money, units or table values straight into the game's state and act on the
 * screen afterwards. Several look at one row both before and after a tap on 店铺, because its texts
 * differ there.
 */
#include "engine/Button.h"
#include "engine/Text.h"
#include "play/PlayTest.h"
#include "shell/HomeCanvasMgr.h"

using enum enChallengeMode;

namespace {

class BusinessesTest : public PlayTest {
protected:
    BusinessesTest() { enterHome(); }

    RoleHouseObject& house(size_t index) { return *game().treeRoleHouseObject[index]; }
    std::string part(size_t index, const std::string& name) { return "#" + house(index).name + "/" + name; }
    // The node must be on the screen and be a Text: the result of find() is dereferenced
    // unchecked, and the cast to a reference throws for another type.
    std::string label(size_t index, const std::string& name) {
        return dynamic_cast<Text&>(*driver->find(part(index, name))).plainText();
    }
    bool usable(const std::string& target) { return dynamic_cast<Button&>(*driver->find(target)).isInteractable(); }
    // The short wait gives the rows some frames to follow the new money before a test reads them.
    void give(const HugeInt& money) {
        game().addMoney(money);
        wait(0.1);
    }
};

TEST_F(BusinessesTest, OnlyTheNextLockedBusinessShowsItsNameAndPrice) {
    give(house(0).UnLockPrice());
    EXPECT_TRUE(usable(part(0, "btnBuy")));
    EXPECT_EQ(label(1, "name"), house(1).name);
    EXPECT_EQ(label(1, "btnBuy/label"), "解锁:\n" + amountText(house(1).UnLockPrice()));
    EXPECT_FALSE(usable(part(1, "btnBuy")));
    EXPECT_EQ(label(2, "name"), "？？？");

    tap("店铺");
    EXPECT_EQ(label(1, "priceTitle"), "解锁:");
    EXPECT_FALSE(driver->find(part(2, "baseInfo")));
}

TEST_F(BusinessesTest, TheQuantityCyclesAndItsLastStepBuysAllThatTheMoneyAllows) {
    // Three taps lead from 1 over 10 and 100 to the step that follows the money. The price of 37
    // units and one coin more gives 37, and what is left after the purchase buys none, hence the
    // 0.
    give(house(0).houseDataGame.getPriceOfNext(37) + 1);
    run("tap \"数量 X1\" ; tap \"数量 X10\" ; tap \"数量 X100\"");
    EXPECT_TRUE(label(0, "btnBuy/label").starts_with("数量:37\n"));
    tap(part(0, "btnBuy"));
    EXPECT_EQ(house(0).houseDataGame.amount, 37);
    EXPECT_TRUE(label(0, "btnBuy/label").starts_with("数量:0\n"));
    EXPECT_FALSE(usable(part(0, "btnBuy")));

    run("tap 店铺 ; tap 最大数量");
    EXPECT_EQ(game().buyBaseNubers, 1);
}

TEST_F(BusinessesTest, AUnitLimitHoldsTheQuantityAtOneAndEndsTheBuying) {
    switchChallenge(CM_ChallengeMode_V7);
    // Money for 50 units rules out the price as the reason why twelve taps end at a total of 11.
    give(house(0).houseDataGame.getPriceOfNext(50));
    run("tap 店铺 ; tap #btnQuantity");
    EXPECT_EQ(game().buyBaseNubers, 1);
    for (int i = 0; i < 12; ++i) tap(part(0, "btnBuy"));
    EXPECT_EQ(game().totalHouseCount, 11);
    EXPECT_FALSE(usable(part(0, "btnBuy")));
    // Every row, also that of a business with no unit, names the challenge's limit rather than a full business.
    give(house(1).UnLockPrice());
    EXPECT_EQ(label(1, "btnBuy/label"), "已达上限");
    EXPECT_EQ(label(1, "priceTitle"), "挑战店铺总数");
    tap("#leave");
    EXPECT_EQ(label(1, "btnBuy/label"), "挑战店铺总数\n已达上限");
}

TEST_F(BusinessesTest, AFullBusinessSaysSoInsteadOfNamingAPrice) {
    game().addHouse(house(0).name, house(0).houseDataGame.room(), false);
    give(HugeInt::Parse("1" + std::string(99, '0')));
    EXPECT_FALSE(usable(part(0, "btnBuy")));
    tap("店铺");
    EXPECT_EQ(label(0, "btnBuy/label"), "已达上限");
    tap("#leave");
    EXPECT_EQ(label(0, "btnBuy/label"), "店铺数量\n已达上限");
}

TEST_F(BusinessesTest, ALevelCostsOneBeanMoreThanTheLast) {
    // Two levels cost 1 + 2 of the 5 beans. The 2 left are too few for the third level, which
    // costs 3, until one more bean is added; that level is also maxLevel.
    tables().configHouse.percentAdd = 2;
    tables().configHouse.maxLevel = 3;
    game().addHouse(house(0).name, 1, false);
    game().addBee(5);
    run("tap 店铺 ; tap " + part(0, "btnBee") + " ; wait 0.3");
    EXPECT_TRUE(sees("从当前0%提升至200%"));
    tap("提升等级");
    EXPECT_TRUE(sees("从当前200%提升至400%"));
    const HugeInt income = game().MyIncreaseMoney();
    tap("提升等级");
    EXPECT_GT(game().MyIncreaseMoney(), income);
    EXPECT_EQ(game().myBee(), 2);
    EXPECT_FALSE(usable("#btnLevelUp"));

    game().addBee(1);
    run("tap #gameObjectUpgradeLevel/close ; tap " + part(0, "btnBee") + " ; wait 0.3 ; tap 提升等级");
    EXPECT_TRUE(sees("建筑等级最大值"));
    EXPECT_FALSE(usable(part(0, "btnBee")));
}

TEST_F(BusinessesTest, ThePictureOfAnOwnedBusinessLeadsToItsMiniGame) {
    ASSERT_NE(house(0).configHouseObject->minigame, emHouseObject::Game_null);
    run("tap 店铺 ; tap " + part(0, "btnGame"));
    EXPECT_TRUE(HomeCanvasMgr::Instance->tabsAreShown());

    // This challenge refuses mini-games even for an owned business, so a unit is added first to
    // rule out missing ownership as the cause.
    switchChallenge(CM_ChallengeMode_V12);
    game().addHouse(house(0).name, 1, false);
    run("tap " + part(0, "btnGame") + " ; until 不能进入小游戏 ; wait 0.3 ; tap 确定");

    switchChallenge(CM_Free);
    game().addHouse(house(0).name, 1, false);
    tap(part(0, "btnGame"));
    EXPECT_FALSE(HomeCanvasMgr::Instance->tabsAreShown());
}

}  // namespace
