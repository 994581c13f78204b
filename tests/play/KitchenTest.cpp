/*
 * Plays the cooking mini-game by taps and checks the bag's stock, the labels on screen and the
 * saved counters. The fixture puts two recipes in the table and gives five of each ingredient, so
 * the tests count down from five. cook() fills and boils the pot and leaves the result dialog open
 * for the test to close. A label already leaves out what lies in the pot, while stockOf() still
 * counts it until the dish is made.
 */
#include "minigames/kitchen/Cookery.h"
#include "minigames/kitchen/perfabKitchenObject.h"
#include "play/PlayTest.h"

namespace {

using Cookery::stockOf;

class Kitchen : public PlayTest {
protected:
    Kitchen() {
        enterHome();
        // A reference, so that the recipes change in the game's own table, and before the
        // mini-game is opened on them.
        ConfigGameKitchen& table = tables().configGameKitchen;
        table.trees = {{"饼", {"面粉", "面粉"}, {{"现烙大饼", 1, 0}}, ""},
                       {"菜", {"番茄", "鸡蛋"}, {{"番茄炒蛋", 1, 1}}, ""}};
        table.init();
        for (const char* name : {"面粉", "番茄", "鸡蛋"}) game().addRoleItem(name, 5, true);
        openMiniGame(emHouseObject::Game_Cooking);
    }

    // An ingredient's picture stands above its label.
    void put(const std::string& name) {
        // The name with a bare X matches the label at any count, 鸡蛋X5 as well as 鸡蛋X4.
        driver->tap(driver->pointOf(*driver->find(name + "X")->parent()->find("tile")));
    }
    void cook(const std::vector<std::string>& ingredients) {
        for (const std::string& name : ingredients) put(name);
        run("tap 开始烹饪 ; until 确定 ; wait 0.3");
    }
    static const RoleSimgameData& counts() { return game().roleSimgameSave; }
    // Where each shown ingredient's picture is.
    std::map<std::string, Vec2> pantry() {
        std::map<std::string, Vec2> places;
        for (Node* child : driver->find("#pantry")->children()) {
            const auto* ingredient = child->component<perfabKitchenObject>();
            if (ingredient && child->isShown())
                places[ingredient->roleItem->name] = driver->pointOf(*child->find("tile"));
        }
        return places;
    }
    bool filled(int slot) { return driver->find(fmt::format("#slot{}/picture", slot)) != nullptr; }
};

TEST_F(Kitchen, CooksARecipeInAnyOrderAndLearnsItOnce) {
    cook({"鸡蛋", "番茄"});
    EXPECT_TRUE(sees("番茄炒蛋X1"));
    tap("确定");
    cook({"番茄", "鸡蛋"});
    EXPECT_EQ(stockOf("番茄炒蛋"), 2);
    EXPECT_EQ(stockOf("鸡蛋"), 3);
    EXPECT_TRUE(sees("鸡蛋X3"));
    EXPECT_EQ(counts().GameKitchenTotal, 2);
    EXPECT_EQ(counts().GameKitchenTwo, 2);
    EXPECT_EQ(counts().GameKitchenClass, 1);
}

TEST_F(Kitchen, AFailureGivesTheDishForTheNumberOfIngredients) {
    const ConfigGameKitchen& table = tables().configGameKitchen;
    // Pots of one, two and four. The last holds the two 面粉 of 现烙大饼 and still fails, since a recipe
    // must match the whole pot.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"面粉"}, table.OutputOne.name},
        {{"鸡蛋", "鸡蛋"}, table.OutputTwo.name},
        {{"面粉", "面粉", "番茄", "番茄"}, table.OutputThree.name},
    };
    for (const auto& [ingredients, dish] : cases) {
        cook(ingredients);
        EXPECT_EQ(stockOf(dish), 1) << dish;
        tap("确定");
    }
    // Two 番茄 went into the last pot and 4 of 5 remain, so a failure uses up less than was put in.
    EXPECT_EQ(stockOf("番茄"), 4);
    EXPECT_EQ(counts().GameKitchenFails, 3);
    EXPECT_EQ(counts().GameKitchenTotal, 3);
}

