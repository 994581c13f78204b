/*
 * Checks the prices, limits and side effects of buying businesses. The units owned set the next
 * price, refreshHouses() brings it into the RoleHouseObject that is shown, and buyHouse() charges
 * for the step, adds the units and saves. Tests put units in place with addHouse(), which charges
 * nothing, and refresh before they read a shown price. Where a test writes modeChallenge itself,
 * it does so after start(), which replaces the state.
 */
#include "platform/Paths.h"
#include "state/DataHouse.h"
#include "state/GameFixture.h"

using Houses = GameFixture;

TEST_F(Houses, PriceLadders) {
    // A price is 1.1 times the last, and its fraction is cut off before the next step: 146 x 1.1 =
    // 160.6 gives 160, where 100 x 1.1^5 would give 161. The challenges here multiply by 1.33, 2
    // and 9 instead.
    const std::pair<enChallengeMode, std::vector<int>> cases[] = {{CM_Free, {100, 110, 121, 133, 146, 160}},
                                                                  {CM_ChallengeMode_V6, {100, 133, 176, 234}},
                                                                  {CM_ChallengeMode_V8, {100, 200, 400}},
                                                                  {CM_ChallengeMode_V14, {100, 900, 8100}}};
    for (const auto& [mode, prices] : cases) {
        start();
        game.modeChallenge = mode;
        for (int k = 0; k < std::ssize(prices); ++k) EXPECT_EQ(game.findHouse("stall")->getPrice(k), prices[k]) << mode;
    }
}

TEST_F(Houses, ADiscountReachesPricesAlreadyShown) {
    start();
    game.addHouse("stall", 2, false);
    game.refreshHouses();
    EXPECT_EQ(house("stall").price, 121);
    game.EvolutionHouseCheap = 1500;
    // The discount is in hundredths of a percent: 121 less 15 % is 102.85, shown as 103.
    game.refreshHouses();
    EXPECT_EQ(house("stall").price, 103);
}

TEST_F(Houses, BuyMaxCountsTheUnitsThatCostLessThanTheBalance) {
    table.configHouse.maxAmount = 5;
    start();
    const struct {
        // The total must stay below the balance: 331 buys two units for 210, and 332 buys three
        // for 331. When the count is 0, for want of money or of room, the price is still that of
        // the next unit.
        int owned, balance, count, price;
    } cases[] = {{0, 100, 0, 100}, {0, 101, 1, 100},   {0, 331, 2, 210},   {0, 332, 3, 331}, {0, 99999, 5, 610},
                 {2, 255, 2, 254}, {4, 99999, 1, 146}, {5, 99999, 0, 160}, {0, -5, 0, 100}};
    for (const auto& [owned, balance, count, price] : cases) {
        HouseDataGame& stall = *game.findHouse("stall");
        stall.amount = owned;
        HugeInt total;
        EXPECT_EQ(stall.getCountFollowMoney(balance, total), count) << owned << " owned, " << balance;
        EXPECT_EQ(total, price) << owned << " owned, " << balance;
    }
}

TEST_F(Houses, APurchasePaysAddsAwardsAndSaves) {
    table.configHouse.maxAmount = 13;
    addHonorRows("stalls", HC_HouseCount, {1, 5, 10, 11}, "stall");
    start();
    game.buyBaseNubers = 10;
    // Ten units starting at 100 cost 1584, so this is one short. A balance equal to the price is
    // enough here, unlike in getCountFollowMoney().
    game.addMoney(1583);
    EXPECT_FALSE(game.buyHouse(house("stall")));
    game.addMoney(1);
    ASSERT_TRUE(game.buyHouse(house("stall")));
    EXPECT_EQ(game.MyMoney(), 0);
    EXPECT_EQ(game.MyIncreaseMoney(), 100);
    EXPECT_THAT(told.toasts, ElementsAre("stalls1", "stalls5", "stalls10"));
    EXPECT_EQ(house("stall").lRealCount, 3);
    // Of the next step of 10, three units fit below the limit of 13, so the price is that of the
    // 11th to the 13th.
    EXPECT_EQ(house("stall").price, 256 + 281 + 309);

    // No save() was called: this reads what the purchase itself wrote. Owning stalls opens the
    // shop, but not yet the mall.
    start();
    game.refreshHouses();
    EXPECT_EQ(game.amountHouse("stall"), 10);
    EXPECT_TRUE(house("shop").active);
    EXPECT_FALSE(house("mall").active);
}

