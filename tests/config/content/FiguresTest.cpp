// The shipped tables hold figures that the rules can work with, and that agree with the labels on the screens.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "ShippedTables.h"
#include "config/DescriptionConfig.h"
#include "util/UnitText.h"

namespace {

constexpr int64_t secondsPerHour = 3600, secondsPerDay = 24 * secondsPerHour;

// Adds up the nodes of one kind as if the player owned them all, which is the worst case for a
// reduction. A kind without nodes gives 0.
int64_t nodeSum(const ScripTableConfig& config, emEvolution kind) {
    int64_t sum = 0;
    for (const auto& node : config.configEvolutionTree.trees) sum += node._class == kind ? node.llValue : 0;
    return sum;
}

// Whether every order drawn from these rows asks for something.
bool alwaysAsks(const std::vector<ConfigGameExploreGoods>& rows) {
    // One row is enough, but it must be both certain to be drawn and unable to ask for zero. An
    // empty list gives false.
    return std::ranges::any_of(rows, [](const auto& goods) { return goods.percent_build >= 100 && goods.min >= 1; });
}

TEST_F(Content, NoRowPromisesAnEffectThatNoRuleGives) {
    // Compared by the enumerator's name, in whatever enum it occurs, so renaming one of these
    // without changing the list lets it slip through the check.
    const std::set<std::string_view> withoutRule = {
        "Double_Second_Click", "Price_House",      "Game_Egg_price", "EP_ADTime",
        "EP_ADTimeMax",        "EP_HouseTogether", "autosell",       "hand_buy"};
    walkFields(config, [&]<class T>(const std::string& path, std::string_view, const T& value) {
        // The walk hands over values of many types, and enumName makes sense only for enums, so
        // the others must be left out at compile time.
        if constexpr (std::is_enum_v<T>) {
            EXPECT_FALSE(withoutRule.contains(enumName(value))) << path;
        }
    });
}

TEST_F(Content, FixedLabelsAgreeWithTheTables) {
    EXPECT_EQ(config.configTransfer.pecentAdd, 3);
    // The dodging game's help page quotes these.
    const ConfigGameFallDown& dodging = config.configGameFallDown;
    // 0.1 has no exact binary form, so it is compared with a tolerance. The whole seconds below
    // are exact and can be compared directly.
    EXPECT_FLOAT_EQ(dodging.timeValue, 0.1f);
    EXPECT_EQ(dodging.maxHouseCount, 4);
    EXPECT_EQ(std::tuple(dodging.timeNoBody, dodging.CDtimeNoBody, dodging.slowtime, dodging.CDslowtime),
              std::tuple(3.f, 30.f, 5.f, 15.f));
    EXPECT_EQ(config.configEvolutionTree.treePromotion.size(), 3u);

    const double levelBase = config.configHouse.percentAdd;
    EXPECT_EQ(levelBase, std::floor(levelBase));
    // The highest level's factor, in ten-thousandths, must fit a signed 64-bit integer. With a
    // base of 2 the top level could be 49 at most: 2^49 * 10000 is about 5.6e18, below the limit
    // of about 9.2e18, and level 50 would pass it.
    EXPECT_LT(std::pow(levelBase, config.configHouse.maxLevel) * 10000, std::pow(2.0, 63));

    const ConfigGameBufferItem* doubling = config.configBuffer.find(config.configAD.buffHomeAD);
    ASSERT_TRUE(doubling);
    // The limit must hold exactly eight helpings of the buff: a value of 600 seconds calls for a
    // limit of 4800. The value is stored as text, and std::stoll throws if it does not start with
    // a number.
    EXPECT_EQ(doubling->limit, 8 * std::stoll(doubling->value));
}

// The achievements' help says that a challenge's achievement pays the most; the pacing report holds their order.
TEST_F(Content, ChallengeAchievementsPayTheMost) {
    // Each starts at the far end of its range, so the first row of its kind replaces it.
    int64_t leastForAChallenge = INT64_MAX, mostForAnyOther = 0;
    for (const auto& honor : config.configHonor.trees) {
        const bool forAChallenge =
            firstRowWith(config.configChallenge.configChallengeItems, &ConfigChallengeItem::honor, honor.name);
        if (forAChallenge) {
            leastForAChallenge = std::min(leastForAChallenge, honor.addValue);
        } else {
            mostForAnyOther = std::max(mostForAnyOther, honor.addValue);
        }
    }
    // A tie fails too: the smallest challenge reward must be strictly above the largest of the
    // rest.
    EXPECT_GT(leastForAChallenge, mostForAnyOther);
}

// The clocks on the screens show no days.
TEST_F(Content, TimersStayUnderADay) {
    for (const int64_t period : {config.configGameEgg.time, config.configStore.timeStoreFlush,
                                 config.configSimgameExcavation.timeCountGame, config.configGoldBee.timeSeconds}) {
        EXPECT_TRUE(period > 0 && period < secondsPerDay) << period;
    }
    for (const auto& buff : config.configBuffer.trees) {
        const double seconds = std::stod(buff.value);
        // One helping may fill the limit exactly, but the limit itself must stay below 24 hours.
        EXPECT_TRUE(seconds > 0 && seconds <= buff.limit && buff.limit < secondsPerDay) << buff.name;
    }
    for (const auto& ship : config.configGameExplore.trees) {
        // Says that distance / speed is under 24 hours, multiplied out so that nothing is divided
        // or rounded. At a speed of 100 an hour, a range of 2399 passes and 2400 fails.
        EXPECT_LT(ship.flyDistance * secondsPerHour, ship.speed * secondsPerDay) << ship.name;
    }
}

TEST_F(Content, DivisorsArePositive) {
    // Matched by field name in whichever table it occurs, so a new field that takes one of these
    // names falls under the rule as well.
    const std::set<std::string_view> divisors = {"bobmRecharge", "countADSpeed", "energy_game_seconds",
                                                 "energy",       "speedValue",   "timeMove",
                                                 "time_build",   "time_change",  "expLevel"};
    walkFields(config, [&]<class T>(const std::string& path, std::string_view field, const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            // The player's own row in the vending machine game is let off, so zeros are accepted
            // there.
            const bool isPlayer = path.starts_with("/configGameVendingMachine/role");
            EXPECT_TRUE(value > 0 || isPlayer || !divisors.contains(field)) << path;
        }
    });
    // These go by names outside the set above and are checked one by one. Adding a common name
    // such as value to the set would also bind rows in which it may be 0.
    EXPECT_GT(config.configTransfer.int_value, 0);
    for (const auto& goods : config.configDataStreet.trees) EXPECT_GT(goods.int_cost, 0) << goods.name;
    for (const auto& age : config.configGamePlanet.Ages) EXPECT_TRUE(age.value > 0 && age.valueSeconds > 0) << age.name;
}

