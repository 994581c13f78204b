/*
 * Checks what a player can hold and use: item stacks, skins, buffs, collection pieces, ore trades
 * and street stall goods. Each test sets up table rows, starts a game and then follows one object
 * through gains, uses and refusals, reading both the game state and the notices or messages
 * recorded in told. A refusal must leave the stacks as they were.
 */
#include "state/GameFixture.h"
#include "state/OreTrade.h"

using enum emStoreItem;
using enum emGameBufferItem;
using Items = GameFixture;

TEST_F(Items, StacksStayWithinTheirCaps) {
    addItemRow("capped", Item_kitchen).amountMax = 10;
    addItemRow("plain", Item_material).sort = 9;
    start();
    RoleItem& capped = *game.addRoleItem("capped", 8, false);
    EXPECT_TRUE(capped.checkMax(2));
    EXPECT_FALSE(capped.checkMax(3));
    // Gains are cut to the free room instead of being refused: 8 + 5 ends at 10. Below, 6 - 15
    // ends at 0 in the same way.
    EXPECT_EQ(game.addRoleItem("capped", 5, false)->amount, 10);
    EXPECT_EQ(game.finRoleItem(Item_kitchen), &capped);
    EXPECT_FALSE(game.spendRoleItem("capped", 11));
    EXPECT_FALSE(game.spendRoleItem("capped", -1));
    EXPECT_FALSE(game.spendRoleItem("unknown", 1));
    EXPECT_TRUE(game.spendRoleItem("capped", 4));
    EXPECT_EQ(capped.amount, 6);
    EXPECT_EQ(game.countUseItem, 0);
    EXPECT_EQ(game.addRoleItem("capped", -15, false)->amount, 0);
    // The emptied stack still exists as an object, but a search by kind passes over it.
    EXPECT_FALSE(game.finRoleItem(Item_kitchen));
    EXPECT_EQ(game.addRoleItem("plain", INT64_MAX, false)->amount, 999);
    EXPECT_EQ(game.finRoleItem("plain")->CompareTo(capped), -1);
    game.modeChallenge = CM_ChallengeMode_V12;
    EXPECT_FALSE(game.addRoleItem("capped", 1, false));
}

TEST_F(Items, ASkinIsSelectedWhenGainedButNotWhenRestored) {
    addItemRow("skin", Item_skin_map, "1");
    start();
    game.addRoleItem("skin", 1, false);
    EXPECT_EQ(game.skinMap, 1);
    EXPECT_THAT(told.notices, ElementsAre(HasSubstr("[事业有成]")));
    // Moving away from the gained skin makes a second selection during loading visible, as it
    // would bring back 1.
    game.skinMap = 0;
    saveAndRestart();
    EXPECT_EQ(game.skinMap, 0);
    EXPECT_THAT(told.notices, IsEmpty());
}

TEST_F(Items, TheSkinNoticeNamesTheSkinsThatHaveNames) {
    const std::string notice = "恭喜您解锁新皮肤，您可以在设置界面切换已经拥有的皮肤!";
    const std::pair<const char*, std::string> cases[] = {{"0", "<color=#b22f31>[四海为家]</color><br>" + notice},
                                                         {"2", "<color=#b22f31>[富甲一方]</color><br>" + notice},
                                                         {"3", notice}};
    for (const auto& [skin, text] : cases) {
        table.configUsedTools.trees.clear();
        addItemRow("skin", Item_skin_map, skin);
        start();
        game.addRoleItem("skin", 1, false);
        EXPECT_THAT(told.notices, ElementsAre(text)) << skin;
    }
}

TEST_F(Items, BuffsAreExtendedUpToTheirLimit) {
    addBuffRow("free", Auto_Click);
    addBuffRow("limited", Auto_Click).limit = 60;
    start();
    int heard = 0;
    const Subscription listening = game.addBuffChangeEvent([&](const BuffPtr&) { ++heard; });
    EXPECT_EQ(game.addGameBuffer("free", 0)->time, 300);
    EXPECT_EQ(game.addGameBuffer("free", 60)->timeMax, 360);
    // Time below zero must not eat into the next gain: adding 10 to -4 gives 10, not 6.
    game.findGameBuffer("free")->time = -4;
    EXPECT_EQ(game.addGameBuffer("free", 10)->time, 10);
    EXPECT_EQ(game.addGameBuffer("limited", 90)->time, 60);
    EXPECT_FALSE(game.addGameBuffer("unknown", 1));
    // The four successful gains are heard, including the one cut to its limit; the unknown name
    // raises no event.
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(game.findGameBufferForClass(Auto_Click)->name, "free");
}

TEST_F(Items, UsingMoreThanIsHeldUsesTheStack) {
    addBuffRow("days", Game_GameDays_NowPercent, "10");
    addItemRow("cake", Item_buff, "days").times = "20";
    start();
    game.timesGameTotal = 200000;
    game.addRoleItem("cake", 3, false);
    // Only 3 of the 5 requested are held, so 3 are used, and the buff runs for 3 * 20 = 60.
    ASSERT_TRUE(game.UseRoleItem("cake", 5, true));
    EXPECT_EQ(game.countUseItem, 3);
    EXPECT_EQ(game.findGameBuffer("days")->time, 60);
    EXPECT_EQ(game.HouseMoneyPercentBuffer, 30);
    EXPECT_THAT(told.messages, ElementsAre("使用道具[cake]激活buff[days]!"));
    EXPECT_FALSE(game.UseRoleItem("cake", 1, true));
}