TEST_F(Houses, UnitsStopAtTheLimitAndNothingIsChargedThere) {
    for (const auto& [mode, limit] : {std::pair{CM_Free, 100}, {CM_ChallengeMode_V7, 10}, {CM_ChallengeMode_V15, 5}}) {
        start();
        game.modeChallenge = mode;
        game.addHouse("shop", 1, false);
        game.addHouse("stall", 3, false);
        // The room has to be worked out before adding, as 3 + INT64_MAX would overflow. In the two
        // challenges the limit covers the businesses together, 11 and 6 units, so the one shop
        // leaves 10 and 5.
        EXPECT_EQ(game.addHouse("stall", INT64_MAX, false)->amount, limit);
        game.addMoney(HugeInt::Pow(10, 20));
        EXPECT_FALSE(game.buyHouse(house("stall"))) << mode;
    }
}

TEST_F(Houses, APurchaseIsCutToWhatTheLimitLeaves) {
    table.configHouse.maxAmount = 1000;
    const struct {
        enChallengeMode mode;
        int owned;
        const char* bought;
        int added, total;
    } cases[] = {{CM_Free, 995, "stall", 5, 1000},
                 {CM_ChallengeMode_V7, 9, "shop", 2, 11},
                 {CM_ChallengeMode_V7, 11, "shop", 0, 11},
                 {CM_ChallengeMode_V15, 4, "shop", 2, 6},
                 {CM_ChallengeMode_V15, 6, "shop", 0, 6}};
    for (const auto& [mode, owned, bought, added, total] : cases) {
        start();
        game.modeChallenge = mode;
        game.addHouse("stall", owned, false);
        const int64_t before = game.amountHouse(bought);
        EXPECT_EQ(game.addHouse(bought, 10, false)->amount - before, added) << mode << " with " << owned;
        EXPECT_EQ(game.totalHouseCount, total) << mode << " with " << owned;
        if (mode == CM_ChallengeMode_V7) {
            EXPECT_EQ(game.GetMaxHouseCountV7(), 0);
        } else if (mode == CM_ChallengeMode_V15) {
            EXPECT_EQ(game.GetMaxHouseCountV15(), 0);
        }
    }
}

TEST_F(Houses, APurchaseInV14RaisesTheOtherPrices) {
    table.configHouse.trees[1].price = "5";
    start();
    game.NewChallengeSave(CM_ChallengeMode_V14);
    game.addMoney(1000);
    game.refreshHouses();
    ASSERT_TRUE(game.buyHouse(house("stall")));
    ASSERT_TRUE(game.buyHouse(house("stall")));
    game.refreshHouses();
    // A unit owned multiplies the other businesses' prices by 9 as well: 5 x 9 x 9 = 405.
    EXPECT_EQ(house("shop").price, 405);
    saveAndRestart();
    // The mode must survive the restart: two stalls then make 100 x 81, where the ordinary 10 %
    // would give 121.
    EXPECT_EQ(game.findHouse("stall")->lastprice(), 8100);
}

TEST_F(Houses, APurchaseInV11ClearsTheCheaperBusinessesAndTheirPrices) {
    start();
    game.modeChallenge = CM_ChallengeMode_V11;
    game.addHouse("stall", 5, false);
    game.addHouse("mall", 1, false);
    game.addMoney(1000);
    game.refreshHouses();
    ASSERT_TRUE(game.buyHouse(house("shop")));
    game.refreshHouses();
    // The shop just bought and the dearer mall remain. The five stalls are gone, which puts their
    // price back at its base.
    EXPECT_EQ(game.totalHouseCount, 2);
    EXPECT_EQ(house("stall").price, 100);
}

TEST_F(Houses, EqualUnitsOfEveryBusinessEarnAnAchievement) {
    addHonorRows("each", HC_HouseTimeCount, {10});
    start();
    game.addHouse("stall", 10, false);
    game.addHouse("shop", 10, false);
    game.addHouse("mall", 9, false);
    EXPECT_THAT(told.toasts, IsEmpty());
    game.addHouse("mall", 1, false);
    EXPECT_THAT(told.toasts, ElementsAre("each10"));
}

TEST_F(Houses, ALevelCostsOneBeanMoreThanTheLast) {
    addHonorRows("level", HC_HouseLevel, {2, 4}, "stall");
    addHonorRows("levels", HC_HouseTotalLevel, {3});
    start();
    game.addBee(5);
    while (game.buyHouseLevel(house("stall"))) continue;
    // Levels cost 1, 2 and 3 beans, so 5 beans pay for two levels and leave 2.
    EXPECT_EQ(game.findHouse("stall")->level, 2);
    game.addBee(100);
    while (game.buyHouseLevel(house("stall"))) continue;
    EXPECT_EQ(game.findHouse("stall")->level, 3);
    // The third level takes 3 of the 102 beans, and maxLevel then ends the loop with beans to
    // spare.
    EXPECT_EQ(game.myBee(), 99);
    game.levelupHouse(house("stall"));
    EXPECT_EQ(game.findHouse("stall")->level, 3);
    EXPECT_THAT(told.toasts, ElementsAre("level2", "levels3"));
}

