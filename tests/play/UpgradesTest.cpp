// The upgrades tab, by real taps.
#include "play/PlayTest.h"
#include "screens/upgrades/UpgradeCavansScene.h"
#include "shell/HomeCanvasMgr.h"

namespace {

// Starts from home, so that a test can choose offers and balance before it taps. A card that is
// sold keeps its place while the tab stays open; going to another tab and back draws the list
// anew.
class UpgradesTest : public PlayTest {
protected:
    // Unlocks the cheapest offers, opens the tab and returns their rows.
    std::vector<const ConfigStreetUpgradeItem*> openWithOffers(size_t count) {
        // Sets the flag directly, so no unlock condition has to be met, and does so before the tab
        // opens. A count above the list's length gives all the offers there are.
        std::vector<const ConfigStreetUpgradeItem*> rows;
        for (const auto& offer : HomeCanvasMgr::Instance->listConfigStreetUpgradeItem) {
            if (rows.size() == count) break;
            offer->acitve = true;
            rows.push_back(offer->configStreetUpgradeItem);
        }
        tap("升级");
        return rows;
    }

    void setMoney(const HugeInt& money) {
        game().addMoney(money - game().MyMoney());
        wait(0.05);
    }

    void SetUp() override { enterHome(); }
};

TEST_F(UpgradesTest, ACardSellsOnceAtTheDiscountedPriceAndStaysUntilTheTabIsShownAgain) {
    const ConfigStreetUpgradeItem& row = *openWithOffers(1).front();
    const HugeInt price = row.int_price - row.int_price / 4;
    setMoney(price - 1);
    // The discount changes while another tab shows, so that the return draws the new price: 2500
    // takes a quarter off, and 1000 becomes 750. The balance is still one short of that.
    tap("电脑");
    game().EvolutionUpgradeCheap = 2500;
    tap("升级");
    EXPECT_EQ(driver->find("#ObjectStreet")->find<Text>("txtPrice")->text(), amountText(price));
    tap(row.name);
    EXPECT_FALSE(game().checkUpgradeStreet(row.name));
    EXPECT_FALSE(heard("PurchaseUpgrade"));

    game().addMoney(1);
    tap(row.name);
    EXPECT_TRUE(game().checkUpgradeStreet(row.name));
    EXPECT_EQ(game().MyMoney(), 0);
    EXPECT_TRUE(heard("PurchaseUpgrade"));
    EXPECT_TRUE(sees("已拥有"));

    setMoney(row.int_price);
    tap(row.name);
    EXPECT_EQ(game().MyMoney(), row.int_price);
    run("tap 电脑 ; tap 升级");
    EXPECT_FALSE(sees(row.name));
}

TEST_F(UpgradesTest, BuyAllSkipsWhatIsOwnedAndStopsAtTheFirstOfferThatIsTooDear) {
    const auto rows = openWithOffers(5);
    tap("一键升级");
    EXPECT_FALSE(heard("OneClick"));

    // One short of the first four prices. With 10, 20, 30 and 40 that is 99: the tap buys the
    // second, the button the first and third, and 39 remain, too little for the fourth.
    setMoney(rows[0]->int_price + rows[1]->int_price + rows[2]->int_price + rows[3]->int_price - 1);
    tap(rows[1]->name);
    tap("一键升级");
    EXPECT_TRUE(heard("OneClick"));
    EXPECT_EQ(game().MyMoney(), rows[3]->int_price - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(game().checkUpgradeStreet(rows[i]->name), i < 3) << i;
        EXPECT_EQ(sees(rows[i]->name), i >= 3) << i;
    }
}

TEST_F(UpgradesTest, TheSkyMovesOnlyWithAListThatScrolls) {
    openWithOffers(1);
    run("drag 540 1300 540 600 0.3");
    EXPECT_EQ(driver->find("#objectSky0")->position.y, 0);

    tap("电脑");
    // Asks for more offers than the list may show, so that it scrolls and the number of cards
    // meets the table's limit.
    openWithOffers(100);
    EXPECT_EQ(std::ranges::count_if(driver->find("#ObjectStreet")->parent()->children(), &Node::isActive),
              tables().configstreet.nStreetUpgradeMaxCount);
    run("wait 0.5 ; drag 540 1300 540 600 0.3");
    EXPECT_GT(driver->find("#objectSky3")->position.y, 0);
    // The layers move in a fixed ratio: 10 for objectSky3 means 110 for objectSky0.
    EXPECT_NEAR(driver->find("#objectSky0")->position.y, 11 * driver->find("#objectSky3")->position.y, 0.1);
}

TEST_F(UpgradesTest, TheOwnedViewFollowsPurchasesAndAscensions) {
    const ConfigStreetUpgradeItem& row = *openWithOffers(1).front();
    run("tap 已有升级 ; wait 0.3");
    tap(row.ShowKind + "(0)");
    EXPECT_FALSE(driver->find("#UpgradeHaveChild"));

    setMoney(row.int_price);
    run("tap 一键升级 ; wait 0.1");
    EXPECT_TRUE(sees(row.ShowKind + "(1)"));
    run("tap #UpgradeHaveChild ; wait 0.3");
    EXPECT_TRUE(sees(row.info));

    tap("电脑");
    // Ascending takes the upgrades away, so the count returns to 0 and the opened details close.
    game().GameTransfer(0);
    run("tap 升级 ; wait 0.1");
    EXPECT_FALSE(driver->find("#gameObjectHaveShow"));
    EXPECT_TRUE(sees(row.ShowKind + "(0)"));
    EXPECT_FALSE(driver->find("#UpgradeHaveChild"));
}

TEST_F(UpgradesTest, ASlideIgnoresTheButtonAndJumpsToItsEndWhenTheTabIsLeft) {
    openWithOffers(1);
    const Node* list = driver->find("#gameObjectBase");
    const float height = driver->find("#tabPanel1")->size().y;
    // The second tap comes during the slide and must not turn it round. Leaving the tab then puts
    // the list where the first slide ends, one panel height from its place.
    run("tap 已有升级 ; tap 可购升级 ; tap #leave");
    EXPECT_FALSE(list->isShown());
    EXPECT_EQ(list->position.y, -height);
    run("tap 升级 ; tap 可购升级 ; wait 0.3");
    EXPECT_EQ(list->position.y, 0);
}

}  // namespace
