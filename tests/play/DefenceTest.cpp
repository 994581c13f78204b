/*
 * Checks the defence game's waves, fights, pickups, offers, revival and pace. Most tests shrink
 * the table with useQuietTable() before start(), then put enemies and boxes straight into the
 * running game, so that each hit and level can be worked out beforehand. Time moves with the
 * driver's frames, which makes the order of placing and waiting part of each test. The last two
 * tests leave the table as shipped and judge the middle one of five games, with a simple player at
 * the controls or with nobody steering.
 */
#include "minigames/defence/SimgameVendingMachine.h"
#include "play/PlayTest.h"
#include "util/Random.h"

namespace {

using Box = PerfabVendingMachineBox;

// The finger goes down here, and steering follows from how far it has moved away from this point.
constexpr Vec2 kThumb{540, 1400};

class DefenceTest : public PlayTest {
protected:
    void SetUp() override { enterHome(); }

    static ConfigGameVendingMachine& table() { return tables().configGameVendingMachine; }
    static bool playing() { return SimgameVendingMachine::isSimgameVendingMachineGaming; }

    // A small table: one kind that stands still and comes in no wave, and a ring of two cans that does not turn.
    static ConfigVendingMachineCustomer& useQuietTable() {
        ConfigVendingMachineCustomer& role = table().role;
        role.hp = role.power = 10;
        role.speed = 400;
        role.speed_ball_rotate = 0;
        role.time_ball_recovery = 2;
        table().add_ball_count = 2;
        table().look = 400;
        table().treeLevel = {{5}, {5}};
        // Replaces all kinds by a single blank one. The reference that is returned points into
        // this vector, so it is valid until trees is filled anew.
        table().trees.assign(1, {});
        ConfigVendingMachineCustomer& kind = table().trees.front();
        kind.icon = "👻";
        kind.hp = 10;
        kind.power = 1;
        kind.speed = kind.speed_ball_rotate = 0;
        return kind;
    }

    // Both pointers belong to the screen that is open now, so open() has to run again after the
    // game has been left.
    void open() {
        openMiniGame(emHouseObject::Game_VendingMachine);
        screen = &shown<SimgameVendingMachine>("SimgameVendingMachine");
        machine = &shown<RoleVendingMachine>("machine");
    }
    void start() {
        open();
        tap("开始游戏");
    }

    // Uses the first kind of the list, which on the quiet table is the one that useQuietTable()
    // returned. The place is in the same coordinates as machine->LocalPostion().
    EnemyVendingMachine& enemyAt(Vec2 place) { return screen->buildEnemy(screen->listEnemyCustomer.front(), place); }
    // The box is built on the machine's own position, so it is picked up during the short wait
    // without any steering.
    void collect(Box::emVendingMachineBox kind, const std::string& key = {}) {
        screen->buildBox(kind, machine->LocalPostion(), key);
        wait(0.1);
    }
    // A blow of all the remaining hp ends the game whatever upgrades were taken, and the wait
    // lasts until the end panel shows the time survived.
    void fall() {
        machine->Hurt(machine->hp);
        run("until 坚守时间 ; wait 0.3");
    }

    // Looks at the direct children of a layer and leaves out those without the component. Fetch
    // the list anew after frames have run, since the actors in it may have been destroyed.
    template <class T>
    std::vector<T*> all(const std::string& layer) {
        std::vector<T*> found;
        for (const Node* child : screen->node.find(layer)->children()) {
            if (T* actor = child->component<T>()) found.push_back(actor);
        }
        return found;
    }
    // Each holder on the ring keeps its can as first child, and a can that is down is inactive.
    int cansInPlay() {
        return std::ranges::count_if(machine->node.find("ring")->children(),
                                     [](const Node* holder) { return holder->children().front()->isActive(); });
    }
    DefenceOffers& offers() { return *screen->node.find("panelOffers")->component<DefenceOffers>(); }

