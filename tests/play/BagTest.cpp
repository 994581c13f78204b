/*
 * Plays the bag by taps: listing, using, selling, exchanging ores and composing fragments, and
 * closing the bag over a mini game. Most tests put stacks in with give, open the bag, and then
 * watch the same stack objects change as buttons are pressed. Selling depends on income, so a test
 * calls earn first unless it checks that worthless goods are kept.
 */
#include "play/PlayTest.h"
#include "screens/bag/BagTrades.h"
#include "screens/bag/GameObject_page_one.h"

namespace {

class Bag : public PlayTest {
protected:
    Bag() { enterHome(); }

    void open() {
        openMenu();
        run("tap #menuBag ; wait 0.1");
    }
    // Prices are multiples of MoneySeconds. The businesses give an income and updateMoney brings
    // that figure up to date; without earn, items sell for 0.
    static void earn() {
        game().addHouse(tables().configHouse.trees[0].name, 10, false);
        game().updateMoney();
    }
    // Returns the game's own stack, not a copy, so a reference kept by a test shows its amount
    // after later trades.
    static RoleItem& give(const std::string& name, int64_t count) { return *game().addRoleItem(name, count, true); }
    static const ConfigOreExchange& rung(int index) { return tables().configOres.treesExchange.at(index); }

    std::vector<GameObject_page_one*> cells(const std::string& grid) {
        std::vector<GameObject_page_one*> found;
        for (Node* cell : driver->find(grid)->children()) found.push_back(componentOf<GameObject_page_one>(*cell));
        return found;
    }
    // Looks the cells up afresh on every call, since the grid may have been filled again after a
    // trade.
    void tapFirstCell(const std::string& grid) {
        driver->tap(driver->pointOf(cells(grid)[0]->node));
        wait(0.3);
    }
};

TEST_F(Bag, ListsKnownStacksByRankInRowsOfFive) {
    // A stack with no row in the item table. It must not take a cell, which the empty cell at
    // index 53 confirms below.
    give("没有这种东西", 3);
    int given = 0;
    for (const ConfigUsedToolItem& item : tables().configUsedTools.trees) {
        // The kind is tested first, so given counts tools only.
        if (item.kindStoreItem == emStoreKind::SK_Tools && given++ < 53) give(item.name, 12000);
    }
    open();
    const auto tools = cells("#contentItem");
    // 53 stacks are rounded up to full rows of five, which makes 55 cells with the last two empty.
    // The ore grid, with nothing in it, still has 50.
    ASSERT_EQ(tools.size(), 55u);
    EXPECT_FALSE(tools[53]->roleItem);
    for (int i = 1; i < 53; ++i) {
        EXPECT_GE(tools[i - 1]->roleItem->configUsedToolItem->sort, tools[i]->roleItem->configUsedToolItem->sort);
    }
    EXPECT_TRUE(sees("9999+"));
    tap("矿石");
    EXPECT_EQ(cells("#contentStone").size(), 50u);
    EXPECT_FALSE(driver->find("#contentItem"));
    tap("返回");
    EXPECT_TRUE(sees("店铺"));
}

// The fragments of one set share their torn shape, and each shows its own side of the piece that they make.
TEST_F(Bag, EachFragmentShowsItsSideOfItsPiece) {
    const ConfigFragmentItem& recipe = tables().configFragment.trees.at(0);
    for (const std::string& fragment : recipe.nameFrom) give(fragment, 1);
    give(tables().configUsedTools.find(emStoreItem::Item_buff)->name, 1);
    open();
    std::map<std::string, const Image*> pieces;
    for (GameObject_page_one* cell : cells("#contentItem")) {
        // Cells that only fill up the grid have no item and are left out.
        if (cell->roleItem) pieces[cell->roleItem->name] = cell->node.find<Image>("piece");
    }
    const Image& first = *pieces.at(recipe.nameFrom.front());
    const Image& last = *pieces.at(recipe.nameFrom.back());
    ASSERT_TRUE(first.isShown() && last.isShown());
    EXPECT_EQ(first.sprite, last.sprite);
    // Each fragment uncovers an equal share of the shared shape: with 4 fragments, a quarter.
    EXPECT_EQ(first.fillAmount, 1.f / static_cast<float>(recipe.nameFrom.size()));
    EXPECT_EQ(first.fillDirection, Image::Fill::Right) << "the first fragment shows the piece's left side";
    EXPECT_EQ(last.fillDirection, Image::Fill::Left);
    EXPECT_FALSE(pieces.at(tables().configUsedTools.find(emStoreItem::Item_buff)->name)->isShown());
}

TEST_F(Bag, UsesTheChosenNumberAndKeepsTheEmptiedCell) {
    const ConfigUsedToolItem& item = *tables().configUsedTools.find(emStoreItem::Item_buff);
    const RoleItem& stack = give(item.name, 2);
    open();
    tapFirstCell("#contentItem");
    // The slider starts at 1 and would reach 3 after two taps, but stops at the 2 that are held.
    run("tap #sliderUse/more ; tap #sliderUse/more ; until 使用数量:2 ; tap #buttonUse");
    EXPECT_EQ(stack.amount, 0);
    EXPECT_TRUE(game().findGameBuffer(item.value));
    // The used-up stack stays in its cell with amount 0, so the grid does not shift under the
    // player; tapping it opens no panel.
    EXPECT_EQ(cells("#contentItem")[0]->roleItem, &stack);
    tapFirstCell("#contentItem");
    EXPECT_FALSE(driver->find("#panelUse"));
}

TEST_F(Bag, SellsAtTheBuffedPriceWhileTheBuffRuns) {
    earn();
    const RoleItem& ore = give(rung(0).name, 10);
    const auto* row = firstRowWith(tables().configBuffer.trees, &ConfigGameBufferItem::_class,
                                   emGameBufferItem::Game_Package_NowSellPercent);
    const int64_t factor = BagTrades::sellFactor(*game().addGameBuffer(row->name, 5));
    open();
    tap("矿石");
    tapFirstCell("#contentStone");
    run("tap #sliderSell/more ; tap #sliderSell/more");
    // The slider starts at 1, so two taps make 3 units, and 10 becomes 7.
    const HugeInt price = game().MoneySeconds * ore.configUsedToolItem->sell * 3;
    EXPECT_TRUE(sees(fmt::format("{}↑X{}", amountText(price), factor)));
    const HugeInt before = game().MyMoney();
    tap("#buttonSell");
    EXPECT_EQ(ore.amount, 7);
    // Income keeps flowing while the test runs, so the money is checked from below; the total of
    // bag sales on the next line is exact.
    EXPECT_GE(game().MyMoney(), before + price * factor);
    EXPECT_EQ(game().roleSimgameSave.bigGameMineMoney, price * factor);

    tapFirstCell("#contentStone");
    // The buff was added for 5 seconds and runs out while the panel is open. The marked price must
    // go without the panel being reopened.
    wait(6);
    EXPECT_TRUE(sees("出售数量:1"));
    EXPECT_FALSE(sees("↑X"));
}

// Before any income an item fetches nothing: one unit is refused like the whole stack, and both are kept.
TEST_F(Bag, KeepsWhatWouldSellForNothing) {
    const RoleItem& ore = give(rung(0).name, 10);
    const RoleItem& fragment = give(tables().configFragment.trees[0].nameFrom[0], 4);
    open();
    tap("矿石");
    tapFirstCell("#contentStone");
    run("tap #buttonSell ; until 售价为0");
    EXPECT_EQ(ore.amount, 10);
    EXPECT_TRUE(driver->find("#panelSell"));
    run("tap #panelSell/close ; tap 道具");
    tapFirstCell("#contentItem");
    run("tap #buttonSellStack ; wait 1.2 ; until 售价为0");
    EXPECT_EQ(fragment.amount, 4);
}

TEST_F(Bag, SellAllLeavesTheStacksWithoutIncomeAndFragmentsAlways) {
    const RoleItem& ore = give(rung(0).name, 10);
    const RoleItem& fragment = give(tables().configFragment.trees[0].nameFrom[0], 1);
    open();
    run("tap 一键出售 ; wait 0.3 ; tap 确定 ; until 没有物品可以出售 ; wait 0.3 ; tap 确定");
    EXPECT_EQ(ore.amount, 10);
    // With an income the ore now has a price and is sold. The fragment is still kept, so its
    // exemption does not come from a price of 0.
    earn();
    run("tap 一键出售 ; wait 0.3 ; tap 确定");
    EXPECT_EQ(ore.amount, 0);
    EXPECT_EQ(fragment.amount, 1);
    EXPECT_GE(game().MyMoney(), game().MoneySeconds * ore.configUsedToolItem->sell * 10);
}

TEST_F(Bag, ExchangesOresUpTheLadderAsFarAsTheyFit) {
    // Enough for two steps of the ladder and one over. With 10 needed at each step, 101 ores
    // become 10 of the next kind with 1 left, and those 10 become 1 of the third.
    const RoleItem& low = give(rung(0).name, rung(0).amount * rung(1).amount + 1);
    open();
    run("tap #exchangeOres ; until 矿石合成成功 ; wait 0.3 ; tap 确定");
    EXPECT_EQ(low.amount, 1);
    EXPECT_EQ(game().finRoleItem(rung(1).name_target)->amount, 1);

    // Every target stack is now full, so nothing can be added and the ores must be kept: 1 left
    // over plus 99 makes 100.
    for (const ConfigOreExchange& step : tables().configOres.treesExchange) give(step.name_target, INT64_MAX);
    give(rung(0).name, 99);
    run("tap #exchangeOres ; until 没有足够的物品合成");
    EXPECT_EQ(low.amount, 100);
}

TEST_F(Bag, HasNothingToExchangeInTheChallengeWithoutItems) {
    ASSERT_TRUE(game().NewChallengeSave(enChallengeMode::CM_ChallengeMode_V12));
    open();
    tap("#exchangeOres");
    EXPECT_TRUE(sees("没有足够的物品合成"));
}

TEST_F(Bag, ComposesOnlyCompleteSets) {
    const ConfigFragmentItem& recipe = tables().configFragment.trees[0];
    const auto kinds = static_cast<int64_t>(recipe.nameFrom.size());
    // Ten fragments of one kind are still no set; both the single and the bulk button must refuse
    // them.
    give(recipe.nameFrom[0], 10);
    open();
    tapFirstCell("#contentItem");
    run("tap #buttonSmelt ; tap #panelSmelt/close ; tap #composeAll ; until 没有足够的藏品碎片 ; wait 0.3 ; tap 确定");
    EXPECT_EQ(game().amountGameCollection(recipe.nameTarget), 0);

    for (int i = 1; i < kinds; ++i) give(recipe.nameFrom[i], 10);
    tapFirstCell("#contentItem");
    run("tap #buttonSmelt ; until 恭喜获得藏品");
    EXPECT_EQ(game().amountGameCollection(recipe.nameTarget), 1);
    tap("#composeAll");
    EXPECT_TRUE(sees(fmt::format("合成成功,新增藏品{},{}", kinds, recipe.nameTarget)));
    EXPECT_EQ(game().amountGameCollection(recipe.nameTarget), 1 + kinds);
    // The single composition takes one of each, and the bulk one makes as many pieces as there are
    // kinds. With 4 kinds, 10 becomes 9 and then 5, for 5 pieces in all.
    for (const std::string& name : recipe.nameFrom) EXPECT_EQ(game().finRoleItem(name)->amount, 9 - kinds);
}

TEST_F(Bag, KeepsTheFragmentsOfAPieceThatCannotBeAdded) {
    ConfigFragmentItem& recipe = tables().configFragment.trees[0];
    // Points the recipe at a piece the game does not have, so adding it fails. Neither button may
    // take the fragments in that case, nor raise the count of composed pieces.
    recipe.nameTarget = "失传的藏品";
    for (const std::string& name : recipe.nameFrom) give(name, 1);
    open();
    tapFirstCell("#contentItem");
    run("tap #buttonSmelt ; tap #panelSmelt/close ; tap #composeAll ; until 没有足够的藏品碎片");
    for (const std::string& name : recipe.nameFrom) EXPECT_EQ(game().finRoleItem(name)->amount, 1) << name;
    EXPECT_EQ(game().roleSimgameSave.GameMineCollection, 0);
}

TEST_F(Bag, ClosedOverAMiniGameItLeavesThatGameOnTopAndWorking) {
    openMiniGame(emHouseObject::Game_Cooking);
    run("tap #bag ; wait 0.3 ; tap #GameObject_Package/back ; wait 0.3");
    EXPECT_FALSE(driver->find("#GameObject_Package"));
    EXPECT_TRUE(sees("开始烹饪"));
    // Going back must not bring up the home screen: none of its five panels or tab buttons may
    // show over the mini game.
    for (int tab = 0; tab < 5; ++tab) EXPECT_FALSE(driver->find(fmt::format("#tabPanel{}", tab))) << tab;
    for (const Node* button : driver->buttons()) EXPECT_FALSE(button->name.starts_with("tabButton")) << button->name;
    run("tap 菜谱 ; wait 0.3");
    EXPECT_TRUE(driver->find("#gameobjectBook"));

    // The home button, unlike back, leaves the mini game as well and ends on a home tab.
    run("tap #gameobjectBook/close ; tap #bag ; wait 0.3 ; tap #GameObject_Package/home ; wait 0.3");
    EXPECT_FALSE(sees("开始烹饪"));
    EXPECT_TRUE(driver->find("#tabPanel2"));
    EXPECT_TRUE(sees("店铺总数:1"));
}

}  // namespace