TEST_F(Houses, PriceSeries) {
    start();
    HugeInt need, next;
    EXPECT_EQ(game.askMoneyFromAmount("stall", 3, next), 331);
    EXPECT_EQ(next, 133);
    // This call's next is the price of the last unit counted, 121, while askMoneyFromAmount()
    // gives that of the unit after, 133. A sum of exactly 331 does count the third unit.
    EXPECT_EQ(game.askAmountFromMoney("stall", 331, need, next), 3);
    EXPECT_EQ(need, 331);
    EXPECT_EQ(next, 121);
    EXPECT_EQ(game.askMoneyFromAmount("unknown", 3, next), 0);
}

TEST_F(Houses, TheOptionalBusinessListIsReadWhenPresent) {
    // 万 stands for 10,000, so the price has to come out as 15000.
    writeFile(R"({"root":[{"key":7,"name":"stall","price":"1.5万"}]})", "house.json");
    Paths::setAssetsDir(savePath(""));
    DataHouse& rows = DataHouse::Instance();
    rows.read();
    Paths::setAssetsDir("");
    ASSERT_TRUE(rows.findForKey(7));
    EXPECT_EQ(rows.findForName("stall")->int_price, 15000);
    // The instance is shared with the rest of the program. Reading again without the file must
    // empty it, which also leaves no row behind for other tests.
    rows.read();
    EXPECT_FALSE(rows.findForKey(7));
}

TEST_F(Houses, AStepOfPurchasesStopsAtTheRoom) {
    const struct {
        enChallengeMode mode;
        // real is what can still be bought, want what the step asks for. The table's limit cuts
        // real alone, while a challenge's limit cuts both.
        int owned, step, real, want;
    } cases[] = {{CM_Free, 95, 10, 5, 10},
                 {CM_Free, 100, 10, 0, 10},
                 {CM_ChallengeMode_V7, 9, 5, 2, 2},
                 {CM_ChallengeMode_V15, 6, 1, 0, 0}};
    for (const auto& [mode, owned, step, real, want] : cases) {
        start();
        game.modeChallenge = mode;
        game.addHouse("stall", owned, false);
        RoleHouseObject& stall = house("stall");
        stall.updatePrice(step);
        EXPECT_EQ(stall.lRealCount, real) << mode << " " << owned;
        EXPECT_EQ(stall.lWantCount, want) << mode << " " << owned;
        // The sum starts with the next unit's price, so a step with no room still shows that price
        // rather than 0.
        HugeInt price = stall.houseDataGame.getPrice(owned);
        for (int unit = owned + 1; unit < owned + real; ++unit) price += stall.houseDataGame.getPrice(unit);
        EXPECT_EQ(stall.price, price) << mode << " " << owned;
    }
}

// A press never charges for units that the challenge's limit keeps out.
TEST_F(Houses, AStepBeyondAChallengesLimitPaysOnlyForTheUnitsAdded) {
    for (const auto& [mode, owned, added] : {std::tuple{CM_ChallengeMode_V7, 9, 2}, {CM_ChallengeMode_V15, 4, 2}}) {
        start();
        game.modeChallenge = mode;
        game.addHouse("stall", owned, false);
        game.buyBaseNubers = 10;
        game.addMoney(HugeInt::Pow(10, 9));
        const HugeInt price = game.findHouse("stall")->getPriceOfNext(added);
        ASSERT_TRUE(game.buyHouse(house("stall"), false)) << mode;
        EXPECT_EQ(game.findHouse("stall")->amount, owned + added) << mode;
        EXPECT_EQ(game.MyMoney(), HugeInt::Pow(10, 9) - price) << mode;
    }
}

// In this challenge a price follows the units owned, so an ascension that takes them all makes every business cheap
// again.
TEST_F(Houses, AnAscensionInV14PricesEveryBusinessAfresh) {
    start();
    game.modeChallenge = CM_ChallengeMode_V14;
    game.addHouse("stall", 2, false);
    game.addHouse("shop", 1, false);
    game.refreshHouses();
    // Two stalls and one shop make three units: 9 x 9 x 9 = 729.
    EXPECT_EQ(house("mall").price, 10000 * 729);
    game.GameTransfer(0);
    game.refreshHouses();
    for (const auto& [name, price] : {std::pair{"stall", 100}, {"shop", 1000}, {"mall", 10000}}) {
        EXPECT_EQ(house(name).price, price) << name;
    }
}
