/*
 * Checks what an ascension carries into the new cycle: the selected nodes, their cost and the
 * points left over.
 */
#include "state/Ascension.h"

#include "state/GameFixture.h"

using enum emEvolution;

class AscensionTest : public GameFixture {};

TEST_F(AscensionTest, TheSelectedNodesActInTheNewCycle) {
    addNodeRow("head start", EP_HouseBegining, 5, "stall").point = "3";
    addNodeRow("discount", EP_HouseCheap, 1000).point = "4";
    addNodeRow("left out", EP_HouseMoeny, 10000).point = "50";
    table.configTransfer.pecentAdd = 3;
    start();
    game.findEvolution("head start")->isSelected = true;
    game.findEvolution("discount")->isSelected = true;

    Ascension::ascend(10);

    // Five stalls at 10 earn 50, and ten points at 3 % each lift that to 65, the seven spent ones
    // included.
    EXPECT_EQ(game.MyIncreaseMoney(), 65);
    EXPECT_EQ(house("shop").UnLockPrice(), 900);
    EXPECT_FALSE(Ascension::isTreeFull());
    // 10 - 3 - 4 leaves 3 points, and the argument adds 2.
    EXPECT_EQ(Ascension::budget(2), 5);
}

TEST_F(AscensionTest, PointsMissingForOwnedNodesAreMadeUpOnce) {
    addNodeRow("dear", EP_Upgrade, 0).point = "50";
    start();
    ownAllNodes();
    game.bigGamePoint = 20;

    EXPECT_EQ(Ascension::budget(7), 7);
    EXPECT_EQ(Ascension::budget(7), 7);
    // 50 - 20 = 30 points are made up; adding them again would raise the second budget above 7.
    EXPECT_EQ(game.bigGamePointRecompensee, 30);
    EXPECT_TRUE(Ascension::isTreeFull());
}

TEST_F(AscensionTest, PromotionPointsAreASecondCubeRoot) {
    const HugeInt first = HugeInt::Pow(10, 16);
    EXPECT_EQ(Ascension::promotionPoints(first - 1), 0);
    EXPECT_EQ(Ascension::promotionPoints(first * 8 - 1), 1);
    EXPECT_EQ(Ascension::promotionPoints(first * 8), 2);
}