    // Away from enemies and edges, towards pickups.
    Vec2 sensibleDirection() {
        const Vec2 here = machine->LocalPostion();
        // The pull to the middle grows with the square of the distance: weak near the centre, it
        // reaches 1 at 2000 units.
        Vec2 urge = -here * (here.length() / 4e6f);
        for (const EnemyVendingMachine* enemy : all<EnemyVendingMachine>("enemies")) {
            const Vec2 away = here - enemy->node.position;
            const float reach = enemy->row().weapon != 0 ? 470 * enemy->row().scale : 300;
            // An enemy at the limit of its reach pushes with 4 * 0.2 = 0.8, and one right on the
            // machine with 4.8. Armed kinds have a longer reach, which grows with their scale.
            if (away.length() < reach) urge += away.normalized() * (4 * (1.2f - away.length() / reach));
        }
        for (const Box* box : all<Box>("boxes")) {
            const Vec2 way = box->node.position - here;
            // Boxes within machine->look need no detour and are ignored. One at 500 units pulls
            // with 100 / 500 = 0.2, so any enemy within reach outweighs it.
            if (way.length() > machine->look) urge += way.normalized() * (100 / way.length());
        }
        return urge.length() > 0.15f ? urge.normalized() : Vec2{};
    }

    // Plays until the machine falls, with five decisions a second and the offers taken as they were drawn.
    void playOut(bool moves) {
        while (!driver->find("#panelEnd") && screen->timeGame < 900) {
            driver->press(kThumb);
            while (playing() && screen->timeGame < 900) {
                // The y is negated because the finger's coordinates run the other way up than
                // those of the map.
                if (moves) driver->move(kThumb + sensibleDirection() * Vec2{100, -100});
                wait(0.2);
            }
            // The finger is lifted when play stops, since the same driver has to tap the offer;
            // the outer loop puts it down again. The limit of 900 seconds ends both loops if the
            // machine never falls.
            driver->release(kThumb);
            wait(0.3);
            if (offers().node.isActive()) driver->tap(driver->pointOf(*offers().listOpen.front().button));
        }
    }

    // The length and the earnings of the middle one of five games.
    std::pair<float, HugeInt> middleGame(bool moves) {
        start();
        // Sorted by length, with room for equal lengths, so the entry two steps after the first is
        // the median of five together with its own earnings.
        std::multimap<float, HugeInt> games;
        while (games.size() < 5) {
            playOut(moves);
            games.emplace(screen->timeGame, screen->moneyGame);
            std::printf("%s: %.0f s, %.1f minutes of income\n", moves ? "moving" : "standing", screen->timeGame,
                        screen->moneyGame.ToDouble() / game().MoneySeconds.ToDouble() / 60);
            tap("再来一局");
        }
        return *std::next(games.begin(), 2);
    }

