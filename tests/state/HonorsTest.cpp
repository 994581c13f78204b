/*
 * Checks how counters in the state turn into achievements, and achievements into milestones. A
 * counter call raises a saved number, compares it with the targets of its class and tells the
 * listener of new awards, which the tests read from told.toasts. Milestones follow the number of
 * achievements owned and wait until they are claimed. Tests set CM_ChallengeMode_V12 after
 * start(), since start() replaces the state.
 */
#include "state/GameFixture.h"

using Honors = GameFixture;

TEST_F(Honors, EveryCounterAwardsItsOwnClassAndNoneInV12) {
    using Count = void (*)(Zentavo&);
// Wraps a counter call in a lambda without captures, which converts to the plain function pointer
// Count. The call runs later, on the state passed in.
#define CASE(kind, call)                 \
    {                                    \
        kind, [](Zentavo& g) { g.call; } \
    }
    const std::pair<emHonorClass, Count> cases[] = {
        CASE(HC_SimGameMineCount, addGameMinePlayCount(1)),
        CASE(HC_SimGameMineDeep, addGameMineDeep()),
        CASE(HC_SimGameMineSell, addGameMineMoney(1)),
        CASE(HC_SimGameMineCollection, addGameMineCollection(1)),
        CASE(HC_SimGameMineBestStone, addRoleItem("彩虹宝石", 1, false)),
        CASE(HC_SimGameStreetMoney, addSimgameStreetHonorMoney(1)),
        CASE(HC_SimGameStreetSellCountMax, addSimgameStreetHonorSell(1)),
        CASE(HC_SimGameStreetCustomCountMax, addSimgameStreetHonorCustom()),
        CASE(HC_SimGameFallDownCount, SetSimgameFalldownTimes(0)),
        CASE(HC_SimGameEggTimes, addGameEggCount(1)),
        CASE(HC_SimGameEggMoney, addGameEggMoney(1)),
        CASE(HC_SimGameEggCollection, addGameEggCollection(1)),
        CASE(HC_ExcavationGameCount, addGameExcavationPlayCount(1)),
        CASE(HC_ExcavationGameDeep, addGameExcavationDeep(1)),
        CASE(HC_SimGameKitchenTotal, addKitchenTotal(1)),
        CASE(HC_SimGameKitchenFails, addKitchenFails(1)),
        CASE(HC_SimGameKitchenOne, addKitchenLevel(0, 1)),
        CASE(HC_SimGameKitchenFive, addKitchenLevel(4, 1)),
        CASE(HC_SimGameKitchenClass, AddRoleKitchen("soup")),
        CASE(HC_SimGameExploreCount, addGameExploreCount()),
        CASE(HC_SimGameExploreIndent, addGameExploreIndent(1)),
        CASE(HC_SimGameExploreCollection, addGameExploreCollection(1)),
        CASE(HC_SimGameExploreTotalMoney, addGameExploreTotalMoney(1)),
        CASE(HC_SimGameVendingMachineKillers, addGameVendingMachineKillers(1)),
        CASE(HC_SimGameVendingMachineTimes, addGameVendingMachineTimes(1)),
        CASE(HC_PlantWatersMaxCount, addPlantWaters()),
        CASE(HC_PlantFoodsMaxCount, addPlantFoods()),
        CASE(HC_PlantProtectMaxCount, addPlantProtect()),
        CASE(HC_PlantTalksMaxCount, addPlantTalks()),
        CASE(HC_BeeMaxCount, addBee(1)),
        CASE(HC_HomePopsCount, adHomeClickPops()),
        CASE(HC_NewsClickMaxCount, addHomeClickNews()),
        CASE(HC_ADLookCount, lookAD()),
        CASE(HC_ClickOneTimesMaxCount, updateClickContinueCounts(1)),
        CASE(HC_GameContinuesDays, NewContinuesDays())};
#undef CASE
    // With a target of 1 in every class, a counter that also touched a foreign class would add a
    // second toast and fail the exact match below.
    for (int kind = 0; kind < HC_Max; ++kind) {
        addHonorRows(std::string(enumName(emHonorClass(kind))), emHonorClass(kind), {1});
    }
    for (const auto& [kind, count] : cases) {
        start();
        count(game);
        EXPECT_THAT(told.toasts, ElementsAre(std::string(enumName(kind)) + "1"));
        start();
        game.modeChallenge = CM_ChallengeMode_V12;
        count(game);
        EXPECT_THAT(told.toasts, IsEmpty());
    }
}

TEST_F(Honors, SomeCountersAwardAWholeRunOfTargetsAndSomeOneACall) {
    addHonorRows("mine", HC_SimGameMineCount, {3, 1, 2, 9});
    addHonorRows("ad", HC_ADLookCount, {1, 2, 3});
    addHonorRows("money", HC_MoneyTotalHistroy, {1, 2});
    start();
    // Five plays meet 3, 1 and 2 in a single call. The awards come in rising order, whatever the
    // order of the rows, and 9 stays open.
    game.addGameMinePlayCount(5);
    // Already past the three targets, yet one lookAD() awards just the first. Money behaves alike:
    // 5 meets both 1 and 2, and one stepMoneyHonors() gives money1.
    game.countLookAD = 5;
    game.lookAD();
    game.addMoney(5);
    game.stepMoneyHonors();
    EXPECT_THAT(told.toasts, ElementsAre("mine1", "mine2", "mine3", "ad1", "money1"));
    EXPECT_TRUE(game.isOwnHonor("mine3"));
    EXPECT_FALSE(game.isOwnHonor("mine9"));
}

