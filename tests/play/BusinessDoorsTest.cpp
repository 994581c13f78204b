#include "config/RowIndex.h"
#include "play/PlayTest.h"

namespace {

class BusinessDoorsTest : public PlayTest {
protected:
    BusinessDoorsTest() { enterHome(); }
};

// The picture of a business on the business tab leads to its game as the computer tab does.
TEST_F(BusinessDoorsTest, EachActionGameOpensFromItsBusinessAndLeadsBack) {
    const std::pair<emHouseObject, const char*> games[] = {
        {emHouseObject::Game_FallDown, "#GameFallDown"},
        {emHouseObject::Game_Excavation, "#SimgameExcavation"},
        {emHouseObject::Game_Explore, "#GameExploreControl"},
        {emHouseObject::Game_VendingMachine, "#SimgameVendingMachine"},
    };
    for (const auto& [key, screen] : games) {
        SCOPED_TRACE(screen);
        const std::string& business = firstRowWith(tables().configHouse.trees, &ConfigHouseObject::minigame, key)->name;
        for (const RoleHouseObject* house : game().treeRoleHouseObject) {
            if (game().amountHouse(house->name) == 0) game().addHouse(house->name, 1, false);
            if (house->name == business) break;
        }
        game().updateMoney();
        run("tap 店铺 ; wait 0.3 ; reveal #" + business + "/btnGame ; tap #" + business + "/btnGame ; wait 0.3");
        // The toasts of the achievements that a costly business brings may take the first tap.
        if (!driver->find(screen)) run("tap #btnHonorClose ; tap #" + business + "/btnGame ; wait 0.3");
        ASSERT_TRUE(driver->find(screen));
        // A newcomer to trading is shown the ship store first.
        if (driver->find("#contentShipStore")) run("tap #contentShipStore/close ; wait 0.3");
        run("wait 0.5 ; tap 返回 ; wait 0.3");
        EXPECT_FALSE(driver->find(screen));
    }
}

}  // namespace
