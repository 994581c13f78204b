#include "config/ConfigObject.h"
#include "engine/ScrollArea.h"
#include "play/PlayTest.h"
#include "shell/HomeCanvasMgr.h"

namespace {

class MiniGameFrameTest : public PlayTest {
protected:
    MiniGameFrameTest() { enterHome(); }
};

TEST_F(MiniGameFrameTest, EachGameOpensFromTheComputerTabExplainsItselfAndLeadsBack) {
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
        panel->find<ScrollArea>("pageScroll")->setNormalizedPosition({0, 0});
        run("wait 0.1");
        EXPECT_FALSE(driver->find("#moreBelow"));
        run("tap #PanelDescription/close ; wait 0.3");
        EXPECT_FALSE(driver->find("#PanelDescription"));
        run("tap 返回 ; wait 0.3");
        EXPECT_FALSE(driver->find(each.screen));
        EXPECT_TRUE(HomeCanvasMgr::Instance->tabsAreShown());
    }
    EXPECT_GT(pagesCutOff, 0) << "the stall's page, at least, is longer than its card";
}

TEST_F(MiniGameFrameTest, AGamesNameUnderItsIconOpensItOnceItIsUnlocked) {
    run("tap 电脑 ; tap 扭蛋机 ; wait 0.3");
    EXPECT_FALSE(driver->find("#GameEggControl")) << "a locked game stays shut";
    openMiniGame(emHouseObject::Game_Egg);
    run("tap 返回 ; wait 0.3 ; tap 扭蛋机 ; wait 0.3");
    EXPECT_TRUE(driver->find("#GameEggControl"));
}

}  // namespace
