/*
 * Plays the ascension screen by taps, from the layout of its tree to planning, promotion and
 * challenges. Choices made on the screen are only a plan: they lower the points the screen shows,
 * while the game's records change on confirmation. The screen works with the points the game had
 * when it was opened, so money has to be earned before open. Tests that go on after an ascension
 * or a restart call enterHome again.
 */
#include "play/PlayTest.h"
#include "screens/ascension/PanelEvolution.h"
#include "shell/HomeCanvasMgr.h"
#include "state/Ascension.h"

namespace {

class AscensionPlay : public PlayTest {
protected:
    void SetUp() override { enterHome(); }

    static const ConfigEvolutionItem& row(const std::string& name) { return *tables().configEvolutionTree.find(name); }
    static RoleEvolution& record(const std::string& name) { return *game().findEvolution(name); }
    // Points grow with the cube root of money, so the wanted number is cubed: 3 points take 27
    // times int_value. The money is added to what is there, so the result is exact only when
    // earlier earnings are negligible.
    static void earnPoints(const HugeInt& points) {
        game().addMoney(points * points * points * tables().configTransfer.int_value);
    }
    static void ownWholeTree() {
        for (const auto& [name, node] : game().mapRoleEvolution) node->Own = true;
    }

    PanelEvolution& screen() { return shown<PanelEvolution>("PanelEvolution"); }
    bool isOpen() { return driver->find("#PanelEvolution") != nullptr; }
    // The cast is to a reference, so a node that is not a Button throws instead of reading as
    // unusable.
    bool usable(const std::string& path) { return dynamic_cast<Button&>(*driver->find(path)).isInteractable(); }
    void press(const std::string& target) {
        tap(target);
        wait(0.3);
    }
    void open() {
        openMenu();
        press("#menuAscension");
        press("前往飞升");
    }
    void select(const std::string& name) {
        press("#" + name + "/button");
        press("#buttonBuy");
    }
    // The list may hold the challenge outside the visible part, so it is scrolled into view before
    // the press.
    void enterChallenge(const std::string& name) {
        open();
        press("#challenges");
        driver->reveal("#" + name + "/button");
        press("#" + name + "/button");
        press("确定");
    }
    // Serves both ways out: giving up asks for confirmation, completing does not. Either way the
    // resumed free-play game greets with its offline earnings, which must be closed before the
    // next step.
    void leaveChallenge(const std::string& way) {
        wait(2);
        press("#btnChallenge");
        press(way);
        if (sees("确定要放弃挑战")) press("确定");
        press("#offlineOK");
    }

