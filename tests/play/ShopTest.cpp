/*
 * Plays the shop by tapping through its screens, then reads the save and the balance to see what
 * the taps did. The fixture starts from home; a test that needs known offers writes them and the
 * timer into the save before it opens the shop. The tests follow a sale, a refused sale,
 * restocking by timer and by advertisement, and the way out through kitchen and bag.
 */
#include "platform/Clock.h"
#include "play/PlayTest.h"
#include "shell/CanvasGameStreet.h"
#include "shell/HomeCanvasMgr.h"

namespace {

class Shop : public PlayTest {
protected:
    Shop() { enterHome(); }

    void open() { openMiniGame(emHouseObject::Game_Store); }
    void reopen() {
        tap("#footer/home");
        open();
    }
    static StoreSave& save() { return game().storeSave; }
    static const ConfigStoreItem& offerOf(ConfigStoreItem::emStoreItem kind) {
        return *firstRowWith(tables().configStore.trees, &ConfigStoreItem::_class, kind);
    }
    // Offers and timer must be in the save before open(); 1000 seconds on the timer keep the free
    // restock from coming due meanwhile.
    void openWith(const std::vector<StoreItemSave>& assortment) {
        save().time = 1000;
        save().listStoreItem = assortment;
        open();
    }
    void restockByAd() {
        run("tap #restock ; until 看广告刷新商店 ; wait 0.3 ; tap #tipAD");
        watchAd();
    }
    static int openGames() { return CanvasGameStreet::instance->node.childCount(); }
};

TEST_F(Shop, SellsEachOfferOnceAndRemembersIt) {
    const ConfigStoreItem& item = offerOf(ConfigStoreItem::Prop_used);
    const ConfigStoreItem& piece = offerOf(ConfigStoreItem::Prop_collection);
    game().myBee(0);
    openWith({{item.name}, {piece.name}, {"下架的商品"}});
    EXPECT_FALSE(driver->find("#offer2/btnBuy"));
    run("tap #offer0/btnBuy ; until 金豆数量不足");
    EXPECT_EQ(save().listStoreItem[0].status, 0);

    // One more than both prices together, so a balance of 1 afterwards proves that each offer was
    // charged exactly once.
    game().addBee(item.price + piece.price + 1);
    run("tap #offer0/btnBuy ; tap #offer1/btnBuy ; wait 1");
    EXPECT_EQ(game().myBee(), 1);
    EXPECT_EQ(game().finRoleItem(item.name)->amount, item.count);
    EXPECT_EQ(game().amountGameCollection(piece.name), 1);

    enterHome();
    open();
    EXPECT_TRUE(driver->find("#offer0/stamp"));
    EXPECT_FALSE(driver->find("#offer0/btnBuy"));
}

TEST_F(Shop, AnOfferThatDoesNotFitIsNotPaidFor) {
    const ConfigStoreItem& item = offerOf(ConfigStoreItem::Prop_used);
    RoleItem& stack = *game().ActiveRoleItem(item.name);
    // One unit too many: with a capacity of 99 and a count of 5, 95 are held and a sale would make
    // 100. The balance below is the exact price, so lack of room is the one reason left to refuse.
    const int64_t held = stack.amount = stack.capacity() - item.count + 1;
    game().myBee(item.price);
    openWith({{item.name}});
    run("tap #offer0/btnBuy ; until 背包放不下了");
    EXPECT_EQ(game().myBee(), item.price);
    EXPECT_EQ(stack.amount, held);
    EXPECT_EQ(save().listStoreItem[0].status, 0);
}

TEST_F(Shop, StocksItselfOnceAndThenForFreeWhenTheTimerHasRunOut) {
    const auto period = static_cast<double>(tables().configStore.timeStoreFlush);
    open();
    ASSERT_EQ(save().listStoreItem.size(), 6u);
    EXPECT_NEAR(save().time, period, 1);
    save().listStoreItem[0].status = 1;

    quit();
    Clock::Advance(period + 60);
    enterHome();
    open();
    // The timer ran out while the game was closed, yet the sold offer is still there: the restock
    // waits for the tap.
    EXPECT_EQ(save().listStoreItem[0].status, 1);
    tap("免费刷新");
    EXPECT_EQ(save().listStoreItem[0].status, 0);
    EXPECT_NEAR(save().time, period, 1);

    // 25 hours, 1 minute and 1.9 seconds: the hours run on past 24 and the fraction is cut off,
    // not rounded.
    save().time = 90061.9;
    wait(0.05);
    EXPECT_TRUE(sees("下轮商品刷新 25:01:01"));
}

TEST_F(Shop, AdvertisementsRestockUpToADailyLimitAndLeaveTheTimer) {
    tables().configStore.countMaxAD = 1;
    openWith({});
    // The clock goes a day forward, then two back, which ends a day before the start. A new date
    // in either direction clears the count.
    for (const int days : {1, -2}) {
        restockByAd();
        EXPECT_EQ(save().listStoreItem.size(), 6u);
        EXPECT_LT(save().time, 1000);
        reopen();
        tap("#restock");
        EXPECT_FALSE(sees("看广告刷新商店"));
        EXPECT_EQ(save().countAD, 1);

        Clock::Advance(days * 86400.0);
        reopen();
        EXPECT_EQ(save().countAD, 0);
    }
}

TEST_F(Shop, TheWayThroughKitchenAndBagLeavesNoScreenBehindAndNoTabShowing) {
    const std::pair<const char*, const char*> waysOut[] = {
        {"tap #GameObject_Package/back ; tap #footer/back", "#tabPanel4"},
        {"tap #GameObject_Package/back ; tap #footer/home", "#tabPanel2"},
        {"tap #GameObject_Package/home", "#tabPanel2"},
    };
    for (const auto& [way, tab] : waysOut) {
        SCOPED_TRACE(way);
        open();
        run("tap #bag ; tap #GameObject_Package/back");
        EXPECT_FALSE(HomeCanvasMgr::Instance->tabsAreShown());
        tap("#kitchen");
        // A single child means that the kitchen has taken the shop's place instead of opening on
        // top of it.
        EXPECT_EQ(openGames(), 1);
        EXPECT_TRUE(driver->find("#GameKitchenControl"));
        EXPECT_FALSE(driver->find("#tabPanel4"));

        tap("#bag");
        run(way);
        EXPECT_EQ(openGames(), 0);
        EXPECT_FALSE(driver->find("#GameObject_Package"));
        EXPECT_TRUE(driver->find(tab));
    }
}

}  // namespace
