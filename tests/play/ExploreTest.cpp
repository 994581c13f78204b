/*
 * Plays the exploration minigame from buying a ship to its return, and checks orders, loading, pay
 * and the trading of ores. Tests write an order, a ship and a destination into the voyage's save,
 * open the order console on them, and then read the save, the bag and the money. Voyages run on
 * the clock, so tests skip or fix the time instead of waiting. Table rows are overwritten where a
 * result has to be worked out by hand.
 */
#include "minigames/explore/Voyage.h"
#include "platform/Clock.h"
#include "play/PlayTest.h"
#include "util/Random.h"

namespace {

using Lines = std::vector<RoleSimgameExploreIndentSave>;
using Voyage::saved;

constexpr const char* kCopper = "铜矿石";
constexpr const char* kIron = "铁矿石";
constexpr const char* kSilver = "银矿石";
constexpr const char* kTopOre = "彩虹宝石";
constexpr const char* kEgg = "鸡蛋";

class ExploreTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        game().addBee(50);
    }
    void open() { openMiniGame(emHouseObject::Game_Explore); }
    // The pause lets a dialog finish opening or closing before the next tap.
    void press(const std::string& target) { run(fmt::format("tap {} ; wait 0.3", target)); }
    void dismiss(const std::string& notice) {
        EXPECT_TRUE(sees(notice)) << notice;
        press("确定");
    }
    // Opens the console on an order to the first destination, with the first ship.
    void openOrder(Lines ores, Lines foods = {}) {
        // The save is filled before the game opens, so the console already finds a ship and an
        // order. Goods given before this call are loaded at once; goods given later have to be
        // loaded by a tap.
        saved().addShip(ship().name);
        saved().nowShip = ship().name;
        saved().spaceShip = space().name;
        saved().IndentStones = std::move(ores);
        saved().IndentFoods = std::move(foods);
        open();
        press("#buttonOrder");
    }
    static void give(const Lines& goods) {
        for (const auto& [name, count] : goods) game().addRoleItem(name, count, false);
    }
    static std::vector<int64_t> ores() { return {amountInBag(kCopper), amountInBag(kIron), amountInBag(kSilver)}; }
    // The number of pieces of this ore that trade for one of the next ore up the ladder, from
    // copper to iron to silver.
    static int64_t rate(const char* source) { return tables().configOres.FindExchangeFrom(source)->amount; }
    static ConfigGameExplore& table() { return tables().configGameExplore; }
    static ConfigGameExploreShip& ship() { return table().trees[0]; }
    static ConfigGameExploreSpace& space() { return table().spaces[0]; }
};

TEST_F(ExploreTest, ANewcomerBuysAShipAndTheVoyageArrivesAcrossARestart) {
    const int64_t beans = game().myBee();
    open();
    press("#contentShipStore/close");
    press("#buttonOrder");
    dismiss("请先购买飞船");
    press("#buttonShipStore");
    driver->tap(driver->pointOf(*driver->find("#ships")->children()[0]->find("buttonBuy")));
    press("#contentShipStore/close");
    press("#buttonOrder");
    EXPECT_EQ(saved().countADResearch, 0);
    press("#buttonIndentPlay");
    // The first departure has cost both the price of the ship and its lease.
    EXPECT_EQ(game().myBee(), beans - ship().price - ship().lease);
    const std::string destination = saved().spaceShip;
    const int64_t length = saved().timeGaming;
    press("#buttonAwardOK");
    press("#buttonMapBook");
    EXPECT_TRUE(sees(Voyage::destination()->events[1]));
    EXPECT_TRUE(driver->find("#RedPoint"));

    enterHome();
    open();
    EXPECT_TRUE(sees("剩余回归时间"));
    quit();
    // The clock jumps by the whole voyage while the game is closed, so the arrival has to be
    // settled from the save on the next opening.
    Clock::Fix(Clock::Now().AddSeconds(length));
    enterHome();
    const HugeInt paid = game().roleSimgameSave.bigGameExploreTotalMoney;
    open();
    EXPECT_TRUE(sees("飞船已返航") && sees("未出航"));
    EXPECT_EQ(saved().countADResearch, 1);
    EXPECT_EQ(saved().overMap, std::vector{destination});
    EXPECT_GT(paid, 0);
    // The voyage was paid at departure, so the arrival adds nothing to the total.
    EXPECT_EQ(game().roleSimgameSave.bigGameExploreTotalMoney, paid);
    press("返回");
    EXPECT_FALSE(driver->find("#GameExploreControl"));
}

