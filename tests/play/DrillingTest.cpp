/*
 * Plays the drilling minigame through its screen and compares the outcome with the save, the bag
 * and the money. The fixture starts from the home screen, and the tests prepare the config table
 * and the save before opening the game, which builds its panel and map from them. Most tests
 * flatten the table first, so that a run is shaped by the few objects and numbers they then add.
 * The last test keeps the real table and measures how often a simulated player wins.
 */
#include "platform/Clock.h"
#include "play/DrillingPlayer.h"
#include "play/PlayTest.h"
#include "util/Random.h"

namespace {

class Drilling : public PlayTest {
protected:
    Drilling() { enterHome(); }

    static RoleSimgameExcavation& saved() { return game().roleSimgameExcavation; }
    static ConfigSimgameExcavation& table() { return tables().configSimgameExcavation; }
    static ConfigExcavationMile& level(int index) { return table().listConfigExcavationMile.at(index); }
    static int64_t inBag(const std::string& item) {
        // A missing item has no stack and counts as 0, so a find that never arrived fails a
        // comparison instead of crashing the test.
        const RoleItem* stack = game().finRoleItem(item);
        return stack ? stack->amount : 0;
    }

    SimgameExcavation& screen() { return shown<SimgameExcavation>("SimgameExcavation"); }
    RoleHand& head() { return *screen().roleHand; }
    void open() { openMiniGame(emHouseObject::Game_Excavation); }

    // Bare ground on every level, with 100 energy that drains at 1 a second, and a speed of 300.
    static void flattenTable() {
        table().energy = 100;
        table().speedPix = 300;
        for (ConfigExcavationMile& row : table().listConfigExcavationMile) {
            row.block_min = row.mine_min = row.speed_min = row.food_min = row.bit_min = 0;
            row.block_max = row.mine_max = row.speed_max = row.food_max = row.bit_max = 0;
            row.energy_game_seconds = row.energy_consume_start = 1;
            row.energy_miles = 0;
        }
    }

    // Puts an object straight below the drill head's start.
    template <class Row>
    void bury(bool (ExcavationMap::*attempt)(const Row&), const Row& row, double depth) {
        // The two scripted draws replace the random x and y: 540 is where the head starts, and the
        // depth is negated because y falls on the way down. The script has to outlive the attempt
        // that draws from it.
        const Random::Script spot{540, -depth};
        ASSERT_TRUE((screen().map->*attempt)(row));
    }

    void drillTo(float depth) {
        // Gives up quietly after 3600 frames, so the checks that follow must notice a head that
        // did not get there.
        for (int i = 0; i < 3600 && head().localPostion().y > -depth; ++i) driver->frame();
    }

