/*
 * Checks how upgrade offers and growing beans follow the game state. Each test fills the
 * configuration tables first, then calls start() and creates the object under test on that state.
 * Purchases, clock moves and scripted draws then drive it step by step.
 */
#include "state/GameFixture.h"
#include "state/PlantGrowth.h"
#include "state/UpgradeOffers.h"
#include "util/Random.h"

using Offers = GameFixture;
using Plant = GameFixture;

TEST_F(Offers, AnOfferUnlocksWhenAllItsConditionsHold) {
    addUpgradeRow("first", emStreetUpgradeItem::click_pow).hide = true;
    addNodeRow("node", emEvolution::EP_Upgrade, 0);
    auto& row = addUpgradeRow("offer", emStreetUpgradeItem::click_pow);
    row.txt_price = "10";
    row.condition_maxMoney = "50";
    row.key_Evolution = "node";
    row.condition = {"first"};
    row.key_house = "click";
    row.txt_house = "1000";
    // Rounds 0 to 3 each miss one condition by the smallest step, such as 49 money for 50 or 999
    // clicks for 1000. Round 4 misses none.
    for (int unmet = 0; unmet <= 4; ++unmet) {
        start();
        game.addMoney(unmet == 0 ? 49 : 50);
        game.findEvolution("node")->Own = unmet != 1;
        if (unmet != 2) game.addUpgradeStreet("first");
        game.SelfclickTotal = unmet == 3 ? 999 : 1000;
        UpgradeOffers offers;
        offers.HelpUpgrade();
        // The first call counts nothing even when all conditions hold; the offer shows at the
        // second.
        EXPECT_EQ(offers.UpgradeCount, 0);
        offers.HelpUpgrade();
        EXPECT_EQ(offers.UpgradeCount, unmet == 4 ? 1 : 0) << unmet;
    }
}

TEST_F(Offers, BuyingPaysTheDiscountedPriceAndDropsTheOffer) {
    addUpgradeRow("dear", emStreetUpgradeItem::click_pow).txt_price = "2000";
    addUpgradeRow("cheap", emStreetUpgradeItem::click_pow).txt_price = "1000";
    addNodeRow("discount", emEvolution::EP_UpgradeCheap, 2500);
    start();
    ownAllNodes();
    UpgradeOffers offers;
    const auto cheapest = offers.listConfigStreetUpgradeItem.front();
    const ConfigStreetUpgradeItem& row = *cheapest->configStreetUpgradeItem;
    // The node's 2500 takes a quarter off, so 1000 becomes 750. 749 is one short, and 749 + 1001 -
    // 750 leaves 1000.
    game.addMoney(749);
    EXPECT_FALSE(game.buyUpgrade(row));
    game.addMoney(1001);
    EXPECT_TRUE(game.buyUpgrade(row));
    // 1000 would pay for it again, so this refusal comes from the row being owned already.
    EXPECT_FALSE(game.buyUpgrade(row));
    EXPECT_EQ(game.MyMoney(), 1000);
    EXPECT_EQ(game.bigMoneyClick(), 2);
    EXPECT_TRUE(cheapest->own);
    EXPECT_EQ(offers.listConfigStreetUpgradeItem.size(), 1u);

    game.modeChallenge = CM_ChallengeMode_V12;
    offers.reloadUpgrade();
    EXPECT_THAT(offers.listConfigStreetUpgradeItem, IsEmpty());
}

TEST_F(Plant, BeansGrowUpToTheCapAndTakeTheirPlacesOneByOne) {
    table.configGoldBee.timeSeconds = 700;
    addNodeRow("faster", emEvolution::EP_PlanteGrow, 100);
    start();
    ownAllNodes();
    PlantGrowth plant;
    plant.calculatePlant();
    plant.update();
    // Growth takes 700 - 100 = 600 seconds, so 1500 seconds give two beans and leave 300.
    Clock::Advance(1500);
    // Both draws name place 4. The second bean finds it taken and lands on 5.
    const Random::Script draws = {4, 4};
    plant.update();
    EXPECT_EQ(plant.newBeeCount, 2);
    EXPECT_EQ(plant.timeBeeCount, 300);
    EXPECT_THAT(plant.mapPlantBee, ElementsAre(4));
    plant.update();
    plant.update();
    EXPECT_THAT(plant.mapPlantBee, ElementsAre(4, 5));

    // Three beans are the cap, and the time left over is dropped, not stored.
    Clock::Advance(99999);
    plant.update();
    EXPECT_EQ(plant.newBeeCount, 3);
    EXPECT_EQ(plant.timeBeeCount, 0);
    // A clock set back empties the count and restarts growth from the present time.
    Clock::Advance(-999999);
    plant.update();
    EXPECT_EQ(plant.newBeeCount, 0);
    EXPECT_EQ(game.roleGoldBeeSave.lastTime, Clock::Now().Ticks());
}