TEST_F(ExploreTest, DeparturePaysForWhatIsLoadedAndTheAdvertisementPaysItAgain) {
    ship().income = 3;
    ship().money = 7;
    ship().speed = 40;
    ship().flyDistance = 200;
    ship().percentAward = 10000;
    space().milesDistance = 120.9f;
    space().money = 10;
    space().outputs = {{"面粉", 4, 4, 100}};
    table().addValueTools = {500};
    table().countADSpeed = 2;
    give({{kCopper, 15}, {kIron, 5}, {kEgg, 2}});
    openOrder({{kCopper, 10}, {kIron, 5}}, {{kEgg, 2}});
    // The iron was loaded from the bag on opening, and this tap takes it off again. It is then
    // neither paid for nor removed from the bag.
    press("#slot1");
    const HugeInt perSecond = game().MoneySeconds;
    // 360 is the ship's income of 3 times the 120 whole miles of 120.9, and the food adds 500 of
    // 10000, which is 5 percent. The 70 below is the ship's money of 7 times the destination's 10.
    const HugeInt order = perSecond * tables().findToolItem(kCopper)->sell * 10 * 360 * 105 / 100;
    const HugeInt money = order + perSecond * 70 * 105 / 100;
    const HugeInt before = game().MyMoney();
    press("#buttonIndentPlay");
    EXPECT_EQ(saved().money2, order);
    // Ordinary income goes on during the taps, so the purse is checked with a lower bound and the
    // exploration total exactly.
    EXPECT_GE(game().MyMoney(), before + money);
    EXPECT_EQ(game().roleSimgameSave.bigGameExploreTotalMoney, money);
    EXPECT_EQ(ores(), (std::vector<int64_t>{5, 5, 0}));
    EXPECT_EQ(amountInBag("面粉"), 4) << "the foods alone make a full load";
    // The time uses the unrounded distance: 120.9 / 40 * 3600 = 10881 seconds.
    EXPECT_EQ(saved().timeGaming, 10881);

    press("#buttonAwardAD");
    watchAd();
    EXPECT_EQ(game().roleSimgameSave.bigGameExploreTotalMoney, money * 2);
    EXPECT_EQ(amountInBag("面粉"), 8);
    EXPECT_EQ(game().amountGameCollection(space().Collection), 2);
    EXPECT_FALSE(driver->find("#buttonAwardAD"));
    // The advertisement halves the voyage to 5440.5 s. 5300 s fall short of that, and 141 more
    // pass it.
    run("skip 5300 ; wait 0.1");
    EXPECT_TRUE(Voyage::isRunning());
    run("skip 141 ; wait 0.1");
    EXPECT_FALSE(Voyage::isRunning());
}

TEST_F(ExploreTest, AnAdvertisementThatOutlastsTheVoyageLeavesTheNextOneAlone) {
    openOrder({{kCopper, 1}}, {{kEgg, 1}});
    press("#buttonIndentPlay");
    EXPECT_TRUE(saved().IndentOutput.empty());
    press("#buttonAwardAD");
    // The voyage ends while the advertisement is still playing, so its reward must not be kept for
    // the next one.
    run(fmt::format("skip {}", saved().timeGaming));
    watchAd();
    EXPECT_FALSE(Voyage::isRunning());
    EXPECT_EQ(saved().countADGaming, 0);
}