TEST_F(Honors, BestValuesOnlyRiseAndKnownRecipesCountOnce) {
    addHonorRows("stone", HC_SimGameMineBestStone, {1, 2, 6});
    start();
    game.addGameMineBestStone(5);
    game.addGameMineBestStone(3);
    game.AddRoleKitchen("soup");
    game.AddRoleKitchen("soup");
    game.addBee(10);
    // The balance is cut at ownMaxCount, 50000, while the lifetime total takes the full amount and
    // reaches 60010.
    game.addBee(60000);
    EXPECT_EQ(game.roleSimgameSave.GameMineBestStone, 5);
    EXPECT_EQ(game.roleSimgameSave.GameKitchenClass, 1);
    EXPECT_EQ(game.myBee(), 50000);
    EXPECT_EQ(game.myBeeTotal(), 60010);
    EXPECT_THAT(told.toasts, ElementsAre("stone1", "stone2"));

    // These two best values are recorded even in the challenge where the mine's play count stands
    // still.
    game.modeChallenge = CM_ChallengeMode_V12;
    game.addGameFallDownMaxTime(30);
    game.addGameEggCountBuffers(4);
    EXPECT_EQ(game.roleSimgameSave.GameFallDownMaxTime, 30);
    EXPECT_EQ(game.roleSimgameSave.GameEggCountBuffers, 4);
}

TEST_F(Honors, V12StillCountsBeansAndTheStreak) {
    start();
    game.modeChallenge = CM_ChallengeMode_V12;
    game.addGameMinePlayCount(1);
    game.addBee(5);
    // Taking 9 from 5 stops at 0 and leaves the lifetime total alone.
    game.addBee(-9);
    game.NewContinuesDays();
    EXPECT_EQ(game.roleSimgameSave.GameMinePlayCount, 0);
    EXPECT_EQ(game.myBee(), 0);
    EXPECT_EQ(game.myBeeTotal(), 5);
    EXPECT_EQ(game.roleSimgameSave.GameContinuesDays, 1);
}

TEST_F(Honors, TheStreakGrowsOnlyOnTheNextCalendarDay) {
    start();
    // Calendar days count, not hours: two minutes across midnight add a day, nearly 23 hours
    // within one do not. 1 April has the same day number as the visit before it but lies a month
    // later, so the streak restarts at 1, as it does when the clock goes back.
    const std::pair<const char*, int> visits[] = {{"2024-02-28 23:59:00", 1}, {"2024-02-29 00:01:00", 2},
                                                  {"2024-02-29 23:00:00", 2}, {"2024-03-01 23:59:00", 3},
                                                  {"2024-04-01 12:00:00", 1}, {"2024-03-31 12:00:00", 1}};
    for (const auto& [time, streak] : visits) {
        Clock::Fix(*DateTime::Parse(time));
        game.NewContinuesDays();
        EXPECT_EQ(game.roleSimgameSave.GameContinuesDays, streak) << time;
    }
}

TEST_F(Honors, MilestonesWaitAcrossASaveAndPayOnce) {
    addHonorRows("mine", HC_SimGameMineCount, {1, 2, 3});
    // The third field is the number of achievements needed, so the two awards below reach "one"
    // and "two" but not "three".
    table.configHonor.trees2 = {{"three", "", 3, 0, {}}, {"two", "", 2, 0, {{"gem", 4}}}, {"one", "", 1, 0, {}}};
    start();
    game.addGameMinePlayCount(2);
    EXPECT_EQ(game.countNewsMilestone, 2);
    game.addOwnMilestone("two", true);
    // The second claim pays nothing: there is one message, and the gems stay at 4.
    game.addOwnMilestone("two", true);
    EXPECT_THAT(told.messages, ElementsAre("领取到里程碑奖励道具:gemX4"));

    saveAndRestart();
    EXPECT_THAT(told.toasts, IsEmpty());
    EXPECT_EQ(game.finRoleItem("gem")->amount, 4);
    EXPECT_TRUE(game.isOwnMilestone("two"));
    EXPECT_FALSE(game.isOwnMilestone("one"));
    // "two" has been claimed and "one" still waits. The third achievement below adds "three" and
    // makes it 2.
    EXPECT_EQ(game.countNewsMilestone, 1);
    game.addGameMinePlayCount(1);
    EXPECT_EQ(game.countNewsMilestone, 2);
}

TEST_F(Honors, AnAwardReachesItsCellAndItsTab) {
    addHonorRows("mine", HC_SimGameMineCount, {2, 1});
    // HC_Max stands past the last class, so the tab's two cells both come from
    // HC_SimGameMineCount.
    table.configHonor.configHonorShow.trees = {{"tab", {HC_SimGameMineCount, HC_Max}}};
    start();
    const RoleGameHonorGroup& tab = *game.listRoleGameHonorGroupShow.at(0);
    ASSERT_EQ(tab.listRoleGameHonor.size(), 2u);
    // Cells keep the table's order, not that of the targets: index 1 is the row with target 1,
    // which a single play awards.
    RoleGameHonor& second = *tab.listRoleGameHonor[1];
    int changes = 0;
    const Subscription watching = second.AddEventChange([&](RoleGameHonor&) { ++changes; });
    game.addGameMinePlayCount(1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(second.isNew);
    EXPECT_EQ(tab.nReloadCount, 1);
}
