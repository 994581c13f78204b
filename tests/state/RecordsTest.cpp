/*
 * Checks the records that the state builds from its tables and the rules that tie them together:
 * links between neighbours, sets that depend on their pieces, nodes that depend on their parents
 * and honor chains with a cursor. Rows are added before start(), and the tests then change the
 * records directly or through the game's methods.
 */
#include "state/GameFixture.h"

using Records = GameFixture;

TEST_F(Records, AFreshStateHasNoTablesYetAndOneUnitOfTapMoney) {
    EXPECT_EQ(game.MyMoney(), 0);
    EXPECT_EQ(game.bigMoneyClick(), 1);
    EXPECT_EQ(game.buyBaseNubers, 1);
    EXPECT_EQ(game.modeChallenge, CM_Free);
}

TEST_F(Records, BusinessesAndOreRungsAreLinkedInTableOrder) {
    addHouseRow("shop", 7, 70);
    table.configOres.treesExchange = {{"A", "B", 10}, {"B", "C", 5}};
    start();
    std::vector<std::string> names;
    for (const RoleHouseObject* house : game.treeRoleHouseObject) {
        names.push_back(house->name);
        // The last record has no next, so it is compared with itself and passes.
        EXPECT_EQ(house->next ? house->next->previous : house, house);
    }
    EXPECT_THAT(names, ElementsAre("stall", "shop", "mall", "shop"));
    EXPECT_FALSE(game.treeRoleHouseObject.front()->previous);
    EXPECT_FALSE(game.treeRoleHouseObject.back()->next);
    // Two rows are named shop. Both stay in the list, and the lookup by name gives the later one.
    EXPECT_EQ(game.findRoleHouse("shop"), game.treeRoleHouseObject.back());

    EXPECT_EQ(game.mapExchange.at("A")->next, game.mapExchange.at("B"));
    // C is named as a target but has no row of its own, so the chain ends at B.
    EXPECT_FALSE(game.mapExchange.at("B")->next);
}

TEST_F(Records, ClearingInV11TakesOnlyTheCheaperBusinesses) {
    addHouseRow("bank", 10000, 100000);
    addHouseRow("port", 100000, 1000000);
    start();
    for (const RoleHouseObject* house : game.treeRoleHouseObject) game.addHouse(house->name, 3, false);
    game.ClearLowHouse("mall");
    std::vector<int64_t> units;
    for (const RoleHouseObject* house : game.treeRoleHouseObject) units.push_back(house->houseDataGame.amount);
    // The business named in the call keeps its 3 units, as do the dearer ones after it.
    EXPECT_THAT(units, ElementsAre(0, 0, 3, 3, 3));
}

TEST_F(Records, ASetIsAsStarredAsItsWeakestPiece) {
    addSetRow().doubleStarsValue = 3;
    table.configCollection.trees.back().trees.emplace_back().name = "p3";
    const struct {
        std::vector<int> levels;  // -1: not owned
        // The bonus is 1000 times 3 to the power of the set's level: the weakest of 4, 2 and 5 is
        // 2, which gives 1000 * 9 = 9000. A piece not owned holds the set at level 0, and so at
        // 1000.
        int64_t level, bonus;
    } cases[] = {{{4, 2, 5}, 2, 9000}, {{4, -1, 5}, 0, 1000}, {{0, 0, 0}, 0, 1000}};
    for (const auto& [levels, level, bonus] : cases) {
        start();
        for (int i = 0; i < 3; ++i) {
            if (levels[i] >= 0) game.addGameCollection("p" + std::to_string(i + 1), 1)->level = levels[i];
        }
        RoleGameCollectionGroup& set = *game.listRoleGameCollectionGroup.at(0);
        set.check();
        EXPECT_EQ(set.level, level) << levels[1];
        EXPECT_EQ(set.getAddValue(), bonus) << levels[1];
    }

    start();
    game.addGameCollection("p1", 1)->level = 2;
    EXPECT_EQ(game.checkGameCollection("p1")->GetAddValue(), 900);
    // The map also holds pieces that are not owned, and these add nothing whatever level is asked
    // about.
    EXPECT_EQ(game._mapRoleGameCollection.at("p2")->GetAddValueForLevel(3), 0);
    EXPECT_EQ(RoleGameCollection::GetUpgradeNeedCountForLevel(0), 2);
    EXPECT_EQ(RoleGameCollection::GetUpgradeNeedCountForLevel(4), 10);
}

TEST_F(Records, ANodeOpensWhenEveryParentIsOwnedOrChosen) {
    addNodeRow("root", emEvolution::EP_Offline, 1);
    addNodeRow("left", emEvolution::EP_Offline, 1);
    addNodeRow("leaf", emEvolution::EP_Offline, 1).name_parents = {"root", "left", "not a node"};
    start();
    RoleEvolution& root = *game.findEvolution("root");
    const RoleEvolution& leaf = *game.findEvolution("leaf");
    EXPECT_TRUE(root.isUnLock());
    // A parent name that matches no node is left out, so it cannot keep the leaf locked for good.
    EXPECT_EQ(leaf.mapParent.size(), 2u);
    EXPECT_FALSE(leaf.isUnLock());
    root.Own = true;
    // One parent is owned and the other merely chosen; either state is enough for a parent to
    // count.
    game.findEvolution("left")->isSelected = true;
    EXPECT_TRUE(leaf.isUnLock());
}

TEST_F(Records, AChainWhollyOwnedHasNoCursor) {
    addHonorRows("mine", HC_SimGameMineCount, {2, 1});
    start();
    // A count of 2 meets both steps, 2 and 1, at once. The cursor is then null, and must stay null
    // after a reload instead of pointing back at a finished step.
    game.addGameMinePlayCount(2);
    EXPECT_FALSE(game.lastHonors[HC_SimGameMineCount]);
    EXPECT_FALSE(game.mapHonors.at("mine1")->step());
    saveAndRestart();
    EXPECT_FALSE(game.lastHonors[HC_SimGameMineCount]);
}
