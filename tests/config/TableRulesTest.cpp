/*
 * Builds small tables by hand, runs their init() and checks the rules behind lookups, prices,
 * opening hours and ascension points, apart from the shipped data. The lookup tests depend on
 * order: rows go in first, then init() prepares them, then the questions are asked. The later
 * tests fill the fields of a single row or table and check the figures worked out from them.
 */
#include <gtest/gtest.h>

#include "config/ScripTableConfig.h"

namespace {

// The reference points into the vector, so use it before another row joins the same list, which
// may move the rows.
template <class Row>
Row& addNamed(std::vector<Row>& rows, const std::string& name) {
    rows.emplace_back().name = name;
    return rows.back();
}

}  // namespace

TEST(TableLookups, TheLastRowWinsByKeyAndTheFirstBySearch) {
    ScripTableConfig config;
    addNamed(config.configHouse.trees, "stall");
    addNamed(config.configHouse.trees, "stall");
    addNamed(config.configFragment.trees, "first").nameFrom = {"a", "b"};
    addNamed(config.configFragment.trees, "second").nameFrom = {"b", "c"};
    addNamed(config.configOres.trees, "");
    config.configOres.treesExchange = {{"copper", "iron", 3}, {"copper", "gold", 9}};
    config.init();

    EXPECT_EQ(config.findHouse("stall"), &config.configHouse.trees[1]);
    // Both fragment rows list "b", and the search stops at the first. A row's own name is not one
    // of its ingredients, so asking for "first" finds nothing.
    EXPECT_EQ(config.configFragment.findFormula("b")->name, "first");
    EXPECT_EQ(config.configFragment.findFormula("first"), nullptr);
    EXPECT_EQ(config.configOres.find(""), nullptr);
    EXPECT_EQ(config.configOres.FindExchangeFrom("copper")->amount, 9);
    EXPECT_EQ(config.configOres.FindExchangeTarget("iron")->amount, 3);
    EXPECT_EQ(config.text("unknown"), "");
}

TEST(TableLookups, PiecesKnowTheirSetAndListsEndInADefault) {
    ScripTableConfig config;
    addNamed(config.configCollection.trees, "empty");
    addNamed(addNamed(config.configCollection.trees, "toys").trees, "top").CollectionLevelUpgrade = {9000};
    config.configImageQualityColor.trees = {{1, 0, 0, 1}};
    config.init();

    const ConfigCollectionItem& piece = *config.configCollection.find("top");
    EXPECT_EQ(piece.configCollectionGroup->name, "toys");
    EXPECT_EQ(piece.PercentLevel(0), 9000);
    EXPECT_EQ(piece.PercentLevel(1), 0);
    // The list holds one colour, at index 0, so index 1 is past its end and gets white instead of
    // an error.
    EXPECT_EQ(config.configImageQualityColor.GetQualityColor(1), (ConfigColor{1, 1, 1, 1}));
}

TEST(Kitchen, IngredientsMatchInAnyOrderButNotInAnyNumber) {
    ConfigGameKitchen kitchen;
    kitchen.trees.emplace_back().listRawTools = {"蛋", "", "米"};
    kitchen.init();
    // The blank slot in the recipe must drop out of its key, or two ingredients could never match
    // it.
    EXPECT_NE(kitchen.find(ConfigMakeupKitchen::keyOf({"米", "蛋"})), nullptr);
    EXPECT_EQ(kitchen.find(ConfigMakeupKitchen::keyOf({"米", "蛋", "蛋"})), nullptr);
}

TEST(Stall, PricesRoundToTheNearestUnit) {
    ConfigItemDataStreet good;
    // Percentages count in ten-thousandths: 3 * 15000 / 10000 is 4.5 and rounds to 5, while 1 *
    // 14999 / 10000 is 1.4999 and rounds to 1.
    for (const auto& [cost, percent, price] : {std::tuple{3, 15000, 5}, {1, 14999, 1}}) {
        good.int_cost = cost;
        good.price_percent = percent;
        EXPECT_EQ(good.price(), price);
    }
}

TEST(Stall, VisitingHoursMayRunPastMidnight) {
    ConfigGameStreetCustomerGhost ghost;
    const auto comesAt = [&](const std::string& time) { return ghost.comesAt(*DateTime::Parse("2030-05-01 " + time)); };
    ghost.time_start = "22:00";
    ghost.time_end = "2:00";
    EXPECT_TRUE(comesAt("23:30:00"));
    EXPECT_TRUE(comesAt("02:00:00"));
    EXPECT_FALSE(comesAt("12:00:00"));
    std::swap(ghost.time_start, ghost.time_end);
    EXPECT_TRUE(comesAt("12:00:00"));
    EXPECT_FALSE(comesAt("23:30:00"));
}

TEST(Ascension, PointsAreTheExactCubeRootOfTheCycle) {
    ConfigTransfer transfer;
    transfer.value = "100万";
    transfer.isGamePointOver = true;
    transfer.init();
    transfer.newTransfer(50);
    EXPECT_EQ(transfer.updateTransfer(0), 1'000'000);
    // The next target is 4 cubed times a million; one short of it, the root still counts as 3.
    EXPECT_EQ(transfer.updateTransfer(63'999'999), 64'000'000);
    EXPECT_EQ(transfer.pointTransferSelf, 3);
    // The root lies just under 10^20, too close for floating point to tell apart, so the sum must
    // be done in whole numbers.
    transfer.updateTransfer(HugeInt::Pow(10, 66) - 1);
    EXPECT_EQ(transfer.pointTransferSelf, HugeInt::Pow(10, 20) - 1);

    transfer.isGamePointOver = false;
    // With the flag off, a root no higher than the 5 passed in earns 0, and a higher one earns the
    // whole root, 6, not the difference.
    transfer.newTransfer(5);
    transfer.updateTransfer(215'999'999);
    EXPECT_EQ(transfer.pointTransferSelf, 0);
    transfer.updateTransfer(216'000'000);
    EXPECT_EQ(transfer.pointTransferSelf, 6);
}

TEST(Ascension, PromotionBonusAndPriceGrowWithTheLevel) {
    ConfigEvolutionTree tree;
    tree.treePromotion = {{}, {"honor", 20, 15, 2, 10, ""}, {}};
    // Each level adds 10 plus 2 for each level before it: 10, 12 and 14 make 36 at level 3.
    for (const auto& [level, bonus, price] : {std::tuple{0, 0, 20}, {1, 10, 22}, {2, 22, 26}, {3, 36, 30}}) {
        EXPECT_EQ(tree.PecentPromotionHonor(level), bonus);
        EXPECT_EQ(tree.NeedPointPromotionHonor(level), price);
    }
    EXPECT_EQ(tree.PecentPromotionHonor(-3), 0);
    EXPECT_EQ(tree.PecentPromotionTotal(3), 0);
}