TEST_F(ExploreTest, AClockSetBackRestartsTheVoyageAndNoShipIsChosenMeanwhile) {
    openOrder({});
    press("#buttonIndentPlay");
    press("#buttonAwardOK");
    run("skip -600 ; wait 0.3");
    dismiss("航行时间出错");
    // A start that lies in the future would stretch the voyage, so it is moved to the present.
    EXPECT_NEAR(Clock::Now().SecondsSince(saved().timeGameStart), 0, 2);
    table().trees[1].price = 1;
    press("#buttonShipStore");
    const Node* card = driver->find("#ships")->children()[1];
    // Both buttons are tapped on the second card. Buying works during a voyage, but the chosen
    // ship stays.
    for (const char* button : {"buttonBuy", "buttonChoose"}) driver->tap(driver->pointOf(*card->find(button)));
    EXPECT_EQ(saved().ships.size(), 2u);
    EXPECT_EQ(saved().nowShip, ship().name);
}

TEST_F(ExploreTest, OrderChangesRunOutAndADestinationOutOfRangeCannotBeSailedTo) {
    table().countADResearchMax = 2;
    ship().flyDistance = 0;
    openOrder({});
    press("#buttonIndentPlay");
    EXPECT_TRUE(sees("超出续航距离"));
    EXPECT_FALSE(Voyage::isRunning());
    // The two taps use up the changes on the label, and the advertisement brings it back to 2.
    run("tap 更换订单(2) ; tap 更换订单(1) ; tap #buttonResearchAD");
    watchAd();
    EXPECT_TRUE(sees("更换订单(2)"));
}

TEST_F(ExploreTest, WeightsAddUpOverTheOwnedShipsAndAnOrderHoldsFourOres) {
    const std::string other = table().spaces[1].name;
    ship().plants = {{space().name, 3}, {other, 5}};
    table().trees[1].plants = {{space().name, 2}};
    space().drops.assign(6, {kCopper, 2, 2, 100});
    space().drops[0] = {kIron, 0, 0, 100};
    saved().ships = {ship().name, "失踪的船", table().trees[1].name};
    // Summed over the ships, the first destination weighs 3 + 2 = 5 and the other 5. A draw of 0
    // to 4 gives the first and 5 to 9 the other; without the second ship, a draw of 4 would
    // already give the other. The unknown ship between them is skipped.
    Random::Script draws{5};
    Voyage::drawOrder();
    EXPECT_EQ(saved().spaceShip, other);
    draws.add({4});
    Voyage::drawOrder();
    // Six rows are certain to drop, but the iron comes to 0 pieces and is left out, and the
    // remaining five are cut to four.
    ASSERT_EQ(saved().IndentStones.size(), 4u);
    EXPECT_EQ(saved().IndentStones[0].name, kCopper);
}

TEST_F(ExploreTest, SavedNamesThatTheTablesLackDoNoHarm) {
    saved().ships = {"失踪的船"};
    saved().nowShip = "失踪的船";
    saved().spaceShip = "失踪的星球";
    saved().IndentOutput = {{"失踪的货", -3}};
    saved().timeGameStart = Clock::Now().Ticks();
    saved().timeGaming = 100;
    open();
    press("#contentShipStore/close");
    press("#buttonOrder");
    run("skip 100 ; wait 0.1");
    EXPECT_FALSE(Voyage::isRunning());
    press("返回");
    openOrder({{"失踪的矿", 3}});
    // An ore missing from the tables still counts as an order, but its name is not shown.
    EXPECT_TRUE(Voyage::hasOrder());
    EXPECT_FALSE(sees("失踪的矿"));
}

TEST_F(ExploreTest, AnOrderOfOneKindIsAFullLoadOnlyOnceThatKindIsLoaded) {
    space().outputs = {{"面粉", 4, 4, 100}};
    openOrder({{kCopper, 2}});
    // The order has no foods, and an empty kind must not pass for a full one.
    EXPECT_TRUE(sees("装满全部矿石或全部食物"));
    give({{kCopper, 2}});
    press("全部装货");
    EXPECT_TRUE(sees("已满载"));
    press("#slot0");
    EXPECT_FALSE(sees("已满载"));
    press("#buttonIndentPlay");
    EXPECT_TRUE(saved().IndentOutput.empty());
    EXPECT_EQ(amountInBag("面粉"), 0);
    press("#buttonAwardOK");
    run(fmt::format("skip {} ; wait 0.3", saved().timeGaming));
    press("返回");

    openOrder({}, {{kEgg, 1}});
    EXPECT_FALSE(sees("已满载"));
    press("兑换矿石");
    EXPECT_FALSE(sees("矿石材料不足") || sees("矿石已经满载")) << "an order without ores has nothing to exchange";
}

