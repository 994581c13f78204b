/*
 * Grows a plant by moving the stopped clock and checks the beans and money that a harvest gives.
 */
#include "state/GameFixture.h"
#include "state/PlantGrowth.h"
#include "util/Random.h"

class HarvestTest : public GameFixture {
protected:
    HarvestTest() {
        table.configGoldBee.timeSeconds = 600;
        table.configGoldBee.lifeMaxCount = 3;
        table.configGoldBee.ownMaxCount = 100;
    }

    void growFor(double seconds) {
        plant.calculatePlant();
        // Catches the plant up with the clock, so that the second update() grows it by just the
        // given seconds.
        plant.update();
        Clock::Advance(seconds);
        plant.update();
    }

    PlantGrowth plant;
};

TEST_F(HarvestTest, GrowthCarriesOverUnlessThePlantWasFull) {
    start();
    growFor(1500);
    EXPECT_TRUE(plant.harvest());
    EXPECT_FALSE(plant.harvest());
    growFor(1);
    // 1500 s give two beans and 300 s over, so 1 s later the next bean is 299 s away.
    EXPECT_EQ(plant.timeBeeCount, 299);

    // This fills the plant at 3 beans; the excess is dropped and the countdown starts again from
    // 600.
    growFor(9000);
    plant.harvest();
    growFor(1);
    EXPECT_EQ(plant.timeBeeCount, 599);
    EXPECT_EQ(game.myBee(), 5);
}

TEST_F(HarvestTest, LuckDoublesTheBeansAndPaysForEachOfThem) {
    // The chances add up, and the message names the node that stands last in the table.
    addNodeRow("young twins", emEvolution::EP_PlanteHarvestDouble, 400);
    addNodeRow("old twins", emEvolution::EP_PlanteHarvestDouble, 600);
    ConfigEvolutionItem& money = addNodeRow("coins", emEvolution::EP_PlanteHarvestMoney, 2500);
    money.llValue1 = 30;
    money.llValue2 = 61;
    start();
    ownAllNodes();
    game.addHouse("stall", 1, false);
    game.updateMoney();

    for (const auto& [doubleDraw, moneyDraw, beans, paid] : {std::tuple{1000, 2500, 2, 0}, {999, 2499, 6, 1600}}) {
        growFor(1200);
        // Drawn in this order: doubling, money, amount. 999 is below 400 + 600 and doubles 2 beans
        // to 4; 2499 is below 2500 and pays 40 times the income of 10 for each of the 4, so 1600.
        // The first round's draws equal the chances and miss.
        Random::Script draws{1.0 * doubleDraw, 1.0 * moneyDraw, 40};
        plant.harvest();
        EXPECT_EQ(game.myBee(), beans);
        EXPECT_EQ(game.MyMoney(), paid);
    }
    EXPECT_THAT(told.messages, ElementsAre(HasSubstr("old twins"), HasSubstr("1600")));
}
