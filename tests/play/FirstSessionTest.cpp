// A newcomer's first minutes, played by taps alone: nothing here gives the game money, businesses or achievements.
#include "play/PlayTest.h"

namespace {

constexpr Vec2 kStall{540, 600};

class FirstSession : public PlayTest {
protected:
    FirstSession() { enterHome(); }

    // Taps the stall until the money reaches the amount, as a player saving up would.
    void tapUntil(const HugeInt& money) {
        for (int taps = 0; taps < 5000 && game().MyMoney() < money; ++taps) driver->tap(kStall);
        ASSERT_GE(game().MyMoney(), money);
    }
    static int64_t held(const std::string& item) {
        const RoleItem* stack = game().finRoleItem(item);
        return stack ? stack->amount : 0;
    }
};

TEST_F(FirstSession, TapsBuysAnUpgradeEarnsAchievementsAndClaimsTheFirstMilestone) {
    const RoleHouseObject& stall = *game().treeRoleHouseObject[0];
    const std::string buy = "#" + stall.name + "/btnBuy";
    EXPECT_TRUE(driver->find("#gameObjectGuest"));
    while (game().amountHouse(stall.name) < 5) {
        tapUntil(stall.price);
        tap(buy);
    }
    EXPECT_TRUE(sees("店铺总数:5"));
    EXPECT_FALSE(driver->find("#gameObjectGuest"));

    // The first street upgrade asks for five stalls; the tab offers it once they stand.
    const ConfigStreetUpgradeItem& first = tables().configstreetupgrade.trees.front();
    tapUntil(first.int_price);
    wait(1.5);
    const HugeInt before = game().MyIncreaseMoney();
    run("tap 升级 ; wait 0.3");
    tap(first.name);
    EXPECT_TRUE(game().checkUpgradeStreet(first.name));
    EXPECT_TRUE(heard("PurchaseUpgrade"));
    EXPECT_GT(game().MyIncreaseMoney(), before);

    run("tap 主页 ; wait 0.3 ; tap #news ; wait 0.3");
    for (int i = 0; i < 30; ++i) driver->tap(kStall);
    EXPECT_GE(std::ssize(game().mapHonorsOwn), 5);

    const RoleGameMilestone& milestone = *game().treeMilestones.front();
    const ConfigHonorMilestonePrize& prize = milestone.configHonorMilestone->prizes.front();
    const int64_t prizeBefore = held(prize.name);
    run("tap 成就 ; wait 0.3");
    EXPECT_TRUE(driver->find("#gameobjectMilestone"));
    run("tap 里程碑 ; wait 0.3 ; tap #buttonjCanGet ; wait 0.3");
    EXPECT_GT(milestone.code, 0);
    EXPECT_EQ(held(prize.name), prizeBefore + prize.count);
    EXPECT_TRUE(heard("MilestoneClaim"));
    EXPECT_TRUE(sees("已领取"));
    EXPECT_FALSE(driver->find("#gameobjectMilestone"));
}

}  // namespace
