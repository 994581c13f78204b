/*
 * Plays the mining game by tapping its cells and buttons, then checks the ores held, the saved
 * layer and the depth. SetUp() replaces the shipped ore table with one copper row and small
 * quotas, so that the tests can predict amounts. A layer that is already saved survives reopening,
 * so a test sets up the table before open(), or clears the saved layer when it wants another one
 * drawn.
 */
#include "minigames/mine/TableCellGameMine.h"
#include "platform/Clock.h"
#include "play/PlayTest.h"

namespace {

constexpr int kCells = 42;
constexpr const char* kCopper = "铜矿石";
constexpr const char* kIron = "铁矿石";
constexpr const char* kSilver = "银矿石";
constexpr const char* kBomb = "矿场炸弹";

class MineTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        table().games = 2;
        table().gamesAD = 2;
        table().countAD = 1;
        table().count_house = 0;
        table().bobmRecharge = 1000;
        table().trees = {ore(kCopper, 1)};
    }
    void open() { openMiniGame(emHouseObject::Game_Mine); }
    void reopen() {
        tap("返回");
        open();
    }
    void dig(int cell) { tap(fmt::format("#cell{}", cell)); }
    // Digs from cell 0 to cell 36, one hole in each of the seven rows of six. Each cell gets one
    // tap, so the shaft reaches the bottom only where the ores break at the first tap.
    void digShaft() {
        for (int cell = 0; cell < kCells; cell += 6) dig(cell);
    }
    static ConfigOreItem ore(const char* name, int taps) { return {name, name, 10, taps, 0, OreKind::OK_Tools, 0, 0}; }
    static int64_t held(const char* name) { return game().ActiveRoleItem(name)->amount; }
    static int64_t depth() { return game().roleSimgameSave.GameMineDeep; }
    static ConfigOres& table() { return tables().configOres; }
    static RoleGameMineSave& saved() { return game().roleGameMineSave; }
};

TEST_F(MineTest, AnOreTakesOneToThreeTapsAndPaysOnce) {
    // The configured count is held between one and three taps: 0 still needs one, 5 needs three.
    // The fourth tap hits an empty cell and must pay nothing.
    for (const auto& [count, taps] : {std::pair{0, 1}, {2, 2}, {5, 3}}) {
        table().trees = {ore(kCopper, count)};
        // Without this, reopening would show the layer drawn from the previous round's table.
        saved().trees.clear();
        open();
        const int64_t before = held(kCopper);
        for (int done = 1; done <= 4; ++done) {
            dig(0);
            EXPECT_EQ(held(kCopper) - before, done >= taps ? 1 : 0) << count << " after " << done;
        }
        tap("返回");
    }
}

TEST_F(MineTest, TheFogLiftsAroundHolesAndTheLayerIsKeptForTheDay) {
    open();
    // Cell 10 is in the second row and still under fog, so the tap pays nothing.
    dig(10);
    EXPECT_EQ(held(kCopper), 0);
    // Cell 5 ends the first row and uncovers cell 10, its diagonal neighbour. Cell 6 is next by
    // number but starts the following row, so it stays covered: two ores, not three.
    for (int cell : {5, 6, 10}) dig(cell);
    EXPECT_EQ(held(kCopper), 2) << "the fog does not lift around the edge of the grid";
    reopen();
    // Cells 5 and 10 are still dug after reopening, so only 15 pays.
    for (int cell : {5, 10, 15}) dig(cell);
    EXPECT_EQ(held(kCopper), 3);
    // The holes end in the third row, so there is no way down yet.
    tap("#btnNext");
    EXPECT_EQ(depth(), 0);

    // A saved layer of the wrong length is replaced by a whole new one, in which cell 5 is undug
    // again.
    saved().trees.resize(5);
    reopen();
    EXPECT_EQ(std::ssize(saved().trees), kCells);
    EXPECT_FALSE(shown<TableCellGameMine>("cell5").isDug());
}