TEST_F(Items, RefusedItemsAreNotUsedUp) {
    addBuffRow("beans", Game_Bee_NowPercent, "5").noRepeat = true;
    addItemRow("soup", Item_buff, "beans");
    addItemRow("dud", Item_buff, "missing");
    start();
    const RoleItem& soup = *game.addRoleItem("soup", 2, false);
    const RoleItem& dud = *game.addRoleItem("dud", 1, false);
    EXPECT_FALSE(game.UseRoleItem("dud", 1, true));
    EXPECT_FALSE(game.UseRoleItem("soup", 1, true));
    EXPECT_THAT(told.notices, ElementsAre("当前金豆数量为0,使用道具失败！"));
    game.addBee(40000);
    ASSERT_TRUE(game.UseRoleItem("soup", 1, false));
    EXPECT_EQ(game.findGameBuffer("beans")->value1, 100000);
    // The first soup is still active and its buff has noRepeat, so this second use is refused and
    // one of the two soups remains. The beans are not the obstacle any more.
    EXPECT_FALSE(game.UseRoleItem("soup", 1, true));
    EXPECT_THAT(told.messages, ElementsAre("已存在的buff在持续时间内，不能重复食用"));
    EXPECT_EQ(soup.amount, 1);
    EXPECT_EQ(dud.amount, 1);
}

TEST_F(Items, PiecesOfHiddenSetsCannotBeGained) {
    addSetRow().hide = true;
    start();
    EXPECT_FALSE(game.addGameCollection("p1", 1));
    EXPECT_THAT(game.listRoleGameCollectionGroup, IsEmpty());
}

TEST_F(Items, OreRatesMultiplyAlongTheLadder) {
    table.configOres.treesExchange = {{"A", "B", 10}, {"B", "C", 5}, {"X", "Y", 2}, {"Y", "X", 2}};
    start();
    EXPECT_EQ(game.ExchangeOre("A", "B"), 10);
    EXPECT_EQ(game.ExchangeOre("A", "C"), 50);
    EXPECT_EQ(game.ExchangeOre("C", "A"), 0);
    // X and Y lead back to each other, so the search for a path has to end on a loop and report 0.
    EXPECT_EQ(game.ExchangeOre("X", "A"), 0);
}

TEST_F(Items, OreIsTakenOnlyForWhatIsMade) {
    table.configOres.treesExchange = {{"A", "B", 10}};
    addItemRow("A", emStoreItem::Item_material);
    addItemRow("B", emStoreItem::Item_material).amountMax = 3;
    start();
    game.addRoleItem("A", 55, false);
    EXPECT_EQ(tradeOreUp("A", "B", 1), 1);
    EXPECT_EQ(tradeOreUp("B", "A"), 0);

    game.modeChallenge = CM_ChallengeMode_V12;
    EXPECT_EQ(tradeOreUp("A", "B"), 0);
    EXPECT_EQ(tradeOreUp("X", "Y"), 0);

    game.modeChallenge = CM_Free;
    // After the first trade 45 A are left, enough for 4 B, but the cap of 3 leaves room for only
    // 2. The trade therefore takes 20 A and leaves 25. Taking ore for all 4 would lose 20 A for
    // nothing.
    EXPECT_EQ(tradeOreUp("A", "B"), 2);
    EXPECT_EQ(tradeOreUp("A", "B"), 0);
    EXPECT_EQ(game.finRoleItem("A")->amount, 25);
    EXPECT_EQ(game.finRoleItem("B")->amount, 3);
}

TEST_F(Items, UpgradesShapeTheStreetStall) {
    table.configDataStreet.trees.emplace_back().name = "tea";
    table.configDataStreet.trees.back().key_house = "stall";
    addUpgradeRow("price", emStreetUpgradeItem::percent, "1250");
    addUpgradeRow("wait", emStreetUpgradeItem::time, "1.5").llValue1 = 2500;
    addUpgradeRow("tea line", emStreetUpgradeItem::Object, "tea");
    // An upgrade may name goods that are not in the table; it must add nothing to the list below.
    addUpgradeRow("lost line", emStreetUpgradeItem::Object, "unknown");
    start();
    ownAllUpgrades();
    game.calculateStreetItemData();
    // 12.5% on 100 is 112.5, and the price goes up to 113, whereas income and tap amounts are cut
    // down.
    EXPECT_EQ(game.priceStreetItem(100), 113);
    EXPECT_EQ(game._timeStreetCustomerWait, 1.5f);
    EXPECT_EQ(game._speedStreetCustomerNew, 0.25f);
    std::vector<const ConfigItemDataStreet*> goods;
    game.ownMapStreetImteData(goods, "shop");
    // The list is asked for two businesses in turn, and tea appears only through its key_house,
    // the stall.
    game.ownMapStreetImteData(goods, "stall");
    EXPECT_THAT(goods, ElementsAre(table.findItemDataStreet("tea")));
    EXPECT_FALSE(game.findItemStreet("tea", false));
}