TEST_F(ExploreTest, TheQuickFillTradesAllOrNothing) {
    // The two missing silver take 2 * rate(kIron) iron, and the order lacks one iron more; all of
    // it is made from copper. If both rates were 10, that would be 21 iron and 210 copper. The bag
    // starts one copper short, so nothing may be traded.
    const int64_t copper = (2 * rate(kIron) + 1) * rate(kCopper);
    give({{kCopper, copper - 1}, {kIron, 1}, {kSilver, 1}});
    openOrder({{kSilver, 3}, {kIron, 2}});
    press("兑换矿石");
    dismiss(fmt::format("矿石材料不足，需要铜矿石X{}", copper));
    EXPECT_EQ(ores(), (std::vector<int64_t>{copper - 1, 1, 1}));
    give({{kCopper, 2}});
    press("兑换矿石");
    dismiss("矿石兑换成功");
    EXPECT_EQ(ores(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(sees("已满载"));
}

TEST_F(ExploreTest, TheQuickFillTakesOnlyWhatFitsAndClaimsNoSuccessWhileASlotIsShort) {
    // With stacks limited to 30, there is room for a single silver, whatever the order asks for.
    tables().configUsedTools.maxCount = 30;
    give({{kCopper, 30}, {kIron, 30}, {kSilver, 29}});
    // The first order has the bag trade iron for the one silver that fits, and says so; the second trades nothing.
    const std::string traded = fmt::format("已用铁矿石X{}兑换银矿石X1，但矿石仍然不足，未能装满订单", rate(kIron));
    for (const auto& [order, notice] :
         {std::pair{Lines{{kSilver, 35}}, traded}, {Lines{{kTopOre, 1}, {kCopper, 1}}, "矿石材料不足"}}) {
        openOrder(order);
        press("兑换矿石");
        EXPECT_FALSE(sees("矿石兑换成功"));
        dismiss(notice);
        EXPECT_EQ(ores(), (std::vector<int64_t>{30, 30 - rate(kIron), 30}));
        press("#contentIndent/close");
        press("返回");
    }
}

TEST_F(ExploreTest, DecompositionBorrowsUpTheLadderAndChangesTheBagOnlyWhenConfirmed) {
    // Breaking one iron down gives one copper less than it costs to make one. The order asks for
    // one more than that, so two iron are needed.
    const int64_t copperYield = rate(kCopper) - 1;
    openOrder({{kCopper, copperYield + 1}});
    press("#buttonDecompose");
    press("自动分解");
    dismiss("没有足够的矿石进行分解操作");
    give({{kSilver, 2}});
    press("自动分解");
    press("#contentDecompose/close");
    EXPECT_EQ(ores(), (std::vector<int64_t>{0, 0, 2}));
    press("#buttonDecompose");
    press("自动分解");
    press("确认分解");
    // One silver gives rate(kIron) - 1 iron, and two of those go into copper, which leaves
    // rate(kIron) - 3.
    EXPECT_EQ(ores(), (std::vector<int64_t>{2 * copperYield, rate(kIron) - 3, 1}));
    EXPECT_TRUE(sees("已满载"));
}

TEST_F(ExploreTest, DecompositionStopsWhereTheLowerStackIsFull) {
    tables().configUsedTools.maxCount = 30;
    give({{kCopper, 30 - rate(kCopper)}, {kIron, 5}});
    openOrder({{kCopper, 1}});
    press("#buttonDecompose");
    press("#line5/btnDecompose");
    press("#line5/btnDecompose");
    dismiss("背包装不下");
    press("确认分解");
    // The first step brings the copper to 30 - rate + (rate - 1) = 29. The second would pass 30
    // and is refused, and confirming keeps the first.
    EXPECT_EQ(ores(), (std::vector<int64_t>{29, 4, 0}));
}

}  // namespace