// A malformed number reads as 0, so these also catch a misspelt unit.
TEST_F(Content, PricesAndTargetsArePositive) {
    for (const auto& house : config.configHouse.trees) {
        EXPECT_TRUE(house.int_price > 0 && house.int_output > 0 && house.int_percent > 0) << house.name;
    }
    for (const auto& upgrade : config.configstreetupgrade.trees) EXPECT_GT(upgrade.int_price, 0) << upgrade.name;
    for (const auto& node : config.configEvolutionTree.trees) EXPECT_GT(node.bigPoint, 0) << node.name;
    for (const auto& honor : config.configHonor.trees) EXPECT_GT(UnitText::parse(honor.value), 0) << honor.name;
    for (const auto& ship : config.configGameExplore.trees) EXPECT_GT(ship.price, 0) << ship.name;
}

TEST_F(Content, ReductionsLeaveSomething) {
    // 10000 is the whole price, so reductions that reach it would leave nothing to pay. Three
    // nodes of 3000 pass with a tenth left; a fourth would fail.
    EXPECT_LT(nodeSum(config, emEvolution::EP_HouseCheap), 10000);
    EXPECT_LT(nodeSum(config, emEvolution::EP_UpgradeCheap), 10000);
    // This reduction is in seconds, so it is measured against the plant's full time and not
    // against 10000.
    EXPECT_LT(nodeSum(config, emEvolution::EP_PlanteGrow), config.configGoldBee.timeSeconds);

    double waitReduction = 0;
    for (const auto& upgrade : config.configstreetupgrade.trees) {
        if (upgrade._class == emStreetUpgradeItem::time) waitReduction += std::stod(upgrade.value);
    }
    // The upgrades are summed as if all were owned, and the stall must still have some waiting
    // time left.
    EXPECT_LT(waitReduction, config.configstreet.timeProcessing);
}

