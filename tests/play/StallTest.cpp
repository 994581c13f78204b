/*
 * Plays the stall on altered tables and compares balance, stock, cash boxes and statistics with
 * sums worked out by hand. A test sets up tables, money or goods, then drives frames with taps and
 * waits while customers walk in, sit, get served and pay into the box of their seat. Money in a
 * box reaches the balance by a touch, or when the stall is left, saved or quit. The stall reads
 * the same tables that the tests write, so a weight changed after opening steers who comes next.
 */
#include "minigames/stall/CustomerStreet.h"
#include "minigames/stall/GameStreetControl.h"
#include "platform/Clock.h"
#include "play/PlayTest.h"
#include "ui/SignLayer.h"
#include "util/Random.h"

using enum emCustomerClass;

namespace {

// The stall with figures of the test's own: only ordinary customers, one goods line that costs 10 and sells for 30, and
// no income, so that every change of the balance comes from the stall.
class StallTest : public PlayTest {
protected:
    // Locks all goods lines behind a million stalls, then reopens the first at one stall, which
    // the last line supplies. Weights of 0 keep the special customers out until a test gives one
    // of them a weight.
    void SetUp() override {
        enterHome();
        for (ConfigItemDataStreet& line : tables().configDataStreet.trees) line.int_house = 1'000'000;
        goods().int_house = 1;
        goods().int_cost = 10;
        goods().price_percent = 30000;
        street().Richer.order = street().Ghost.order = street().Cat.order = 0;
        street().Moneyer.order = street().Purchase.order = 0;
        street().timeProcessing = 6;
        street().nStreetMaxCount = 100;
        street().value_count = 200;
        game().addHouse(StreetRules::keyGame, 1, false);
    }

    static ConfigStreet& street() { return tables().configstreet; }
    static ConfigItemDataStreet& goods() { return tables().configDataStreet.trees.front(); }
    static HugeInt stock() { return game().amountItemStreet(goods().name); }
    // Adds the difference, which may be negative: going from 120 to 100 adds -20. ownStalls()
    // works the same way, so its count is a total that includes the stall from SetUp().
    static void setMoney(const HugeInt& money) { game().addMoney(money - game().MyMoney()); }
    static void ownStalls(int64_t count) {
        game().addHouse(StreetRules::keyGame, count - game().amountHouse(StreetRules::keyGame), false);
    }
    static void startBuff(const std::string& name) {
        ASSERT_TRUE(game().addGameBuffer(name, 0));
        game().updateMoney();
    }
    // After the first customer, the next one takes that long.
    static void customersEvery(float seconds) { street().timeCustomerMin = street().timeCustomerMax = 2 * seconds; }

    void open() {
        // Income is paid from frame time, which this keeps from ever reaching a second.
        game()._fTime = -1e6f;
        openMiniGame(GameStreetControl::minGameKey);
    }
    GameStreetControl& screen() { return shown<GameStreetControl>("GameStreetControl"); }
    const HugeInt& boxMoney(int box) { return shown<GameObjectStreetCashier>(fmt::format("box{}", box)).money(); }
    bool isShown(const std::string& path) { return driver->find("#" + path) != nullptr; }

