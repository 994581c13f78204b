// Games that a simulated player has played for days, opened three hours later and carried on by taps.
#include "engine/Button.h"
#include "play/PlayTest.h"
#include "screens/ascension/PanelEvolution.h"
#include "screens/bag/GameObject_page_one.h"
#include "shell/HomeCanvasMgr.h"
#include "util/Random.h"

namespace {

// Each test opens its own game with openGameOf() first, because the helpers read whatever game is
// open at the time of the call.
class LaterSave : public PlayTest {
protected:
    // The pause lets what the tap opens or changes settle before the next lookup.
    void press(const std::string& target) {
        tap(target);
        wait(0.3);
    }
    // The target must be on screen, as the result of find() is dereferenced unchecked; a node that
    // is not a Button makes the cast throw and fails the test.
    bool usable(const std::string& target) { return dynamic_cast<Button&>(*driver->find(target)).isInteractable(); }
    void openAscension() {
        openMenu();
        press("#menuAscension");
        press("前往飞升");
    }
    PanelEvolution& screen() { return shown<PanelEvolution>("PanelEvolution"); }

    static int64_t level(const RoleHouseObject& house) { return house.houseDataGame.level; }
    static size_t ownedNodes() {
        return std::ranges::count_if(game().mapRoleEvolution, [](const auto& node) { return node.second->Own; });
    }
    // An item without a stack in the bag counts as 0.
    static int64_t held(const std::string& item) {
        const RoleItem* stack = game().finRoleItem(item);
        return stack ? stack->amount : 0;
    }
};

TEST_F(LaterSave, AWeekOnThePlantIsHarvestedTendedAndSpentOnALevelAndTheClocksRunToo) {
    openGameOf(7);
    const PlantGrowth& plant = *HomeCanvasMgr::Instance;
    openMenu();
    press("#menuPlant");
    const int64_t ready = plant.newBeeCount, beans = game().myBee();
    ASSERT_GT(ready, 0) << "three hours away ripen beans";
    press("#harvest");
    EXPECT_GE(game().myBee(), beans + ready);
    EXPECT_EQ(plant.newBeeCount, 0);

    const HugeInt money = game().MyMoney();
    // Taken after the harvest and before the care, which must both pay money and shorten this
    // time.
    const double due = plant.timeBeeCount;
    for (const char* care : {"#care0", "#care1", "#care2"}) press(care);
    EXPECT_GT(game().MyMoney(), money);
    EXPECT_LT(plant.timeBeeCount, due);
    EXPECT_EQ(game().roleGoldBeeSave.countProtect, 1);
    press("#HomePlantPanel/leave");

    const RoleHouseObject& house = *game().treeRoleHouseObject[0];
    // The next level costs as many beans as its own number: going from level 4 to 5 takes 5. The
    // bean count is read after the harvest, so that only this purchase separates it from the later
    // check.
    const int64_t before = level(house), spent = before + 1, left = game().myBee();
    run("tap 店铺 ; tap #" + house.name + "/btnBee ; wait 0.3 ; tap 提升等级 ; wait 0.1");
    EXPECT_EQ(level(house), before + 1);
    EXPECT_EQ(game().myBee(), left - spent);
    EXPECT_TRUE(heard("BeaUp"));

    run("tap #gameObjectUpgradeLevel/close ; tap 主页 ; tap 翻倍收益 ; wait 0.3 ; tap #clock0/button");
    watchAd();
    wait(0.1);
    // Stops the test here if the advert gave no buff, since the next line dereferences it.
    ASSERT_TRUE(game().roleItemBufferAD);
    EXPECT_EQ(game().roleItemBufferAD->value1, 2);
    EXPECT_EQ(game().roleADSave.valueAD, 2);
}

TEST_F(LaterSave, AWeekOfPointsBuysTheCheapestOpenNodeAndAscends) {
    // The simulated player spends every point when it ascends; half a day past the week, the points earned since its
    // last ascension reach a node.
    openGameOf(7.5);
    openAscension();
    RoleEvolution* cheapest = nullptr;
    // Finds the lowest price among the nodes that are not owned, are unlocked and can be paid for.
    // The comparison is strict, so with prices 8, 5 and 5 the first 5 in map order stays.
    // canAfford() belongs to the ascension screen, which must therefore be open already.
    for (const auto& [name, node] : game().mapRoleEvolution) {
        if (!node->Own && node->isUnLock() && screen().canAfford(*node) &&
            (!cheapest || node->configEvolutionItem->bigPoint < cheapest->configEvolutionItem->bigPoint)) {
            cheapest = node;
        }
    }
    ASSERT_TRUE(cheapest) << "a week leaves points for a node";
    const std::string name = cheapest->configEvolutionItem->name;
    // Copied now because the ascension closes the screen that holds valueGamePoint. The node's
    // price does not enter the later sum: 12 points held and 5 to come must give 17. The local
    // held hides the helper of that name.
    const HugeInt held = game().bigGamePoint, worth = screen().valueGamePoint, ascensions = game().bigGodCount;
    driver->reveal("#" + name + "/button");
    press("#" + name + "/button");
    press("#buttonBuy");
    // Buying only marks the node; it becomes owned with the ascension below.
    EXPECT_TRUE(cheapest->isSelected);
    EXPECT_FALSE(cheapest->Own);
    press("#buttonGod");
    press("确认飞升");
    EXPECT_FALSE(driver->find("#PanelEvolution"));
    EXPECT_TRUE(cheapest->Own);
    EXPECT_EQ(game().bigGamePoint, held + worth);
    EXPECT_EQ(game().bigGodCount, ascensions + 1);
    EXPECT_TRUE(driver->find("#tabPanel2"));
}

TEST_F(LaterSave, AChallengeIsGivenUpAndWonWhileTheWeekOldGameWaits) {
    openGameOf(7);
    const ConfigChallengeItem& challenge = *tables().configChallenge.find(enChallengeMode::CM_ChallengeMode_V2);
    const int64_t houses = game().totalHouseCount, beans = game().myBee();
    const size_t nodes = ownedNodes();
    const HugeInt money = game().MyMoney();
    // Houses, beans and nodes must come back exactly as noted before the challenge, while money
    // may have grown in the meantime.
    const auto expectTheWeekBack = [&] {
        EXPECT_EQ(game().modeChallenge, enChallengeMode::CM_Free);
        EXPECT_EQ(game().totalHouseCount, houses);
        EXPECT_EQ(game().myBee(), beans);
        EXPECT_EQ(ownedNodes(), nodes);
        EXPECT_GE(game().MyMoney(), money);
    };
    // A challenge starts with no houses, which shows that the week-old game has been set aside and
    // is not being played on.
    const auto enter = [&] {
        openAscension();
        press("#challenges");
        driver->reveal("#" + challenge.name + "/button");
        press("#" + challenge.name + "/button");
        press("确定");
        EXPECT_EQ(game().modeChallenge, challenge.mode);
        EXPECT_EQ(game().totalHouseCount, 0);
    };
    // Both dialogs are optional, so each is answered only if it shows. The confirmation comes
    // first, as the offline earnings can appear only once the old game is back.
    const auto leave = [&](const std::string& way) {
        press("#btnChallenge");
        press(way);
        if (sees("确定要放弃挑战")) press("确定");
        if (sees("累计离线时长")) press("#offlineOK");
    };

    enter();
    leave("放弃挑战");
    expectTheWeekBack();
    EXPECT_FALSE(game().isOwnHonor(challenge.honor));

    // Entering again also checks that giving up does not bar a second try.
    enter();
    // The goal is a cycle worth ten points, so the challenge's own stall earns the money for it.
    game().addMoney(HugeInt(1000) * tables().configTransfer.int_value);
    run("until 挑战模式任务已完成！");
    press("确定");
    leave("完成挑战");
    expectTheWeekBack();
    EXPECT_TRUE(game().isOwnHonor(challenge.honor));
}

TEST_F(LaterSave, ASeasonWithTheWholeTreePromotesAndAscends) {
    openGameOf(90);
    openAscension();
    ASSERT_TRUE(driver->find("#gameObjectPromotion")) << "the whole tree is owned after a season";
    // Copies from before the promotion, to compare with the values after it.
    const HugeInt honorLevel = game().bigPromotionHonor, ascensions = game().bigGodCount;
    // Confirming stays barred until a track has been given a level.
    EXPECT_FALSE(usable("#buttonConfirm"));
    press("#track1/one");
    EXPECT_TRUE(sees(fmt::format("名垂青史 lv.{}", (honorLevel + 1).ToString())));
    press("#buttonConfirm");
    EXPECT_FALSE(driver->find("#PanelEvolution"));
    EXPECT_EQ(game().bigPromotionHonor, honorLevel + 1);
    EXPECT_EQ(game().bigGodCount, ascensions + 1);
}

TEST_F(LaterSave, FindsOfAWeekAreUsedSoldComposedAndStarredUp) {
    openGameOf(7);
    // What the mini-games would have brought home: an ore and two sets of fragments.
    const ConfigFragmentItem& recipe = tables().configFragment.trees[0];
    // Two of each fragment make two pieces, which the upgrade at the end of this test needs.
    for (const std::string& fragment : recipe.nameFrom) game().addRoleItem(fragment, 2, true);
    const std::string ore = tables().configOres.treesExchange.at(0).name;
    game().addRoleItem(ore, 4, true);

    openMenu();
    press("#menuBag");
    run("tap #composeAll ; wait 0.3 ; tap 确定 ; tap #composeAll ; wait 0.3 ; tap 确定");
    EXPECT_EQ(game().amountGameCollection(recipe.nameTarget), 2);
    for (const std::string& fragment : recipe.nameFrom) EXPECT_EQ(held(fragment), 0);

    press("矿石");
    const HugeInt money = game().MyMoney();
    // The first cell need not hold the ore added above, so the stack is taken from the cell
    // itself. stone refers to the live stack, and stones keeps its amount from before the sale.
    auto& first = *componentOf<GameObject_page_one>(*driver->find("#contentStone")->children()[0]);
    const RoleItem& stone = *first.roleItem;
    const int64_t stones = stone.amount;
    driver->tap(driver->pointOf(first.node));
    run("wait 0.3 ; tap #buttonSell ; wait 0.3");
    EXPECT_EQ(stone.amount, stones - 1);
    EXPECT_GT(game().MyMoney(), money);

    press("道具");
    GameObject_page_one* usable = nullptr;
    for (Node* cell : driver->find("#contentItem")->children()) {
        auto* shown = componentOf<GameObject_page_one>(*cell);
        const RoleItem* stack = shown->roleItem;
        // Cells without a stack are passed over. There is no break, so the last usable item is the
        // one taken.
        if (stack && stack->configUsedToolItem->playStoreItem == emStoreItemPlay::Item_play_play) usable = shown;
    }
    ASSERT_TRUE(usable) << "the milestones of a week fill the bag with things to use";
    const RoleItem& tool = *usable->roleItem;
    const int64_t tools = tool.amount;
    driver->tap(driver->pointOf(usable->node));
    run("wait 0.3 ; tap #buttonUse ; wait 0.3");
    EXPECT_EQ(tool.amount, tools - 1);
    press("#GameObject_Package/back");

    const RoleGameCollection& piece = *game().checkGameCollection(recipe.nameTarget);
    run("tap 成就 ; tap #showCollections ; wait 0.3");
    tap(piece.roleGameCollectionGroup->name);
    wait(0.3);
    // The first slot of the group must be the composed piece, because the checks below read that
    // piece.
    driver->tap(driver->pointOf(*driver->find("#contentCollection")->find("slot0")));
    wait(0.3);
    // A named object, so that the scripted draw is still in force when the button is pressed; a
    // temporary would be gone by then.
    const Random::Script dice{0};
    press("#buttonCollectionUpgrade");
    // Starting from the two composed pieces, one upgrade must end at level 1 with none left over.
    EXPECT_EQ(piece.level, 1);
    EXPECT_EQ(piece.count, 0);
}

}  // namespace