// The owned speed upgrades add up to a factor, so one that is bought first must be at least 1 by itself.
TEST_F(Content, StallUpgradesNameABusinessAndNeverSlowTheStall) {
    using enum emStreetUpgradeItem;
    // Only these classes must name a business; upgrades of other classes are skipped by the loop.
    const std::set<emStreetUpgradeItem> tracks = {
        percent, street, time, autobuy, simgame_street_movespeed, simgame_street_newspeed};
    const ConfigStreetUpgrade& table = config.configstreetupgrade;
    for (const auto& upgrade : table.trees) {
        if (!tracks.contains(upgrade._class)) continue;
        SCOPED_TRACE(upgrade.name);
        EXPECT_TRUE(config.findHouse(upgrade.key_house));

        const bool isSpeed = upgrade._class == simgame_street_movespeed || upgrade._class == simgame_street_newspeed;
        // Speed upgrades write their factor as text, and waiting time keeps it in ten-thousandths,
        // so 12000 means 1.2. The 0 stands for no factor at all and passes the check below.
        const double factor = isSpeed ? std::stod(upgrade.value) : upgrade._class == time ? upgrade.llValue1 / 1e4 : 0;
        // Looks at direct prerequisites only. A name without a row is passed over here, since find
        // gives null for it.
        const bool followsAnother = std::ranges::any_of(upgrade.condition, [&](const std::string& name) {
            return table.find(name) && table.find(name)->_class == upgrade._class;
        });
        // A factor of 1.2 may stand alone. One of 0.3 needs an earlier upgrade of its class, with
        // which it makes 1.5 instead of slowing the stall to less than a third.
        EXPECT_TRUE(factor == 0 || factor >= 1 || (factor > 0 && followsAnother)) << factor;
    }
}

TEST_F(Content, NoPoolIsEmpty) {
    // Nothing draws from these lists.
    const std::set<std::string_view> undrawn = {"Prizes", "HappyEndGamePrize"};
    walkFields(config, [&]<class T>(const std::string& path, std::string_view field, const T& rows) {
        // A list counts as a pool if its rows have an order field, so a new pool of that shape is
        // checked without being named here.
        if constexpr (requires { rows.front().order; }) {
            if (undrawn.contains(field) || path == "/configGameVendingMachine/role/lisBox") return;
            EXPECT_FALSE(rows.empty()) << path;
            // Zero is refused for each row, not just for the list as a whole.
            for (const auto& row : rows) EXPECT_GT(row.order, 0) << path;
        }
    });
    EXPECT_FALSE(config.configGoldBee.treesTalk.empty());
    EXPECT_FALSE(config.configstreet.imgHeadCustomer.empty());
    for (const auto& group : config.configHomeEvent.listConfigEventGroup) {
        EXPECT_FALSE(group.listConfigEventElement.empty()) << group.name;
    }
    for (const auto& news : config.configGameNews.trees) EXPECT_TRUE(news.buff.size() == 1 || news.buff.size() == 2);
}

TEST_F(Content, ANewPlayerHasSomethingInEveryPool) {
    // A group without a business has no condition on what the player owns. The empty text is
    // spelled as std::string to match the type of the field.
    EXPECT_TRUE(firstRowWith(config.configHomeEvent.listConfigEventGroup, &ConfigEventGroup::key_house, std::string()));
    // Buff bubbles wait for a business to be owned, so a bubble that pays money has to be there
    // for the start.
    EXPECT_TRUE(firstRowWith(config.configBubblesGame.trees, &ConfigBubblesItem::kind, emBubbles::BG_Money));
    EXPECT_TRUE(std::ranges::any_of(config.configOres.trees,
                                    [](const auto& ore) { return ore.deepMin <= 0 && ore.deepMax <= 0; }));
    // Both values of the rule need a group of their own; prizes under one do not serve the other.
    for (const int32_t mode : {0, 1}) {
        EXPECT_TRUE(firstRowWith(config.configGameEgg.configGameEggPrizeGroup, &ConfigGameEggPrizeGroup::rule, mode));
    }
}