    // Checks the condition before each frame, so one that already holds costs no time. After 60 *
    // 60 frames, a minute at 60 a second, it throws, which ends the test even from inside a
    // helper.
    template <class Condition>
    void waitUntil(Condition done) {
        for (int frames = 0; !done(); ++frames) {
            if (frames > 60 * 60) throw DriveError("waited a minute in vain");
            driver->frame();
        }
    }
    CustomerStreet& seatedCustomer() {
        waitUntil([&] { return isShown("CustomerStreet"); });
        auto& customer = shown<CustomerStreet>("CustomerStreet");
        waitUntil([&] { return customer.status >= CustomerStreet::CSS_Wait; });
        return customer;
    }
    // Takes the weight by reference because it must change the table's own field, as in
    // meetOnly(street().Richer.order). The other weights are 0 by then, and the next customer is
    // 1000 seconds away. The final wait lets the figure walk to where it can be tapped.
    void meetOnly(int32_t& order) {
        street().orderCustomerNormal = 0;
        order = 1;
        customersEvery(1000);
        open();
        wait(2.5);
    }
};

TEST_F(StallTest, GoodsAreStockedSoldAndCollected) {
    customersEvery(1000);
    setMoney(100);
    open();
    tap("#goods0");
    EXPECT_EQ(game().MyMoney(), 90);
    EXPECT_EQ(stock(), 1);
    EXPECT_TRUE(heard("sPurchase"));

    seatedCustomer();
    // Serving takes the 6 seconds of timeProcessing: at 5.8 the box is still empty, at 6.2 the 30
    // are in it.
    wait(5.8);
    EXPECT_EQ(boxMoney(0), 0);
    wait(0.4);
    EXPECT_EQ(boxMoney(0), 30);
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(game().MyMoney(), 90);

    // The second tap finds the box empty, so the balance rises once, from 90 to 120. The earnings
    // shown are 30 less the cost of 10, while bigStreetMoney counts the full 30.
    run("tap #box0 ; tap #box0 ; wait 1.5");
    EXPECT_EQ(game().MyMoney(), 120);
    EXPECT_TRUE(sees("经营收益:20"));
    EXPECT_FALSE(isShown("PerfabStreetMoney"));
    EXPECT_FALSE(isShown("CustomerStreet"));
    EXPECT_EQ(game().roleSimgameSave.bigStreetMoney, 30);
    EXPECT_EQ(game().roleSimgameSave.bigStreetSellCount, 1);
    EXPECT_EQ(game().roleSimgameSave.StreetCustomCount, 1);
    tap("返回");
    EXPECT_FALSE(isShown("GameStreetControl"));
}

TEST_F(StallTest, TheLastUnitGoesToOneCustomerAndTheOthersLeaveUnserved) {
    customersEvery(1);
    game().addItemStreet(goods().name, 1);
    open();
    wait(30);
    // Which seat gets the unit is left open, so the four boxes are added up.
    EXPECT_EQ(boxMoney(0) + boxMoney(1) + boxMoney(2) + boxMoney(3), 30);
    EXPECT_EQ(game().roleSimgameSave.StreetCustomCount, 1);
    EXPECT_FALSE(heard("AngryC")) << "nobody is served goods that are promised to another";

    game().addItemStreet(goods().name, 50);
    wait(25);
    for (int box = 0; box < 4; ++box) EXPECT_GE(boxMoney(box), 30) << "the seats were given up";
}

TEST_F(StallTest, ATappedCustomerIsSoldGoodsThatAreBoughtIn) {
    customersEvery(1000);
    open();
    seatedCustomer();
    tap("#btnCustomerHand");
    wait(6.3);
    // Nothing was in stock, so the unit is bought in for 10 and the box gets 30 - 10.
    EXPECT_EQ(boxMoney(0), 20);
    EXPECT_EQ(stock(), 0);
}

TEST_F(StallTest, AutoBuyChargesABulkBuyerOnlyForTheMissingUnits) {
    // With 250 stalls a bulk buyer wants 3 + 250 / 50 = 8 units, the X8 on the sign. The
    // value_count of 2 at the end would give 3 + 125 = 128, which is cut to 100.
    street().Purchase = {.order = 0, .value = 3, .value_count = 50, .waitSpeed = 1};
    ownStalls(250);
    game().addUpgradeStreet("随叫随到的货车");
    game().addItemStreet(goods().name, 2);
    meetOnly(street().Purchase.order);
    EXPECT_TRUE(sees("X8") && sees("∞"));
    waitUntil([&] { return boxMoney(0) > 0; });
    // Eight units at 60 make 480; two are in stock and the other six cost 60 to buy, which leaves
    // 420.
    EXPECT_EQ(boxMoney(0), 8 * 60 - 6 * 10);
    EXPECT_EQ(stock(), 2);
    street().Purchase.value_count = 2;
    EXPECT_EQ(StreetRules::bulkAmount(), 100);
}

TEST_F(StallTest, EveryBonusRaisesThePrice) {
    ownStalls(450);
    startBuff("供不应求");
    const int buffFactor = std::stoi(game().roleStreetMiniGameBuffer->configGameBufferItem->times);
    game()._percentStreetItemPrice = 5000;
    game().bigGamePoint = 100;
    street().Moneyer.min_value = 4;
    street().Moneyer.max_value = 5;
    // The bonuses multiply instead of adding up. The 4 is certain although it comes from a range,
    // because the upper bound of 5 is left out.
    EXPECT_EQ(StreetRules::calculatePrice(goods(), Customer_Money, 2), 45 * 4 * 3 * 2 * buffFactor * 2);
}

TEST_F(StallTest, AHundredBuysWhatMoneyAndRoomAllow) {
    // Customers who cannot walk never reach a seat, so no sale changes the stock between the taps.
    street().speedCustomerMove.x = 0;
    open();
    tap("#buy100");
    // At 10 a unit and with room for 100, 75 pays for 7, a stock of 60 leaves room for 40, a full
    // stock takes none, 9 is too little for one, and a debt must give 0 rather than a negative
    // amount.
    const struct {
        int money, stock, bought;
    } cases[] = {{75, 60, 7}, {5000, 60, 40}, {5000, 100, 0}, {9, 0, 0}, {-500, 5, 0}};
    for (const auto& [money, before, bought] : cases) {
        SCOPED_TRACE(money);
        game()._bigMoney = money;
        game().findItemStreet(goods().name, true)->amount = before;
        tap("#goods0");
        EXPECT_EQ(stock(), before + bought);
        EXPECT_EQ(game().MyMoney(), money - 10 * bought);
        EXPECT_GE(StreetRules::restock(goods(), before, 100).amountBuy, 0);
    }
    // The last case leaves 5 in stock, so the price shown is for the 95 that still fit, in red
    // because a balance of -500 cannot pay it.
    EXPECT_EQ(screen().node.find<Text>("goods0/textPrice")->text(), inRed("950"));
}

TEST_F(StallTest, ServingInNoTimeIsFastButFinite) {
    street().timeProcessing = 0;
    customersEvery(1000);
    game().addItemStreet(goods().name, 1);
    open();
    EXPECT_TRUE(std::isfinite(StreetRules::servingSpeed()));
    seatedCustomer();
    wait(0.3);
    EXPECT_EQ(boxMoney(0), 30);
}

TEST_F(StallTest, ABoxShowsTenCoinsAndATouchEmptiesTheBoxesNearIt) {
    open();
    for (int sale = 0; sale < 10; ++sale) screen().addSitMoney(5, 1, 0);
    EXPECT_TRUE(heard("CustomerC"));
    // The box already shows its ten coins, so an eleventh sale makes no sound, but its 5 still
    // count: 11 * 5 + 100 = 155 below.
    screen().addSitMoney(5, 1, 0);
    EXPECT_FALSE(heard("CustomerC"));
    screen().addSitMoney(100, 1, 1);
    screen().addSitMoney(1000, 1, 2);
    // Only the first row, boxes 0 to 3, is open, so place 12 has no box and its 9999 must not
    // reach the balance.
    screen().addSitMoney(9999, 1, 12);
    setMoney(0);
    driver->tap((driver->pointOf("#box0") + driver->pointOf("#box1")) / 2);
    EXPECT_EQ(game().MyMoney(), 155);
    EXPECT_EQ(boxMoney(2), 1000);
}

TEST_F(StallTest, MoneyLeftInTheBoxesIsPaidOnceOnLeavingPausingAndQuitting) {
    setMoney(0);
    open();
    screen().addSitMoney(1000, 1, 0);
    tap("返回");
    EXPECT_EQ(game().MyMoney(), 1000);

    open();
    screen().addSitMoney(20'000, 1, 1);
    // Pays the box out while the stall stays open: 1000 + 20,000. The tap that follows must find
    // nothing left.
    game().settleAndSave();
    EXPECT_EQ(game().MyMoney(), 21'000);
    tap("#box1");
    EXPECT_EQ(game().MyMoney(), 21'000);

    screen().addSitMoney(300'000, 1, 2);
    enterHome();
    EXPECT_GE(game().MyMoney(), 321'000);
    EXPECT_LT(game().MyMoney(), 322'000) << "a few seconds of income at most";
    // addSitMoney() was called directly, without a customer, so the sales statistics stay at 0.
    EXPECT_EQ(game().roleSimgameSave.bigStreetMoney, 0);
}

TEST_F(StallTest, TheRichManPaysForEveryTapAndCountsOnce) {
    street().Richer.min_value = 4;
    street().Richer.max_value = 5;
    meetOnly(street().Richer.order);
    setMoney(0);
    run("tap #btnCustomer ; tap #btnCustomer ; tap #btnCustomer");
    // Without income both sides of the next check would be 0 and it would prove nothing. Each tap
    // pays 4 times MoneySeconds, the lower end of the range, so three taps pay 12 times.
    ASSERT_GT(game().MoneySeconds, 0);
    EXPECT_EQ(game().MyMoney(), game().MoneySeconds * 12);
    EXPECT_EQ(game().roleSimgameSave.StreetCustomCount, 1);
}

// A rich man who walks behind a seated customer is tipped, not the customer sold to, where the two overlap.
TEST_F(StallTest, TheRichManTakesTheTapWhereHeOverlapsASeatedCustomer) {
    street().Richer.min_value = 4;
    street().Richer.max_value = 5;
    street().Richer.speed.x = 0;
    customersEvery(1);
    open();
    // The seated customer must come first, while only ordinary ones are drawn; the weights are
    // then swapped so that a rich man comes next. His speed of 0 keeps him where the test puts
    // him.
    CustomerStreet& seated = seatedCustomer();
    street().orderCustomerNormal = 0;
    street().Richer.order = 1;
    waitUntil([&] { return isShown("ObjectCustomerStreetRicher"); });
    Node& richer = *driver->find("#ObjectCustomerStreetRicher");
    Node& figure = *driver->find("#ObjectCustomerStreetRicher/btnCustomer");
    Node& hand = *driver->find("#CustomerStreet/btnCustomerHand");
    // Moves him by the distance between the two centres: with the hand at 420 and his figure at
    // 300, he goes 120 to the right. The assertion below makes sure that the tap really hits both.
    richer.setCanvasPosition(richer.canvasPosition() + hand.canvasBounds().center() - figure.canvasBounds().center());
    driver->frame();
    ASSERT_TRUE(figure.canvasBounds().contains(hand.canvasBounds().center()));
    setMoney(0);
    driver->tap(driver->pointOf(hand));
    EXPECT_EQ(game().MyMoney(), game().MoneySeconds * 4);
    EXPECT_EQ(seated.status, CustomerStreet::CSS_Wait) << "the customer was sold to";
}

TEST_F(StallTest, TheGhostLeavesItsBuffOnTheLastTap) {
    street().Ghost.time_start = "11:00";
    street().Ghost.time_end = "13:00";
    street().Ghost.min_value = 3;
    street().Ghost.max_value = 4;
    meetOnly(street().Ghost.order);
    // Two taps stay below the lowest count of 3; four reach the upper bound, whatever number is
    // drawn.
    run("tap #btnCustomer ; tap #btnCustomer");
    EXPECT_FALSE(game().findGameBuffer(street().Ghost.buff));
    run("tap #btnCustomer ; tap #btnCustomer ; wait 1");
    EXPECT_TRUE(game().findGameBuffer(street().Ghost.buff));
    EXPECT_EQ(game().roleSimgameSave.StreetCustomCount, 1);
    EXPECT_TRUE(isShown("GameStreetControl/ObjectBuffItem"));
    EXPECT_FALSE(isShown("ObjectCustomerStreetRicher"));
}

TEST_F(StallTest, TheCrowdFollowsTheHourAndTheBuff) {
    // Weights of 1000, 100, 10 and 1 make the sum show digit by digit who is in the pool: 1110 at
    // 23:00 is all but the cat. The ghost's hours run past midnight, and its last minute still
    // counts, so at 06:00 it overlaps with the cat.
    street().orderCustomerNormal = 1000;
    street().Richer.order = 100;
    street().Ghost = {.order = 10, .speed = {}, .buff = "", .time_start = "22:00", .time_end = "06:00"};
    street().Cat = {.order = 1, .speed = {}, .buff = "", .time_start = "06:00", .time_end = "12:00"};
    const auto weightAt = [](const std::string& time) {
        return StreetRules::customerPool(*DateTime::Parse("2026-03-14 " + time)).GetAllWeight();
    };
    EXPECT_EQ(weightAt("23:00:00"), 1110);
    EXPECT_EQ(weightAt("06:00:00"), 1111);
    EXPECT_EQ(weightAt("12:00:01"), 1100);
    // This rate of 2 is why customersEvery() doubles its seconds.
    EXPECT_EQ(StreetRules::spawnRate(), 2);
    startBuff(street().nStreetBufferAD);
    EXPECT_EQ(weightAt("12:00:01"), 1300);
    EXPECT_GT(StreetRules::spawnRate(), 2);
}

TEST_F(StallTest, WithNothingOnSaleNobodySits) {
    // Locks the line that SetUp() opened, so nothing is left to buy. The figure that comes then
    // only walks past and is not counted as a customer.
    goods().int_house = 1'000'000;
    street().Ghost.time_start = "11:00";
    street().Ghost.time_end = "13:00";
    meetOnly(street().Ghost.order);
    EXPECT_EQ(shown<CustomerStreet>("CustomerStreet").status, CustomerStreet::CSS_Walk);
    waitUntil([&] { return !isShown("CustomerStreet"); });
    EXPECT_EQ(game().roleSimgameSave.StreetCustomCount, 0);
}

TEST_F(StallTest, ARowOpensForEnoughStallsAndMoney) {
    open();
    const auto& upgrade = *tables().configstreetupgrade.find(shown<GameStreetStallFree>("vacant0").upgrade);
    tap("#vacant0/unlock");
    wait(0.3);
    EXPECT_TRUE(sees(tables().text("not_enough_street")));
    tap("确定");

    ownStalls(upgrade.int_house.ToInt64());
    setMoney(upgrade.int_price - 1);
    tap("#vacant0/unlock");
    EXPECT_FALSE(isShown("row1"));
    setMoney(upgrade.int_price);
    tap("#vacant0/unlock");
    EXPECT_EQ(game().MyMoney(), 0);
    EXPECT_TRUE(isShown("row1") && isShown("scenery1") && isShown("vacant1"));
    EXPECT_FALSE(isShown("vacant0") || isShown("row2"));

    game().addItemStreet(goods().name, 50);
    // Box 4 is the first of the new row, so money in it shows that customers sit there too.
    waitUntil([&] { return boxMoney(4) > 0; });
}

TEST_F(StallTest, TheTracksSellEveryUpgradeThatTheyNameInOrder) {
    ownStalls(1000);
    open();
    run("tap #openUpgrades ; wait 0.3");
    for (int i = 0; isShown(fmt::format("track{}", i)); ++i) {
        const auto& track = shown<PerfabsUpgradeStreetItem>(fmt::format("track{}", i));
        const std::string button = fmt::format("#track{}/buttonUpgrade", i);
        // The button offers one upgrade at a time, so the names must be bought in the order of
        // key_upgrade. The short waits let the button take in the new balance.
        for (const std::string& name : track.key_upgrade) {
            const ConfigStreetUpgradeItem* row = tables().configstreetupgrade.find(name);
            ASSERT_TRUE(row) << name;
            setMoney(row->int_price - 1);
            run("wait 0.05 ; tap " + button);
            EXPECT_FALSE(game().checkUpgradeStreet(name));
            setMoney(row->int_price);
            run("wait 0.05 ; tap " + button);
            EXPECT_TRUE(game().checkUpgradeStreet(name)) << name;
            EXPECT_EQ(game().MyMoney(), 0);
        }
        EXPECT_FALSE(driver->find(button));
    }
    EXPECT_TRUE(game()._autobuy);
    EXPECT_TRUE(isShown("row2"));
}

TEST_F(StallTest, TheAdvertisementDrawsACrowdUntilTheDaysLimit) {
    street().nStreetMaxCountAD = 1;
    game().addItemStreet(goods().name, 50);
    // The clock advances by none, one and minus two days, so the passes play on day 0, 1 and -1.
    // The count is 1 in each, so a new date in either direction starts it afresh.
    for (const double days : {0, 1, -2}) {
        Clock::Advance(days * Zentavo::kSecondsPerDay);
        open();
        run("tap #buttonAD ; wait 0.3 ; tap #watchAD");
        watchAd();
        EXPECT_TRUE(game().findGameBuffer(street().nStreetBufferAD));
        run("tap #watchAD ; tap #contentAD/close ; tap 返回");
        EXPECT_EQ(game().roleSimgameStreetSave.countAD, 1);

        open();
        tap("#buttonAD");
        EXPECT_FALSE(isShown("contentAD") || isShown("textAD"));
        wait(3);
        EXPECT_GT(boxMoney(0), 0) << "in a crowd customers pay as soon as they sit";
        tap("返回");
    }
}

// Customers walk through each other with signs above their heads. Whatever sign shows lies whole on the screen and
// covers no other, in a window of any shape, and the ones that ask the player to act (the money in a box, a call for
// goods) are never the ones that make way.
TEST_F(StallTest, SignsShowWholeAndApartInAnyWindow) {
    for (const std::pair<int, int>& window : {std::pair{540, 960}, {720, 1600}, {1080, 1440}}) {
        windowSize = window;
        SetUp();
        game().addItemStreet(goods().name,
                             -static_cast<int32_t>(stock().ToInt64()));  // what the last window's game saved
        for (const char* row : {"盘下隔壁摊", "包下整条街"}) game().addUpgradeStreet(row);
        street().orderCustomerNormal = 6;
        street().Richer.order = 2;
        street().Purchase.order = 1;
        street().Ghost = {.order = 1,
                          .speed = street().Richer.speed,
                          .min_value = 50,
                          .max_value = 60,
                          .buff = "",
                          .time_start = "11:00",
                          .time_end = "13:00"};
        customersEvery(0.7f);
        open();
        const auto& layer = shown<SignLayer>("signLayer");
        // A hair's breadth for the rounding of the push.
        const Rect screen = driver->find("#GameStreetControl")->canvasBounds().grown(0.01f);
        std::map<std::string, int> shownFrames;
        std::string fault;
        for (int frame = 0; frame < 30 * 60 && fault.empty(); ++frame) {
            // For the first 15 seconds nothing is in stock, which brings out the calls for goods;
            // the 100 units then bring sales and money in the boxes.
            if (frame == 15 * 60) game().addItemStreet(goods().name, 100);
            driver->frame();
            std::vector<Rect> drawn;
            for (const Node* sign : layer.signs()) {
                const std::string what = fmt::format("{} {} at frame {} in {}x{}", sign->tag, sign->parent()->name,
                                                     frame, window.first, window.second);
                if (sign->opacity <= 0) {
                    if (sign->tag == "price" || sign->tag == "call") fault = "hidden: " + what;
                    continue;
                }
                const Rect bounds = layer.boundsOf(*sign);
                if (!screen.contains(bounds.min) || !screen.contains(bounds.max)) fault = "cut: " + what;
                if (std::ranges::any_of(drawn, [&](const Rect& other) { return other.overlaps(bounds); })) {
                    fault = "covering: " + what;
                }
                drawn.push_back(bounds);
                ++shownFrames[sign->tag];
            }
        }
        EXPECT_EQ(fault, "");
        // A kind of sign that never showed would have passed the checks above without being
        // tested.
        for (const char* kind : {"price", "offer", "call", "hint", "wish"}) EXPECT_GT(shownFrames[kind], 0) << kind;
    }
}

// The hint for the first purchase rings the buy button and covers no word of its label.
TEST_F(StallTest, TheFirstPurchaseHintCoversNoWords) {
    setMoney(100);
    open();
    const Node* hint = driver->find("#goods0/guide");
    ASSERT_TRUE(hint);
    int words = 0;
    for (const Node* child : driver->find("#goods0/open")->children()) {
        const auto* text = dynamic_cast<const Text*>(child);
        if (!text) continue;
        ++words;
        EXPECT_FALSE(hint->canvasBounds().overlaps(text->canvasBounds())) << text->text();
    }
    // The count makes sure that the loop found the label's words and did not pass by comparing
    // nothing.
    EXPECT_EQ(words, 3);
}

}  // namespace
