/*
 * Checks what the mini-games have in common: the way in from the computer tab, the help page, the
 * way back, and toasts that leave the numbers on the screen readable. The tests go through tables
 * of games, so a new game is covered by adding a row. Each game is opened by openMiniGame(), which
 * first provides the business that unlocks it, and is left again before the next one, because the
 * icons are tapped on the home screen.
 */
#include "config/ConfigObject.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "play/PlayTest.h"
#include "shell/HomeCanvasMgr.h"

namespace {

class MiniGameFrameTest : public PlayTest {
protected:
    MiniGameFrameTest() { enterHome(); }
};

TEST_F(MiniGameFrameTest, EachGameOpensFromTheComputerTabExplainsItselfAndLeadsBack) {
    // The help text is the key of the page in the description table, not its title, which is
    // looked up there.
    struct Game {
        emHouseObject key;
        const char* screen;
        const char* help;
    };
    const Game games[] = {
        {emHouseObject::Game_Street, "#GameStreetControl", "地摊游戏说明"},
        {emHouseObject::Game_Egg, "#GameEggControl", "扭蛋游戏说明"},
        {emHouseObject::Game_Store, "#GameStoreControl", "商城游戏说明"},
        {emHouseObject::Game_Mine, "#GameMineControl", "挖矿游戏说明"},
        {emHouseObject::Game_Cooking, "#GameKitchenControl", "烹饪游戏说明"},
        {emHouseObject::Game_News, "#GameNewsControl", "星球日报游戏说明"},
        {emHouseObject::Game_Planet, "#GamePlanetControl", "星球培育游戏说明"},
    };
    int pagesCutOff = 0;
    for (const Game& each : games) {
        SCOPED_TRACE(each.screen);
        openMiniGame(each.key);
        // The toasts of the achievements that a costly business brings may take the first tap.
        if (!driver->find(each.screen)) {
            run(fmt::format("tap #btnHonorClose ; tap #game{}/button ; wait 0.3", static_cast<int>(each.key) - 1));
        }
        ASSERT_TRUE(driver->find(each.screen));
        run("wait 0.5 ; tap #help ; wait 0.3");
        const ConfigDescriptionItem* page = ConfigObject::instance->description.configDescription.find(each.help);
        ASSERT_TRUE(page);
        Node* panel = driver->find("#PanelDescription");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(sees(page->title));
        // A page taller than its card says that it goes on, until the player has reached its foot.
        const bool cutOff = panel->find("content")->size().y > panel->find("page")->size().y + 1;
        pagesCutOff += cutOff;
        EXPECT_EQ(driver->find("#moreBelow") != nullptr, cutOff);
        EXPECT_EQ(driver->find("#scrollBar") != nullptr, cutOff);
        // Zero is the foot of the page. The hint must be gone there, on short pages as well as
        // long ones.
        panel->find<ScrollArea>("pageScroll")->setNormalizedPosition({0, 0});
        run("wait 0.1");
        EXPECT_FALSE(driver->find("#moreBelow"));
        run("tap #PanelDescription/close ; wait 0.3");
        EXPECT_FALSE(driver->find("#PanelDescription"));
        run("tap 返回 ; wait 0.3");
        EXPECT_FALSE(driver->find(each.screen));
        EXPECT_TRUE(HomeCanvasMgr::Instance->tabsAreShown());
    }
    // If no page were cut off, the checks of the hint and the scroll bar would have passed without
    // ever seeing either.
    EXPECT_GT(pagesCutOff, 0) << "the stall's page, at least, is longer than its card";
}

TEST_F(MiniGameFrameTest, AGamesNameUnderItsIconOpensItOnceItIsUnlocked) {
    run("tap 电脑 ; tap 扭蛋机 ; wait 0.3");
    EXPECT_FALSE(driver->find("#GameEggControl")) << "a locked game stays shut";
    // Opening the game once through its icon gives the business; the way back ends on the computer
    // tab, where the name can be tapped again.
    openMiniGame(emHouseObject::Game_Egg);
    run("tap 返回 ; wait 0.3 ; tap 扭蛋机 ; wait 0.3");
    EXPECT_TRUE(driver->find("#GameEggControl"));
}

// The figures of a screen are the labels that show a number: a count, a time, a score. Two achievements earned
// together, in every game at play and in windows of several shapes, leave every one of them in sight.
TEST_F(MiniGameFrameTest, ToastsLeaveEachGamesFiguresInSight) {
    const std::pair<emHouseObject, const char*> games[] = {
        {emHouseObject::Game_Street, nullptr},
        {emHouseObject::Game_Egg, nullptr},
        {emHouseObject::Game_Store, nullptr},
        {emHouseObject::Game_Mine, nullptr},
        {emHouseObject::Game_Cooking, nullptr},
        {emHouseObject::Game_News, nullptr},
        {emHouseObject::Game_Planet, nullptr},
        {emHouseObject::Game_FallDown, "tap #start ; wait 4"},
        {emHouseObject::Game_Excavation, "tap 开始钻井 ; wait 1"},
        {emHouseObject::Game_Explore, "tap #contentShipStore/close"},
        {emHouseObject::Game_VendingMachine, "tap 开始游戏 ; wait 1"},
    };
    for (const auto& size : {std::pair{540, 960}, std::pair{1062, 1888}, std::pair{729, 1296}}) {
        // The size is read at launch, so it must be set before enterHome().
        windowSize = size;
        enterHome();
        game().addBee(500);
        for (const auto& [key, start] : games) {
            SCOPED_TRACE(fmt::format("{}x{}, game {}", size.first, size.second, static_cast<int>(key)));
            openMiniGame(key);
            // Toasts left from buying the business would add to the two that are counted below.
            if (driver->find("#btnHonorClose")) run("tap #btnHonorClose ; wait 0.5");
            if (start) run(start);
            int earned = 0;
            for (const auto& [name, honor] : game().mapHonors) {
                // The increment is the last condition, so it runs only for an achievement that is
                // not yet owned, and its result is never zero. After two, the first condition
                // stops the rest.
                if (earned < 2 && !honor->bOwn && ++earned) game().addOwnHonor(*honor, false);
            }
            // Each game uses up two achievements; the test stops here if the table runs out of
            // unowned ones.
            ASSERT_EQ(earned, 2);
            wait(0.6);
            Node* toasts = driver->find("#contentHonor");
            ASSERT_EQ(toasts->children().size(), 2U);
            std::vector<const Text*> figures;
            // The lambda receives itself as an argument because it cannot name itself while its
            // type is still being deduced.
            const auto collect = [&](const auto& self, Node& node) -> void {
                // The toasts are left out with all their children, since a number in a toast's own
                // text would always overlap that toast.
                if (!node.isShown() || &node == toasts) return;
                const auto* label = dynamic_cast<const Text*>(&node);
                if (label && label->text().find_first_of("0123456789") != std::string::npos) figures.push_back(label);
                for (Node* child : node.children()) self(self, *child);
            };
            collect(collect, driver->stage().canvas());
            // No frame runs between collecting the labels and comparing them, so the pointers and
            // bounds still belong to the screen that was measured.
            for (const Node* toast : toasts->children()) {
                for (const Text* figure : figures) {
                    EXPECT_FALSE(toast->canvasBounds().overlaps(figure->canvasBounds()))
                        << "a toast covers " << figure->text();
                }
            }
            run("tap #btnHonorClose ; wait 0.3 ; tap 主页 ; wait 0.5");
            // Leaving the game may bring up further toasts, which would take the next game's first
            // tap.
            if (driver->find("#btnHonorClose")) run("tap #btnHonorClose ; wait 0.3");
        }
    }
}

}  // namespace