// The mine takes neighbours in the item table for the rungs of the ladder.
TEST_F(Content, OreItemsStandInLadderOrder) {
    // Kept in the order of the table, since that order is what the test is about. Sorting the
    // names would defeat it.
    std::vector<std::string> ores;
    for (const auto& item : config.configUsedTools.trees) {
        if (item.kindStoreItem == emStoreKind::SK_Ore) ores.push_back(item.name);
    }
    const auto& ladder = config.configOres.treesExchange;
    // Five ores make four exchanges, because the top ore has nothing above it. The test must stop
    // on a mismatch, as the loop reads one ore beyond the current rung.
    ASSERT_EQ(ladder.size() + 1, ores.size());
    for (size_t rung = 0; rung < ladder.size(); ++rung) {
        EXPECT_EQ(ladder[rung].name, ores[rung]);
        EXPECT_EQ(ladder[rung].name_target, ores[rung + 1]);
        // At least two of the lower ore go into one of the next.
        EXPECT_GE(ladder[rung].amount, 2) << ores[rung];
    }
    for (const auto& name : config.configSimgameExcavation.stones) EXPECT_TRUE(config.findToolItem(name)) << name;
}

// A kind of goods that an order does not ask for counts as fully loaded, and no exchange fills the top ore.
TEST_F(Content, EveryOrderAsksForOreAndFoodButNeverTheTopOre) {
    for (const auto& space : config.configGameExplore.spaces) {
        SCOPED_TRACE(space.name);
        EXPECT_TRUE(alwaysAsks(space.drops) && alwaysAsks(space.dropsFood));
        // The top ore starts no exchange, so this lookup gives null for it and the order fails.
        for (const auto& ore : space.drops) EXPECT_TRUE(config.configOres.FindExchangeFrom(ore.name)) << ore.name;
        for (const auto& food : space.dropsFood) {
            const ConfigUsedToolItem* item = config.findToolItem(food.name);
            EXPECT_TRUE(item && item->kindStoreItem == emStoreKind::SK_Foods) << food.name;
        }
    }
}

TEST_F(Content, ShipsReachWhatTheyServeAndEveryDestinationIsServed) {
    const ConfigGameExplore& table = config.configGameExplore;
    std::set<std::string> served;
    for (const auto& ship : table.trees) {
        for (const auto& stop : ship.plants) {
            const ConfigGameExploreSpace* space = table.findSpace(stop.name);
            // The null check comes first, so a stop without a row fails the test instead of
            // crashing it.
            EXPECT_TRUE(space && space->milesDistance <= ship.flyDistance) << ship.name << ": " << stop.name;
            served.insert(stop.name);
        }
    }
    // The set keeps each destination once however many ships call there. As each stop has been
    // checked to be a known space, equal sizes mean that none is left out.
    EXPECT_EQ(served.size(), table.spaces.size());
}

TEST_F(Content, TheStallsHelpQuotesTheCountsThatUnlockGoods) {
    std::string counts;
    for (const auto& goods : config.configDataStreet.trees) {
        // Goods that need no more than one stall are not quoted. The others are joined in table
        // order, so counts of 25 and 50 give "25、50", and the help must list them in that same
        // order.
        if (goods.int_house > 1) counts += (counts.empty() ? "" : "、") + goods.txt_house;
    }
    const DescriptionConfig help = DescriptionConfig::load(shippedTablesFolder);
    const ConfigDescriptionItem* page = help.configDescription.find("地摊游戏说明");
    ASSERT_TRUE(page);
    // The whole phrase must stand within one line of the page; counts spread over several lines
    // are not found.
    EXPECT_TRUE(std::ranges::any_of(page->trees, [&](const auto& line) {
        return line.value.find("地摊达到" + counts + "个时") != std::string::npos;
    })) << counts;
}

// A souvenir comes with its own two fragments, and one named after a planet only from that planet.
TEST_F(Content, SouvenirsComeFromTheirOwnDestinations) {
    for (const auto& space : config.configGameExplore.spaces) {
        SCOPED_TRACE(space.name);
        size_t fragments = 0;
        for (const auto& goods : space.outputs) {
            // Searches by ingredient, so goods that are no fragment of any recipe give null and
            // are skipped as ordinary cargo.
            const ConfigFragmentItem* recipe = config.configFragment.findFormula(goods.name);
            if (!recipe) continue;
            EXPECT_EQ(recipe->nameTarget, space.Collection) << goods.name;
            ++fragments;
        }
        // Exactly two, so a destination without a souvenir fails as well.
        EXPECT_EQ(fragments, 2u);
        for (const std::string planet : {"火星", "木星", "土星", "冥王星"}) {
            // Reads as "if the souvenir starts with the planet, so does the destination".
            // Souvenirs that start with none of these planets are free to come from anywhere.
            EXPECT_TRUE(!space.Collection.starts_with(planet) || space.name.starts_with(planet)) << space.Collection;
        }
    }
}

}  // namespace