    // The child can be chosen only after the root. The sibling serves as the node that can no
    // longer be paid for.
    const std::string root = "梦的起点", child = "祖传摊位", sibling = "夜班伙计";
};

TEST_F(AscensionPlay, EveryNodeHasAPlaceOfItsOwnClearOfOtherConnectors) {
    open();
    const Rect map = screen().node.find<ScrollArea>("tree")->content()->canvasBounds();
    for (const ConfigEvolutionItem& node : tables().configEvolutionTree.trees) {
        SCOPED_TRACE(node.name);
        const EvolutionItem* item = screen().find_Item(node.name);
        ASSERT_TRUE(item);
        // Growing the bounds by 15 asks for that much room to the neighbours and to the edge of
        // the map.
        const Rect place = item->node.canvasBounds().grown(15);
        EXPECT_TRUE(map.contains(place.min) && map.contains(place.max));
        EXPECT_EQ(item->mapParentEvolutionItem.size(), node.name_parents.size());
        for (const EvolutionItem* other : screen().treesEvolutionItem) {
            if (other == item) continue;
            EXPECT_FALSE(place.overlaps(other->node.canvasBounds())) << other->key;
            for (const auto& [name, link] : item->mapParentEvolutionItem) {
                // Only the midpoint of a connector is tested, the place where a straight line
                // between two nodes is most likely to cross a third.
                const Vec2 middle = lerp(item->node.canvasPosition(), link.evolutionItem->node.canvasPosition(), 0.5f);
                EXPECT_FALSE(other->node.canvasBounds().contains(middle)) << other->key;
            }
        }
    }
}

TEST_F(AscensionPlay, TheTreePansUnderASlowerSkyAndZoomsWithinItsRange) {
    open();
    const Node& tree = *screen().node.find<ScrollArea>("tree")->content();
    const Node& sky = *screen().node.find("gameObjectFar");
    const float treeBefore = tree.position.y, skyBefore = sky.position.y;
    run("drag 540 500 540 1100 0.5 ; wait 2");
    EXPECT_LT(sky.position.y, skyBefore);
    // Both changes are negative, so the smaller value is the longer way: -600 for the tree against
    // -300 for the sky would pass.
    EXPECT_LT(tree.position.y - treeBefore, sky.position.y - skyBefore);

    // Two fingers move symmetrically about x = 540, from one half-distance to another, which
    // scales by to / from. The short waits give the press and the move frames of their own; the
    // last lets the zoom settle.
    const auto pinch = [&](float from, float to) {
        driver->press({540 - from, 900}, 0);
        driver->press({540 + from, 900}, 1);
        wait(0.05);
        driver->move({540 - to, 900}, 0);
        driver->move({540 + to, 900}, 1);
        wait(0.05);
        driver->release({540 - to, 900}, 0);
        driver->release({540 + to, 900}, 1);
        wait(1);
    };
    const float opening = tree.scale.x;
    pinch(200, 250);
    EXPECT_FLOAT_EQ(tree.scale.x, opening * 1.25f);
    EXPECT_EQ(sky.scale, tree.scale);
    // Would be five times the scale, but stops at 1. The next pinch asks for a tenth and stops at
    // 0.5.
    pinch(100, 500);
    EXPECT_FLOAT_EQ(tree.scale.x, 1);
    pinch(500, 50);
    EXPECT_FLOAT_EQ(tree.scale.x, 0.5f);
    const float zoomedOut = tree.position.y;
    run("drag 540 500 540 800 0.5 ; wait 1");
    EXPECT_LT(tree.position.y, zoomedOut);
}

TEST_F(AscensionPlay, ABranchIsPlannedAndBecomesOwnedByAscending) {
    // Exactly the price of both nodes, so choosing them leaves 0 and the sibling cannot be bought.
    const HugeInt worth = row(root).bigPoint + row(child).bigPoint;
    earnPoints(worth);
    open();
    EXPECT_FALSE(usable("#" + child + "/button"));
    select(root);
    EXPECT_TRUE(heard("BuyAscension"));
    select(child);
    EXPECT_EQ(screen().bigGamePoint(), 0);
    press("#" + sibling + "/button");
    EXPECT_FALSE(usable("#buttonBuy"));
    press("#gameObjectBuy/close");

    earnPoints(worth * 10);  // too late for this visit
    press("#buttonGod");
    press("确认飞升");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(heard("Awake"));
    EXPECT_EQ(game().amountHouse(row(child).key), row(child).llValue);

    enterHome();
    // Equals worth and not the larger sum, since the money earned during the visit did not count.
    EXPECT_EQ(game().bigGamePoint, worth);
    EXPECT_TRUE(record(root).Own && record(child).Own);
    EXPECT_FALSE(record(sibling).Own);
    open();
    EXPECT_FALSE(usable("#buttonGod"));
    EXPECT_TRUE(sees("本轮至少1点才能飞升"));
    press("#" + root + "/button");
    EXPECT_TRUE(sees(row(root).info));
    EXPECT_FALSE(driver->find("#buttonBuy"));
}

TEST_F(AscensionPlay, ClearingAndGivingUpBuyNothing) {
    earnPoints(1000);
    open();
    EXPECT_FALSE(usable("#buttonClear"));
    select(root);
    select(child);
    press("#buttonClear");
    // Clearing returns the price of every planned node and locks the child again, as its parent is
    // no longer chosen.
    EXPECT_EQ(screen().bigGamePoint(), 1000);
    EXPECT_FALSE(usable("#" + child + "/button"));

    select(root);
    press("#promotion");
    EXPECT_TRUE(sees("解锁全部科技树才能使用晋升功能!"));
    press("确定");
    press("#giveUp");
    press("取消");
    EXPECT_TRUE(isOpen());
    press("#giveUp");
    press("确定");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(record(root).isOpen());
    EXPECT_EQ(game().bigGodCount, 0);
    EXPECT_TRUE(HomeCanvasMgr::Instance->tabsAreShown());
}

TEST_F(AscensionPlay, PromotionLevelsCostWhatIsShownAndComeWithTheFullAscension) {
    const ConfigEvolutionTree& tree = tables().configEvolutionTree;
    // The price of one collection level and ten total levels, from 0 to 9. Promotion points are
    // again a cube root, so the sum is cubed: 2 points would take 8 times
    // kPointsPerPromotionPoint. earnPoints then cubes once more to get the money.
    HugeInt points = tree.NeedPointPromotionCollection(0);
    for (int level = 0; level < 10; ++level) points += tree.NeedPointPromotionTotal(level);
    const HugeInt worth = points * points * points * Ascension::kPointsPerPromotionPoint;
    ownWholeTree();
    earnPoints(worth);
    open();
    const HugeInt held = game().bigGamePoint;
    EXPECT_FALSE(usable("#buttonConfirm"));

    // This level is left unconfirmed. It lowers the points while planned, and opening the panel
    // again drops it, which is why the honor track ends at 0.
    press("#track1/one");
    press("#gameObjectPromotion/close");
    EXPECT_LT(screen().bigGamePoint(), worth);
    press("#promotion");
    EXPECT_TRUE(sees("可用晋升点:" + amountText(points)));
    EXPECT_EQ(screen().bigGamePoint(), worth);

    press("#track0/ten");
    press("#track2/one");
    EXPECT_TRUE(sees("可用晋升点:0"));
    EXPECT_TRUE(sees("下一级:总收益+" + amountText(tree.PecentPromotionTotal(11)) + "%"));
    EXPECT_FALSE(usable("#track1/one"));
    press("#buttonConfirm");
    EXPECT_EQ(game().bigPromotionTotal, 10);
    EXPECT_EQ(game().bigPromotionHonor, 0);
    EXPECT_EQ(game().bigPromotionCollection, 1);
    EXPECT_EQ(game().bigPromotionGamePoint, points);
    EXPECT_EQ(game().bigGamePoint, held + worth);
}

TEST_F(AscensionPlay, AChallengeIsLeftOrWonWithTheFreePlayGameIntact) {
    const auto mode = enChallengeMode::CM_ChallengeMode_V2;
    const ConfigChallengeItem challenge = *tables().configChallenge.find(mode);
    record(root).Own = true;
    game().addBee(7);
    earnPoints(3);
    // Money, bees and the owned root stand for the free-play game; each must be the same after a
    // challenge, whether given up or won.
    const HugeInt money = game().MyMoney();
    const auto expectFreePlay = [&] {
        EXPECT_EQ(game().modeChallenge, enChallengeMode::CM_Free);
        EXPECT_EQ(game().MyMoney(), money);
        EXPECT_EQ(game().myBee(), 7);
        EXPECT_TRUE(record(root).Own);
    };

    enterChallenge(challenge.name);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(game().modeChallenge, mode);
    EXPECT_LT(game().MyMoney(), money);
    EXPECT_FALSE(record(root).Own);
    leaveChallenge("放弃挑战");
    expectFreePlay();
    EXPECT_FALSE(game().isOwnHonor(challenge.honor));

    enterChallenge(challenge.name);
    // Entering the game again in the middle of a challenge must resume the challenge, not free
    // play.
    enterHome();
    EXPECT_EQ(game().modeChallenge, mode);
    earnPoints(10);
    run("until 挑战模式任务已完成！");
    press("确定");
    leaveChallenge("完成挑战");
    expectFreePlay();
    EXPECT_TRUE(game().isOwnHonor(challenge.honor));

    open();
    press("#challenges");
    EXPECT_FALSE(usable("#" + challenge.name + "/button"));
    EXPECT_TRUE(sees("已完成"));
}

}  // namespace