TEST_F(MineTest, LayersRunOutAndComeBackWithAnAdvertisementOrAnotherDay) {
    open();
    digShaft();
    tap("#btnNext");
    EXPECT_EQ(depth(), 1);
    run("wait 0.6 ; until 增加4层 ; tap #btnLookAD ; wait 0.4 ; tap #tipAD");
    watchAd();
    driver->until("(2/6)");
    saved().countGameDay = 5;
    driver->until("明天再来吧！");
    // The quota returns on any other day, also when the clock has gone back.
    for (const double shift : {86400, -86400}) {
        saved().countGameDay = 5;
        Clock::Advance(shift);
        reopen();
        EXPECT_TRUE(sees("(1/2)"));
    }
}

TEST_F(MineTest, TheMeterPaysBombsAndABombCollectsEachOreOnce) {
    // The meter goes from 950 to 3050, which pays three bombs at 1000 each and leaves 50.
    table().trees[0].bobmScore = 2100;
    saved().bobmScroe = 950;
    open();
    dig(0);
    EXPECT_EQ(held(kBomb), 3);
    EXPECT_EQ(saved().bobmScroe, 50);
    // Ores that score nothing keep the blast from earning new bombs, so the count shows just the
    // one spent.
    table().trees[0].bobmScore = 0;
    tap("#btnBobm");
    // Cell 0 was paid when it was dug; the bomb adds the other 41.
    EXPECT_EQ(held(kCopper), kCells);
    EXPECT_EQ(game().roleSimgameSave.GameMinePlayCount, kCells);
    EXPECT_EQ(held(kBomb), 2);
    // Nothing is left to dig: the bomb is kept for the next layer, and the player is told so.
    tap("#btnBobm");
    driver->until("炸弹留到下一层再用");
    EXPECT_EQ(held(kBomb), 2);
    EXPECT_EQ(held(kCopper), kCells);
}

TEST_F(MineTest, AnOreEndsWithItsDepthWindow) {
    game().roleSimgameSave.GameMineDeep = 1;
    table().trees = {ore(kCopper, 1), ore(kIron, 1), ore(kSilver, 1)};
    table().trees[1].deepMax = 1;
    table().trees[2].deepMin = 2;
    open();
    digShaft();
    EXPECT_GT(std::ranges::count(saved().trees, kIron, &RoleGameMineItemSave::name), 0);
    tap("#btnNext");
    // At depth 2 iron is past its deepMax of 1, while silver's deepMin of 2 must be exceeded, not
    // just reached. Copper, with both bounds at 0, is not limited.
    EXPECT_EQ(std::ranges::count(saved().trees, kCopper, &RoleGameMineItemSave::name), kCells);
}

TEST_F(MineTest, BusinessesAddLayersAndBuffsWeighTheirKindOfOre) {
    table().count_house = 10;
    // 25 units at 10 per layer give two whole extra layers on top of the two in the table.
    game().addHouse(table().key_house, 25, false);
    table().trees = {ore(kCopper, 1), ore("鸡蛋", 1)};
    game().addGameBuffer("地下菜园", 0);
    open();
    EXPECT_TRUE(sees("(1/4)"));
    const BuffPtr buff = game().findGameBuffer("地下菜园");
    // Both ores weigh 10; the buff multiplies one of them and leaves the other.
    EXPECT_EQ(MineOres().pool().GetAllWeight(), 10 + 10 * std::stoi(buff->configGameBufferItem->times));
}

TEST_F(MineTest, ExchangesTakeOnlyWhatIsAskedForAndFits) {
    const int64_t rate = game().ExchangeOre(kCopper, kIron);
    game().addRoleItem(kCopper, 4 * rate, false);
    open();
    // The panel starts at the four that the copper can pay for, and one tap on less makes it
    // three.
    run("tap #stock1/tile ; wait 0.3 ; tap #less ; until 兑换数量:3 ; tap #btnExchange");
    EXPECT_EQ(held(kCopper), rate);
    EXPECT_EQ(held(kIron), 3);

    RoleItem& iron = *game().finRoleItem(kIron);
    iron.amount = iron.capacity() - 1;
    game().addRoleItem(kCopper, rate, false);
    run("tap #stock1/tile ; wait 0.3 ; tap #btnExchangeAll");
    // The copper would pay for two, but iron has room for one, so one rate of copper stays.
    EXPECT_EQ(held(kCopper), rate);
    // The exchange then carries on from iron to silver, until less iron is left than one silver
    // costs.
    EXPECT_LT(held(kIron), game().ExchangeOre(kIron, kSilver));
}

}  // namespace