    SimgameVendingMachine* screen = nullptr;
    RoleVendingMachine* machine = nullptr;
};

TEST(DefenceWaves, GrowWithTimeAndStopAtTheLimitsOfTheirKind) {
    ConfigVendingMachineCustomer row;
    row.time_start = 2;
    row.time_build = 2;
    row.time_change = 3;
    row.time_end = 13;
    row.count_max = 3;
    // The kind keeps reading this row, so the changes made to it further down take effect, and the
    // row has to outlive the kind.
    EnemyCustomer kind(row);
    std::vector<int> built;
    for (int second = 1; second <= 14; ++second) built.push_back(kind.advance(1, second));
    // Waves are due at every even second from 2 on. Their size grows by one at 5 and at 8, which
    // gives 1, 1, 2, 3, and then stays at count_max until 12. Second 14 lies beyond time_end.
    EXPECT_EQ(built, (std::vector{0, 1, 0, 1, 0, 2, 0, 3, 0, 3, 0, 3, 0, 0}));

    kind.restart();
    row.max_live_count = 3;
    // Two are alive and three are allowed, so a wave that would otherwise be larger is cut to one.
    kind.mapEnemyVendingMachine = {1, 2};
    EXPECT_EQ(kind.advance(10, 10), 1);
    row.time_change = 0;
    EXPECT_EQ(kind.advance(1, 11), 0);
}

TEST_F(DefenceTest, AKillPaysItsCoinsAndItsDropAndTheEndPanelListsThem) {
    ConfigVendingMachineCustomer& kind = useQuietTable();
    const std::string item = tables().configUsedTools.trees.front().name;
    const std::string piece = game()._mapRoleGameCollection.begin()->first;
    // The checks below count on exactly 1234 seconds of income for the kill.
    kind.times_money_min = 1234;
    kind.times_money_max = 1235;
    kind.lisBox = {{item, emCVMB::Box_tools, 1}};
    start();
    wait(2);
    const HugeInt before = game()._bigMoney;
    const HugeInt income = game().MoneySeconds;
    // The enemy's hp of 10 equals the machine's power, so one hit from the resting ring kills it
    // within the next frame.
    enemyAt({0, 300});
    driver->frame();
    EXPECT_EQ(screen->node.find("coins")->childCount(), 10);
    EXPECT_TRUE(heard("kenemy"));
    wait(2);
    // The money brings achievements, which raise the income while the coins land.
    EXPECT_GT(income, 0);
    EXPECT_GE(screen->moneyGame, income * 1234);
    EXPECT_LE(screen->moneyGame, game().MoneySeconds * 1234);
    // The businesses go on earning during the wait, so the total may have grown by more than the
    // game paid.
    EXPECT_GE(game()._bigMoney - before, screen->moneyGame);
    EXPECT_EQ(game().roleSimgameSave.GameVendingMachineKillers, 1);
    // Adding 0 changes nothing and is a way to get at the stored item and its amount.
    EXPECT_EQ(game().addRoleItem(item, 0, false)->amount, 1);

    collect(Box::Box_Collection, piece);
    // Unknown keys must neither break the game nor keep the end panel from listing the real finds.
    collect(Box::Box_Collection, "no such piece");
    collect(Box::Box_Tools, "no such item");
    fall();
    EXPECT_TRUE(sees(item) && sees(piece) && sees("获得奖励:" + amountText(screen->moneyGame)));
    EXPECT_EQ(game().roleSimgameSave.GameVendingMachineTimes, static_cast<int64_t>(screen->timeGame));
    tap("返回");
    EXPECT_FALSE(driver->find("#SimgameVendingMachine"));
}

TEST_F(DefenceTest, OneRevivalAGameAndAFreshStartAfterLeaving) {
    useQuietTable();
    start();
    // It stands far off and does not move, so it is still there after the revival, whereas a new
    // game has to clear it away.
    enemyAt({900, 0});
    fall();
    tap("#revive");
    watchAd();
    EXPECT_TRUE(playing() && machine->isRigidity);
    EXPECT_EQ(machine->hp, 10);
    EXPECT_EQ(all<EnemyVendingMachine>("enemies").size(), 1u);
    fall();
    EXPECT_FALSE(screen->node.find<Button>("revive")->isInteractable());

    tap("再来一局");
    EXPECT_TRUE(all<EnemyVendingMachine>("enemies").empty());
    EXPECT_LT(screen->timeGame, 0.5f);
    fall();
    EXPECT_TRUE(screen->node.find<Button>("revive")->isInteractable());

    // Leaves in the middle of a game. After reopening, the clock must still stand at 0 two seconds
    // later, which shows that no game runs on behind the start panel.
    run("tap 再来一局 ; tap #footer/home");
    open();
    wait(2);
    EXPECT_TRUE(sees("开始游戏") && sees("坚持时间:0秒"));
    tap("#help");
    EXPECT_TRUE(driver->find("#PanelDescription"));
}

TEST_F(DefenceTest, SteeringAnswersAtOnceAndEndsAtTheEdgeOfTheMap) {
    useQuietTable();
    start();
    driver->press(kThumb);
    // A move of 15 is within the dead zone and does nothing. At 60 the machine has its full speed
    // of 400 in the very next frame, with no run-up.
    driver->move(kThumb + Vec2{15, 0});
    wait(0.2);
    EXPECT_EQ(machine->LocalPostion(), Vec2{});
    driver->move(kThumb + Vec2{60, 0});
    driver->frame();
    EXPECT_NEAR(machine->LocalPostion().x, 400 * Driver::kStep, 0.01);
    wait(10);
    const Node& map = *screen->node.find("map");
    // The machine's edge stops at the map's edge, so its centre gets half the difference of the
    // two widths. The map shifts by the opposite amount, which keeps the machine in view.
    EXPECT_FLOAT_EQ(machine->LocalPostion().x, (map.size().x - machine->node.size().x) / 2);
    EXPECT_EQ(map.position, -machine->LocalPostion());
}

TEST_F(DefenceTest, AClashDownsBothWeaponsAndTheCansComeBackOneByOne) {
    ConfigVendingMachineCustomer& kind = useQuietTable();
    kind.weapon = 2;
    kind.ball_count = 1;
    kind.rotate_reverse = true;
    start();
    const bool clockwise = machine->dir_rotate;
    for (const float side : {1, -1}) {
        // The ring angle is scripted so that the single weapon points at the machine: half a turn
        // for the enemy above, none for the one below.
        const Random::Script ringAngle{side > 0 ? 180.0 : 0.0};
        const Node& enemy = enemyAt({0, 600 * side}).node;
        wait(0.2);
        EXPECT_FALSE(enemy.find("DefenceLollipop")->isActive());
        // Each clash turns the ring's direction round, so it differs after the first and is back
        // to the start after the second.
        EXPECT_EQ(machine->dir_rotate == clockwise, side < 0);
        // Takes this enemy's weapon out of play, so that it cannot knock down a can again while
        // the recovery is timed.
        enemy.find("ring")->setActive(false);
    }
    // With time_ball_recovery at 2, one can returns after two seconds and the other after two
    // more.
    EXPECT_EQ(cansInPlay(), 0);
    wait(2);
    EXPECT_EQ(cansInPlay(), 1);
    wait(2);
    EXPECT_EQ(cansInPlay(), 2);
}

TEST_F(DefenceTest, AnEnemyInTouchHurtsOnceASecondAndNeverDuringTheStun) {
    useQuietTable().way_touch = 0;
    start();
    EnemyVendingMachine& first = enemyAt({50, 0});
    // The enemy stays in touch because way_touch is 0. It hits on contact and after one and two
    // seconds, so 10 becomes 7.
    wait(2.5);
    EXPECT_EQ(machine->hp, 7);
    first.node.destroy();

    table().trees.front().way_touch = 500;
    // This blow takes hp to 6 and starts the stun. The enemy in touch neither hurts nor is thrown
    // back until it is over; then hp drops to 5 and the enemy flies 500 units, from 50 to 550.
    machine->Hurt(1);
    const EnemyVendingMachine& second = enemyAt({50, 0});
    wait(0.2);
    EXPECT_EQ(machine->hp, 6);
    EXPECT_FLOAT_EQ(second.node.position.x, 50);
    wait(1);
    EXPECT_EQ(machine->hp, 5);
    EXPECT_FLOAT_EQ(second.node.position.x, 550);
}

TEST_F(DefenceTest, ASlowFrameCarriesNoCanPastAnEnemy) {
    useQuietTable();
    table().role.speed_ball_rotate = 360;
    start();
    // A handle turns false once the enemy is destroyed, where a plain pointer would dangle. The
    // enemy must be hit by a can that sweeps over it between two long frames.
    const Handle<EnemyVendingMachine> enemy = &enemyAt(Vec2::fromAngle(10) * 300);
    for (int i = 0; i < 15; ++i) driver->frame(0.5f);
    EXPECT_FALSE(enemy);
}

TEST_F(DefenceTest, ALevelUpPausesTheGameForAnOfferAndTheVideoTakesThemAll) {
    useQuietTable().speed = 100;
    // A maximum of 0 takes an upgrade out of the offers. That leaves health, which can be taken
    // once, and attack speed, which can be taken three times.
    table().add_speed_max = table().add_ball_count_max = table().add_power_max = 0;
    table().add_hpMax_max = 1;
    table().add_hpMax = 5;
    table().add_weapon_rotate_max = 3;
    table().add_weapon_rotate = 1200;
    start();
    const Node& enemy = enemyAt({1200, 0}).node;
    machine->hp = 1;
    wait(1.2);

    // Two boxes land in one frame; the second waits for the first offer.
    screen->buildBox(Box::Box_Exp10, {});
    collect(Box::Box_Exp10);
    // The enemy walks at 100, so an unchanged position after a second proves that the game stands
    // still during the offer.
    const Vec2 frozenAt = enemy.position;
    wait(1);
    EXPECT_EQ(enemy.position, frozenAt);
    EXPECT_EQ(machine->level, 1);
    EXPECT_EQ(machine->exp, 0);
    EXPECT_TRUE(sees("生命:10-15") && sees("攻速:0.00-1,200.00") && !sees("攻击力"));
    tap("#takeAll");
    watchAd();
    // The new maximum is 10 + 5, and hp is filled up to it from the 1 set above.
    EXPECT_EQ(machine->hp, 15);
    EXPECT_FLOAT_EQ(machine->ringSpeed(), 1200);

    wait(0.3);
    // The second box now gets its offer. Health is used up, so one upgrade is left and there is
    // nothing for a video to take all of.
    ASSERT_EQ(offers().listOpen.size(), 1u);
    EXPECT_EQ(offers().listOpen.front().code, DefenceOffers::kAttackSpeed);
    EXPECT_FALSE(driver->find("#takeAll"));
    tap("攻速+");
    collect(Box::Box_Exp10);
    EXPECT_TRUE(playing());
    // The table has two levels and both are done, so another box brings no offer and the bar stays
    // full.
    EXPECT_EQ(screen->node.find<Image>("experience/fill")->fillAmount, 1);
}

TEST_F(DefenceTest, ABoxOutOfReachIsGoneAfterTenSeconds) {
    useQuietTable();
    start();
    screen->buildBox(Box::Box_Exp1, {500, 0});
    // The box lies at 500, beyond the look of 400. The two waits fall on either side of the ten
    // seconds, at 9.8 and 10.2.
    wait(9.8);
    EXPECT_EQ(all<Box>("boxes").size(), 1u);
    wait(0.4);
    EXPECT_TRUE(all<Box>("boxes").empty());
    EXPECT_EQ(machine->exp, 0);
}

TEST_F(DefenceTest, EnemiesAppearOutOfSightOnATallScreen) {
    // The old driver is destroyed before the new one is built, so the two never exist side by
    // side.
    driver = nullptr;
    driver = std::make_unique<Driver>(540, 1170);
    run("until 主页 ; wait 0.3");
    ConfigVendingMachineCustomer& kind = useQuietTable();
    // One wave of a hundred tests many places at once; a single enemy might be out of sight by
    // luck.
    kind.count_build = kind.count_max = 100;
    kind.time_change = kind.time_build = 100;
    start();
    wait(0.1);
    ASSERT_EQ(all<EnemyVendingMachine>("enemies").size(), 100u);
    for (const EnemyVendingMachine* enemy : all<EnemyVendingMachine>("enemies")) {
        EXPECT_FALSE(enemy->node.canvasBounds().overlaps(screen->node.canvasBounds()));
        EXPECT_GE(enemy->node.position.length(), table().radius_enemy);
    }
}

TEST_F(DefenceTest, OnTheShippedTableStandingStillSoonLoses) {
    // Needs the table untouched, so useQuietTable() must not be called here.
    EXPECT_LT(middleGame(false).first, 90);
}

TEST_F(DefenceTest, OnTheShippedTableMovingAndUpgradingLastsAndPays) {
    const auto [seconds, money] = middleGame(true);
    EXPECT_GT(seconds, 240);
    EXPECT_GT(money, game().MoneySeconds * 5 * 60);
    EXPECT_LT(money, game().MoneySeconds * 32 * 60);
}

}  // namespace