TEST_F(Kitchen, ThePotOnlyReservesItsIngredients) {
    put("鸡蛋");
    EXPECT_TRUE(sees("鸡蛋X4"));
    // The tap on the slot takes the egg out again, so the pot is started empty and must give
    // nothing.
    run("tap #slot0 ; tap 开始烹饪 ; wait 3");
    EXPECT_TRUE(sees("鸡蛋X5"));
    put("鸡蛋");
    // Leaving must cancel the boil; the wait gives a dish that was still coming the time to show
    // up in the counts.
    run("tap 开始烹饪 ; tap #footer/back ; wait 3");
    EXPECT_EQ(stockOf("鸡蛋"), 5);
    EXPECT_EQ(counts().GameKitchenTotal, 0);
}

TEST_F(Kitchen, IngredientsSoldWhileThePotBoilsGiveNoDish) {
    for (ConfigUsedToolItem& item : tables().configUsedTools.trees) {
        if (item.name != "鸡蛋") continue;
        item.playStoreItem = emStoreItemPlay::Item_play_sell;
        item.sell = 1;
    }
    put("鸡蛋");
    put("番茄");
    run("tap 开始烹饪 ; tap #bag ; tap 一键出售 ; wait 0.3 ; tap 确定 ; tap #GameObject_Package/back");
    run("until 背包里的食材不足");
    EXPECT_EQ(stockOf("番茄炒蛋"), 0);
    EXPECT_EQ(counts().GameKitchenTotal, 0);
    EXPECT_TRUE(sees("番茄X5"));
    EXPECT_TRUE(sees("开始烹饪"));
}

// The tiles must not close up under the finger: one whose last unit is in the pot keeps its place, and a tap there puts
// nothing in, until the pot is emptied.
TEST_F(Kitchen, TilesKeepTheirPlacesWhileThePotIsFilled) {
    game().addRoleItem("面粉", -4, true);
    wait(0.1);
    const std::map<std::string, Vec2> before = pantry();
    ASSERT_EQ(before.size(), 3u);
    // The saved points are tapped instead of calling put(), so a tile that had moved would be
    // missed.
    driver->tap(before.at("面粉"));
    wait(0.1);
    EXPECT_EQ(pantry(), before);
    EXPECT_TRUE(sees("面粉X0"));
    driver->tap(before.at("面粉"));
    EXPECT_FALSE(filled(1));
    driver->tap(before.at("鸡蛋"));
    EXPECT_TRUE(sees("鸡蛋X4"));
    tap("#slot0");
    wait(0.4);  // the refused tap on the empty tile shook it for a moment
    EXPECT_EQ(pantry(), before);
    EXPECT_TRUE(sees("面粉X1"));

    cook({"面粉"});
    tap("确定");
    const std::map<std::string, Vec2> after = pantry();
    EXPECT_FALSE(after.contains("面粉"));
    EXPECT_EQ(after.size(), 2u);
}

TEST_F(Kitchen, AQuickCookMakesAsManyBatchesAsTheStockAllows) {
    put("番茄");
    run("tap 菜谱 ; wait 0.3");
    driver->tap(driver->pointOf(*driver->find("#contentBook")->children()[0]->find("cook")));
    run("wait 0.3 ; tap #sliderCook/more ; until 现烙大饼X2 ; tap #buttonQuickCook ; wait 0.3 ; tap 确定");
    run("tap #gameobjectBook/close");
    // Five 面粉 at two a batch make 2 batches and leave 1.
    EXPECT_EQ(stockOf("现烙大饼"), 2);
    EXPECT_EQ(stockOf("面粉"), 1);
    EXPECT_TRUE(sees("番茄X5"));
    EXPECT_EQ(counts().GameKitchenClass, 0);

    // Ten batches are asked for, but five of each ingredient allow only 5, which brings the total
    // to 2 + 5 = 7.
    Cookery::cookBatches(tables().configGameKitchen.trees[1], 10);
    EXPECT_EQ(stockOf("番茄炒蛋"), 5);
    EXPECT_EQ(counts().GameKitchenTotal, 7);
}

}  // namespace