    int winsOutOfTen(int levelIndex, int bit, const DrillingPlayer& player) {
        int wins = 0;
        double seconds = 0, metres = 0;
        for (int i = 0; i < 10; ++i) {
            // Replaces the whole save, so that no plays, level or drill carry over from the round
            // before. Bit 0 is the plain drill, which needs no stock; bit n is taken from
            // CountBit[n - 1].
            saved() = {.CountBit = {1, 1, 1, 1}, .LastLevelMap = levelIndex, .PlayBit = bit};
            open();
            tap("开始钻井");
            seconds += player.play(*driver, screen());
            metres += screen().milesRole;
            wins += sees("闯关成功");
            run("tap 继续 ; tap 返回");
        }
        std::printf("level %d, drill %d: %d of 10 won, %.0f s and %.0f m on average\n", levelIndex + 1, bit, wins,
                    seconds / 10, metres / 10);
        return wins;
    }
};

TEST_F(Drilling, AWonRunAndALostRunPayByDepthAndMoveTheLevel) {
    flattenTable();
    level(0).priceSucces = 3;
    level(1).priceSucces = 5;
    // The higher drain empties the 100 energy well before the bottom, so the second run is lost at
    // about 54 m.
    level(1).energy_consume_start = 20;
    const ConfigExcavationTools prize = level(0).HappyEndGamePrize.at(0);
    open();
    const auto runAndCheckPay = [&](int factor) {
        run("tap 开始钻井 ; wait 1");
        const HugeInt income = game().MoneySeconds;
        HugeInt before;
        while (head().isGaming) {
            // After the loop this holds the money from just before the frame that ended the run.
            // Setting _fTime back keeps timed income out of that frame, which the exact comparison
            // below depends on.
            before = game().MyMoney();
            game()._fTime = 0;
            driver->frame();
        }
        // Lost runs pay by the same rule as won ones. At level 0, 200 m with a factor of 3 pay 600
        // seconds of income.
        const HugeInt pay = income * factor * screen().milesRole;
        EXPECT_GT(pay, 0);
        EXPECT_EQ(game().MyMoney() - before, pay);
        wait(0.3);
        EXPECT_TRUE(sees(amountText(pay)));
    };
    game().addGameExcavationPlayCount(1);  // the achievements for a first run would change the income
    game().addGameExcavationDeep(500);

    runAndCheckPay(3);
    EXPECT_TRUE(sees("闯关成功") && sees("深度:200米") && heard("handex"));
    EXPECT_EQ(saved().LastLevelMap, 1);
    EXPECT_EQ(inBag(prize.name), prize.count);

    run("tap 继续 ; wait 0.4");
    EXPECT_TRUE(sees(level(1).name));
    runAndCheckPay(5);
    EXPECT_TRUE(sees("能量耗尽"));
    EXPECT_NEAR(screen().milesRole, 54, 2);
    // The win had moved the saved level from 0 to 1, and the loss moves it back. Both runs cost a
    // play.
    EXPECT_EQ(saved().LastLevelMap, 0);
    EXPECT_EQ(saved().CountGame, table().CountGameMax - 2);

    run("tap 继续 ; tap 返回 ; until 夜市电脑");
}

TEST_F(Drilling, TheHeadFollowsTheDragAndRestsForFreeAgainstASide) {
    flattenTable();
    open();
    run("tap 开始钻井 ; wait 1");
    driver->press({500, 1300});
    // The direction is measured from the point of the press: 100 to the right turns the head
    // sideways, and a return to x 500 points it straight down.
    driver->move({600, 1300});
    driver->frame();
    EXPECT_NEAR(head().node.rotation, 90, 0.01);
    EXPECT_GT(head().localPostion().x, 540);
    // The side is 540 away, which takes 1.8 s at a speed of 300.
    wait(2.5);
    EXPECT_NEAR(head().localPostion().x, 1080, 6);
    const float power = head().Power;
    wait(1);
    EXPECT_EQ(head().Power, power);

    driver->move({500, 1300});
    driver->frame();
    EXPECT_EQ(head().node.rotation, 0);

    const auto& tiles = screen().map->mapTree;
    // The key is row * 1000 + column on tiles of 60: 2009 is row 2, column 9, centred at (9 * 60 +
    // 30, -(2 * 60 + 30)) = (570, -150).
    EXPECT_EQ(tiles.at(2009)->node.localPosition(), (Vec2{570, -150}));
    EXPECT_FALSE(tiles.at(2009)->node.isActive());
    EXPECT_TRUE(tiles.at(1007)->node.isActive());
}

TEST_F(Drilling, ARockHoldsTheHeadForItsTimeEvenInSlowFrames) {
    flattenTable();
    const ConfigExcavationStone rock{.time = 2};
    open();
    bury(&ExcavationMap::RandStonePostion, rock, 800);
    tap("开始钻井");
    for (int i = 0; i < 200 && !heard("rex"); ++i) driver->frame(2);
    const Vec2 held = head().localPostion();
    const float power = head().Power;
    // The rock's centre is at -800, so a head held above -750 was not carried into it by a long
    // frame.
    EXPECT_GT(held.y, -750);
    // 1.9 s lies just within the rock's 2 s, and 0.3 s more lies past it. Unlike a rest against
    // the side, this hold goes on costing energy.
    wait(1.9);
    EXPECT_EQ(head().localPostion(), held);
    EXPECT_NEAR(power - head().Power, 1.9, 0.05);
    wait(0.3);
    EXPECT_LT(head().localPostion().y, held.y);
}

TEST_F(Drilling, FindsGoToTheBagTheStockAndTheTally) {
    flattenTable();
    table().BitAttributeGold.doublePercent = 100;
    table().BitAttributeGold.speed = 0;
    saved().CountBit = {table().bitCountMax, 0, 1, 0};
    const ConfigExcavationTools oreRow{.name = "铜矿石", .time = 0.2f, .count = 5};
    const ConfigExcavationTools fragmentRow{.name = "王冠底座", .time = 0.2f};
    const DataExcavationTool ore(oreRow), fragment(fragmentRow);
    const ConfigExcavationBit bit;
    const ConfigExcavationFood food{.energy = 90};
    const ConfigExcavationSpeed boost{.time_pix = 50, .time = 3};
    for (ConfigGameBufferItem& buff : tables().configBuffer.trees) {
        if (buff._class != emGameBufferItem::Game_Excavation_DoublePercentStone) continue;
        buff.times = "10000";
        game().addGameBuffer(buff.name, 0);
    }
    open();
    bury(&ExcavationMap::RandToolsPostion, ore, 700);
    bury(&ExcavationMap::RandToolsPostion, ore, 900);
    bury(&ExcavationMap::RandToolsPostion, fragment, 1100);
    bury(&ExcavationMap::RandBitPostion, bit, 1300);
    bury(&ExcavationMap::RandFoodPostion, food, 1500);
    bury(&ExcavationMap::RandSpeedPostion, boost, 1700);
    run("tap 金钻头 ; tap 开始钻井");
    drillTo(1420);
    // Food worth 90 fills the energy up to 100 and no further.
    EXPECT_NEAR(head().Power, 99.9, 0.1);
    drillTo(1700);
    const float from = head().localPostion().y;
    wait(1);
    // The boost adds 50 percent to the speed: 300 * 1.5 = 450 in one second.
    EXPECT_NEAR(from - head().localPostion().y, 450, 10);

    run("until 闯关成功 ; wait 0.3");
    // The gold drill and the buff each double a find: 5 * 2 * 2 = 20 a lump, 40 for the two. They
    // share one entry in the prize list, beside the fragment.
    EXPECT_EQ(inBag(oreRow.name), 40);
    EXPECT_EQ(inBag(fragmentRow.name), 1);
    EXPECT_EQ(driver->find("#contentEndPrize")->childCount(), 2);
    EXPECT_TRUE(sees("+40"));
    // The tally counts the drills found, although the stock was already at bitCountMax and stays
    // there. The gold drill at index 2 was used up by the run, so the choice falls back to 0.
    EXPECT_EQ(screen().map->countBitEnd[0], 4);
    EXPECT_EQ(saved().CountBit, (std::vector<int64_t>{table().bitCountMax, 0, 0, 0}));
    run("tap 继续 ; wait 0.4");
    EXPECT_EQ(saved().PlayBit, 0);
}

TEST_F(Drilling, ARunKeepsItsDrillAndItsEnergy) {
    flattenTable();
    saved().CountBit = {0, 0, 0, 1};
    open();
    run("tap 开始钻井 ; tap 钻石钻头 ; wait 3");
    EXPECT_EQ(saved().PlayBit, 0);
    const float power = head().Power;
    EXPECT_LT(power, 99);
    // Switching the toggle directly bypasses the tap, so its handler too must leave a running
    // drill and its energy alone.
    screen().node.find<Toggle>("toggleBit4")->setOn(true);
    EXPECT_EQ(head().Power, power);
    EXPECT_EQ(head().speedWork, 0);
    EXPECT_TRUE(screen().node.find<Toggle>("toggleBit0")->isOn());

    const HugeInt earned = game().bigMoneyTotal();
    tap("返回");
    // Leaving in mid-run pays nothing for the depth, but the play is still spent.
    EXPECT_LT(game().bigMoneyTotal() - earned, game().MoneySeconds * 2);
    EXPECT_EQ(saved().CountGame, table().CountGameMax - 1);
}

TEST_F(Drilling, AStartBeforeThePanelIsBackHasFullEnergy) {
    flattenTable();
    level(0).energy_consume_start = 50;
    open();
    // The first run ends with no energy, and the next start comes 0.08 s after the panel is told
    // to return. The new run has energy only if the start itself refills it.
    run("tap 开始钻井 ; until 能量耗尽 ; wait 0.3 ; tap 继续 ; wait 0.08 ; tap 开始钻井 ; wait 1");
    EXPECT_TRUE(head().isGaming);
    EXPECT_GT(head().Power, 50);
}

TEST_F(Drilling, PlaysRefillAndAdvertisementsAddSome) {
    table().CountGameMax = 5;
    table().timeCountGame = 600;
    table().amount_game = 10;
    table().game_house = 1;
    table().ADCountMax = 1;
    table().ADPowerAdd = 2;
    game().addHouse(table().key_house, 25, false);
    saved().CountGame = 2;
    saved().times = Clock::Now().AddSeconds(-1300).Ticks();
    open();
    // 25 businesses at one play per 10 raise the limit from 5 to 7. 1300 s at 600 s a play add 2
    // plays to the saved 2, and the 100 s left over leave 500 s, shown as 00:08:20 and falling.
    EXPECT_TRUE(sees("4(0)/7") && sees("增加游戏次数倒计时 00:08:"));
    EXPECT_FALSE(driver->find("#buttonAD"));

    saved().CountGame = 0;
    run("wait 0.1 ; tap 开始钻井");
    EXPECT_FALSE(screen().bGaming);
    tap("#buttonAD");
    watchAd();
    EXPECT_TRUE(sees("2(2)/7"));
    run("skip 600 ; wait 0.1 ; tap 开始钻井 ; wait 0.1");
    // The 600 s brought one ordinary play, and the start used one of the two from the
    // advertisement first.
    EXPECT_EQ(saved().CountGame, 1);
    EXPECT_EQ(saved().CountGameAD, 1);

    run("tap 返回 ; skip 86400");
    EXPECT_EQ(saved().CountAD, 1);
    open();
    EXPECT_EQ(saved().CountAD, 0);
    tap("开始钻井");
    // Starting from a full stock restarts the refill timer at this moment.
    EXPECT_LT(Clock::Now().SecondsSince(saved().times), 1);
}

TEST_F(Drilling, BusinessesThickenTheOreFromTheSecondMapOn) {
    flattenTable();
    level(0).mine_min = level(0).mine_max = 7;
    level(0).amount_house = 3;
    level(0).value_house = 25;
    level(0).energy_consume_start = 500;
    game().addHouse(table().key_house, 7, false);
    open();
    // 7 businesses hold two full groups of 3, at 25 percent each. The next map then gets 7 * 1.5 =
    // 10.5 ores, cut to 10.
    EXPECT_TRUE(sees("矿石密度50%"));
    EXPECT_EQ(screen().map->listSimgameObject.size(), 7u);
    run("tap 开始钻井 ; until 能量耗尽 ; wait 0.3 ; tap 继续");
    EXPECT_EQ(screen().map->listSimgameObject.size(), 10u);
}

TEST_F(Drilling, TheHandClearsTheFirstLevelAndTheLastNeedsAGoodBitAndPickups) {
    const int last = std::ssize(table().listConfigExcavationMile) - 1;
    const DrillingPlayer careful{.avoidsRocks = true, .seeksPickups = true};
    // The bounds leave room for luck, as the maps stay random. The pickups are removed last
    // because that changes the level for the runs after it.
    EXPECT_GE(winsOutOfTen(0, 0, {}), 9);
    EXPECT_LE(winsOutOfTen(last, 0, careful), 1);
    EXPECT_GE(winsOutOfTen(last, 4, careful), 7);
    level(last).food_min = level(last).food_max = level(last).speed_min = level(last).speed_max = 0;
    EXPECT_LE(winsOutOfTen(last, 4, careful), 3);
}

}  // namespace
