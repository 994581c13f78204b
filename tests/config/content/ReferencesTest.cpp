// Every name in the shipped tables leads to a row, and a player can get to every row.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "ShippedTables.h"
#include "config/DescriptionConfig.h"

namespace {

using Names = std::set<std::string>;

// Collects one text field of the rows and reports blanks and repeats on the way, so some callers
// use it for the check alone and drop the result. The default key is compiled only where it is
// used, so rows without a name can be passed with another key.
template <class Row>
Names namesOf(const std::vector<Row>& rows, std::string Row::*key = &Row::name) {
    Names names;
    for (const Row& row : rows) {
        // A blank is caught before the insert and never enters the set. For a repeat, insert
        // reports false and the set stays as it was.
        EXPECT_TRUE(!(row.*key).empty() && names.insert(row.*key).second) << "empty or repeated: " << row.*key;
    }
    return names;
}

// Checks one direction only. To show that two sets are equal, call it again with the sets swapped.
void expectAllIn(const Names& names, const Names& known, const char* problem) {
    for (const std::string& name : names) EXPECT_TRUE(known.contains(name)) << problem << ": " << name;
}

// What the tables hand to the player.
struct Rewards {
    Names items, pieces, buffs;

    // The crafts must come last, because they check their ingredients against the items that the
    // other steps have collected.
    explicit Rewards(const ScripTableConfig& config) {
        addHome(config);
        addTrade(config);
        addDigging(config);
        addBuffs(config);
        addCrafts(config);
    }

private:
    void addHome(const ScripTableConfig& config) {
        for (const auto& prize : allRows<ConfigHonorMilestonePrize>(config.configHonor)) items.insert(prize.name);
        for (const auto& prize : config.configGoldBee.treesPrize) items.insert(prize.name);
    }

    void addTrade(const ScripTableConfig& config) {
        // Whatever is not a usable item is counted as a piece, so an offer of a new class would be
        // looked for among the pieces.
        for (const auto& offer : config.configStore.trees) {
            (offer._class == ConfigStoreItem::Prop_used ? items : pieces).insert(offer.name);
        }
        for (const auto& prize : allRows<ConfigGameEggPrize>(config.configGameEgg)) {
            // The same field names a piece or a buff depending on the class. Prizes of other
            // classes add nothing here.
            if (prize._class == emGameEggPrize::collection) pieces.insert(prize.value);
            if (prize._class == emGameEggPrize::buffer) buffs.insert(prize.value);
        }
        for (const auto& space : config.configGameExplore.spaces) {
            for (const auto& goods : space.outputs) items.insert(goods.name);
            // A blank must not enter the set, since it would later be reported as a reward without
            // a row.
            if (!space.Collection.empty()) pieces.insert(space.Collection);
        }
        for (const auto& box : allRows<ConfigVendingMachineBox>(config.configGameVendingMachine.trees)) {
            if (box._class == emCVMB::Box_tools) items.insert(box.key);
            if (box._class == emCVMB::Box_collection) pieces.insert(box.key);
        }
    }

    void addDigging(const ScripTableConfig& config) {
        for (const auto& ore : config.configOres.trees) {
            // The kind decides whether the yield is an item or a piece; cells of other kinds are
            // passed over.
            if (ore.oreKind == OreKind::OK_Tools) items.insert(ore.name_out);
            if (ore.oreKind == OreKind::OK_Collection) pieces.insert(ore.name_out);
        }
        for (const auto& deposit : allRows<ConfigExcavationTools>(config.configSimgameExcavation)) {
            items.insert(deposit.name);
        }
    }

    // The buffs that start without an item.
    void addBuffs(const ScripTableConfig& config) {
        const ConfigStreet& street = config.configstreet;
        // These four are named by single settings, not by rows of a list, so a new setting of this
        // sort has to be added by hand.
        buffs.insert({config.configAD.buffHomeAD, street.nStreetBufferAD, street.Ghost.buff, street.Cat.buff});
        for (const auto& news : config.configGameNews.trees) buffs.insert(news.buff.begin(), news.buff.end());
        for (const auto& bubble : config.configBubblesGame.trees) {
            // Only for this kind is the key taken as the name of a buff.
            if (bubble.kind == emBubbles::BG_Buffer) buffs.insert(bubble.key);
        }
    }

    void addCrafts(const ScripTableConfig& config) {
        const ConfigGameKitchen& kitchen = config.configGameKitchen;
        // Runs before the dishes are added, so an ingredient that can only be had by cooking
        // fails.
        for (const auto& recipe : kitchen.trees) expectAllIn(listed(recipe.listRawTools), items, "no such ingredient");
        for (const auto& dish : allRows<ConfigOutputKitchen>(kitchen)) items.insert(dish.name);
        for (const auto& recipe : config.configFragment.trees) {
            // The fragments must already be among the items, and only the piece they make is new.
            expectAllIn(listed(recipe.nameFrom), items, "no such fragment");
            pieces.insert(recipe.nameTarget);
        }
    }

    static Names listed(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }
};

// The items that each place hands out, by the word that the help pages use for the place.
std::map<std::string, Names> itemsByPlace(const ScripTableConfig& config) {
    std::map<std::string, Names> places;
    for (const auto& cell : config.configOres.trees) {
        if (cell.oreKind == OreKind::OK_Tools) places["矿场"].insert(cell.name_out);
    }
    for (const auto& deposit : allRows<ConfigExcavationTools>(config.configSimgameExcavation)) {
        places["钻井"].insert(deposit.name);
    }
    for (const auto& offer : config.configStore.trees) {
        if (offer._class == ConfigStoreItem::Prop_used) places["商城"].insert(offer.name);
    }
    for (const auto& space : config.configGameExplore.spaces) {
        for (const auto& goods : space.outputs) places["星际探索"].insert(goods.name);
    }
    for (const auto& prize : config.configGoldBee.treesPrize) places["盆栽"].insert(prize.name);
    for (const auto& box : allRows<ConfigVendingMachineBox>(config.configGameVendingMachine.trees)) {
        if (box._class == emCVMB::Box_tools) places["量子贩卖机"].insert(box.key);
    }
    for (const auto& prize : allRows<ConfigHonorMilestonePrize>(config.configHonor)) {
        places["里程碑"].insert(prize.name);
    }
    // The bare lookup creates an empty entry. The capsule machine hands out no items, but it has
    // to be in the map so that the help is also checked for not naming it.
    places["扭蛋机"];
    return places;
}

// The rows that can be bought in some order, each after all of its prerequisites.
template <class Row>
Names unlockable(const std::vector<Row>& rows, std::vector<std::string> Row::*prerequisites) {
    // Starts with nothing and goes over the rows until a pass adds none. A row without
    // prerequisites gets in at once, since all_of is true for an empty list. If C needs B, B needs
    // A and they are listed in that order, the passes add A, then B, then C, and a fourth ends the
    // loop. Rows that wait for each other, or for a name that no row has, never get in.
    Names owned;
    const auto isOwned = [&](const std::string& name) { return owned.contains(name); };
    for (bool grew = true; grew;) {
        grew = false;
        for (const Row& row : rows) {
            // insert reports true only for a new name. Without that, rows already owned would keep
            // the loop going for ever.
            if (std::ranges::all_of(row.*prerequisites, isOwned)) grew |= owned.insert(row.name).second;
        }
    }
    return owned;
}

// Tells which classes count up while playing. The pet classes are cut out as a range, so their
// order in the enum matters: a class placed between these two ends is taken for a pet.
bool advancesByPlay(emHonorClass kind) {
    const bool pet = kind >= emHonorClass::HC_PetTouchMaxCount && kind <= emHonorClass::HC_PetsKindMaxCount;
    return !pet && kind != emHonorClass::HC_EventPlayMaxCount && kind != emHonorClass::HC_Customer;
}

TEST_F(Content, KeysAreUnique) {
    walkFields(config, []<class T>(const std::string& path, std::string_view field, const T& rows) {
        // Picks each list whose rows have a name, wherever it stands, so new tables are covered
        // without a change here.
        if constexpr (requires { rows.front().name; }) {
            SCOPED_TRACE(path);
            // The lines within an event group are let off: their names may be blank or repeat.
            if (field != "listConfigEventElement") namesOf(rows);
        }
    });
    // The walk looks at the name field only, so other keys have to be checked separately.
    namesOf(config.configGameNews.trees, &ConfigNewsOne::key);
    namesOf(config.configGameKitchen.trees, &ConfigMakeupKitchen::key);
    namesOf(config.configGameKitchen.trees, &ConfigMakeupKitchen::key_code);
}

TEST_F(Content, EveryRewardExistsAndEveryItemPieceAndBuffCanBeHad) {
    // Not const, because the buffs that items start are added below. Rewards leaves them out so
    // that the next test can see which buffs come without an item.
    Rewards rewards(config);
    for (const auto& item : config.configUsedTools.trees) {
        if (item.useStoreItem == emStoreItem::Item_buff) rewards.buffs.insert(item.value);
    }
    const std::pair<Names, Names> givenAndListed[] = {
        {rewards.items, namesOf(config.configUsedTools.trees)},
        {rewards.pieces, namesOf(allRows<ConfigCollectionItem>(config.configCollection))},
        {rewards.buffs, namesOf(config.configBuffer.trees)}};
    // Runs both ways: what is given must have a row, and each row must be given by something.
    for (const auto& [given, listed] : givenAndListed) {
        expectAllIn(given, listed, "a reward without a row");
        expectAllIn(listed, given, "nothing gives");
    }
}

TEST_F(Content, BuffsThatNeedAStrengthComeOnlyFromWhatSetsIt) {
    // Holds only the buffs that start from settings, news, bubbles and prizes.
    const Rewards withoutItems(config);
    for (const auto& buff : config.configBuffer.trees) {
        // Buffs of these three classes need a strength that an item supplies, so none may also be
        // started by another route.
        const bool setByItem = buff._class == emGameBufferItem::Game_House_NowPercent ||
                               buff._class == emGameBufferItem::Game_Bee_NowPercent ||
                               buff._class == emGameBufferItem::Game_GameDays_NowPercent;
        EXPECT_FALSE(setByItem && withoutItems.buffs.contains(buff.name)) << buff.name;
        // Compares two yes-or-no answers, so it also fails when the advertisement's buff has
        // another class, not only when another buff has this one.
        EXPECT_EQ(buff._class == emGameBufferItem::Double_Second_AD, buff.name == config.configAD.buffHomeAD)
            << buff.name;
    }
}

TEST_F(Content, BusinessNamesResolve) {
    const std::set<std::string_view> fields = {"key_house", "target_house", "targetHouse", "value_key"};
    forEvery<std::string>(config, [&](const std::string& path, std::string_view field, const std::string& name) {
        // Among the stall upgrades, "click" stands for the player's taps and is no business. The
        // exception holds for this one field of this one table.
        const bool countsTaps = name == "click" && field == "key_house" && path.starts_with("/configstreetupgrade");
        if (!fields.contains(field) || name.empty() || countsTaps) return;
        EXPECT_TRUE(config.findHouse(name)) << path << ": " << name;
    });
    for (const auto& goods : config.configDataStreet.trees) EXPECT_EQ(goods.key_house, "地摊") << goods.name;
    for (const auto& bubble : config.configBubblesGame.trees) {
        // A key that leads to no buff means that the bubble pays out its own value, which must
        // then be above 0.
        const ConfigGameBufferItem* buff = config.configBuffer.find(bubble.key);
        // A buff bubble is offered only while its buff's business is owned.
        EXPECT_TRUE(buff ? !buff->key_house.empty() : bubble.value > 0) << bubble.name;
    }
}

TEST_F(Content, ItemsOfferWhatTheyCanDo) {
    for (const auto& item : config.configUsedTools.trees) {
        SCOPED_TRACE(item.name);
        EXPECT_NE(item.kindStoreItem, emStoreKind::SK_null);
        // Each side must imply the other: an item offers to be played exactly when it starts a
        // buff. The next check ties composing to being part of a recipe in the same way.
        EXPECT_EQ(item.playStoreItem == emStoreItemPlay::Item_play_play, item.useStoreItem == emStoreItem::Item_buff);
        EXPECT_EQ(item.playStoreItem == emStoreItemPlay::Item_play_compose,
                  config.configFragment.findFormula(item.name) != nullptr);
        EXPECT_TRUE(item.playStoreItem != emStoreItemPlay::Item_play_sell || item.sell > 0);
        // Quality 0 stands for none and needs no row.
        EXPECT_TRUE(item.quality == 0 || config.configUsedTools.findQuality(item.quality));
        // The quality is also an index into the colours. The cast turns a negative one into a huge
        // number, so it fails as well.
        EXPECT_LT(size_t(item.quality), config.configImageQualityColor.trees.size());
    }
}

// A fragment's tile shows its torn shape with its own side of the piece it makes, so no two look alike.
TEST_F(Content, EachFragmentLooksUnlikeEveryOther) {
    std::set<std::tuple<std::string, std::string, size_t>> looks;
    for (const auto& item : config.configUsedTools.trees) {
        if (item.useStoreItem != emStoreItem::Item_game_fragment) continue;
        const ConfigFragmentItem* recipe = config.configFragment.findFormula(item.name);
        ASSERT_TRUE(recipe) << item.name;
        const ConfigCollectionItem* piece = config.configCollection.find(recipe->nameTarget);
        ASSERT_TRUE(piece) << item.name;
        // The place of this fragment among the ingredients. It is always found, because
        // findFormula chose the recipe by that very name.
        const auto side =
            static_cast<size_t>(std::ranges::find(recipe->nameFrom, item.name) - recipe->nameFrom.begin());
        // emplace reports false when an earlier fragment has the same shape, piece and side.
        EXPECT_TRUE(looks.emplace(item.icon, piece->icon, side).second) << item.name << " looks like another fragment";
    }
    // Without any fragments the loop would check nothing and the test would pass for no reason.
    EXPECT_FALSE(looks.empty());
}

TEST_F(Content, RecipesFitThePot) {
    for (const auto& recipe : config.configGameKitchen.trees) {
        SCOPED_TRACE(recipe.key);
        // The pot takes one to three ingredients.
        EXPECT_TRUE(!recipe.listRawTools.empty() && recipe.listRawTools.size() <= 3);
        for (const std::string& name : recipe.listRawTools) {
            const ConfigUsedToolItem* item = config.findToolItem(name);
            EXPECT_TRUE(item && item->useStoreItem == emStoreItem::Item_kitchen) << name;
        }
        for (const auto& dish : recipe.listOutput) {
            const ConfigUsedToolItem* item = config.findToolItem(dish.name);
            // The quality is written both in the recipe and on the item, so a change to one must
            // be carried to the other.
            EXPECT_TRUE(item && item->quality == dish.quality) << dish.name;
        }
    }
}

// The kitchen's help says where ingredients come from: every place that gives one, and no other.
TEST_F(Content, TheCookingHelpNamesEveryPlaceThatGivesIngredients) {
    const DescriptionConfig help = DescriptionConfig::load(shippedTablesFolder);
    const ConfigDescriptionItem* page = help.configDescription.find("烹饪游戏说明");
    ASSERT_TRUE(page);
    const auto line = std::ranges::find_if(
        page->trees, [](const auto& one) { return one.value.find("食材从哪来") != std::string::npos; });
    // Stops the test when the line is gone, since reading through end() is undefined.
    ASSERT_NE(line, page->trees.end());
    size_t giving = 0;
    for (const auto& [place, items] : itemsByPlace(config)) {
        const bool gives = std::ranges::any_of(items, [&](const std::string& name) {
            const ConfigUsedToolItem* item = config.findToolItem(name);
            return item && item->useStoreItem == emStoreItem::Item_kitchen;
        });
        // The place must be named exactly when it gives an ingredient, so a missing place and a
        // wrongly named one both fail.
        EXPECT_EQ(line->value.find(place) != std::string::npos, gives) << place;
        giving += gives;
    }
    // Guards the loop itself: if the lists came back empty and the help named nothing, the
    // comparisons above would still pass.
    EXPECT_GE(giving, 6u);
}

TEST_F(Content, EveryUpgradeCanBeUnlocked) {
    const ConfigStreetUpgrade& table = config.configstreetupgrade;
    // One direction is enough, because unlockable returns names from this same table only.
    expectAllIn(namesOf(table.trees), unlockable(table.trees, &ConfigStreetUpgradeItem::condition), "locked for good");
    const Names tabs = namesOf(table.treesKind, &ConfigStreetUpgradeShowKind::key);
    for (const auto& upgrade : table.trees) {
        SCOPED_TRACE(upgrade.name);
        EXPECT_TRUE(tabs.contains(upgrade.ShowKind));
        EXPECT_TRUE(upgrade.key_Evolution.empty() || config.configEvolutionTree.find(upgrade.key_Evolution));
        // An upgrade may not ask for more of a business than the player can own. Where the key is
        // no business, as with "click", the limit does not apply.
        EXPECT_TRUE(!config.findHouse(upgrade.key_house) || upgrade.int_house <= config.configHouse.maxAmount);
        // For this class the value is the name of goods on the stall, so it must lead to a row
        // there.
        EXPECT_TRUE(upgrade._class != emStreetUpgradeItem::Object || config.findItemDataStreet(upgrade.value));
    }
}

TEST_F(Content, EveryTechnologyCanBeUnlocked) {
    const auto& nodes = config.configEvolutionTree.trees;
    expectAllIn(namesOf(nodes), unlockable(nodes, &ConfigEvolutionItem::name_parents), "locked for good");
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.name);
        // A starting-units node must always name a business. An income node may leave the key
        // blank, and only a filled one is looked up.
        const bool namesBusiness = node._class == emEvolution::EP_HouseBegining ||
                                   (node._class == emEvolution::EP_HouseMoeny && !node.key.empty());
        EXPECT_TRUE(!namesBusiness || config.findHouse(node.key));
        // Such a node does nothing but open upgrades.
        EXPECT_TRUE(node._class != emEvolution::EP_Upgrade ||
                    firstRowWith(config.configstreetupgrade.trees, &ConfigStreetUpgradeItem::key_Evolution, node.name));
    }
}

TEST_F(Content, AchievementsCoverEveryClassAndEachIsShownAndCanBeWon) {
    const ConfigHonor& table = config.configHonor;
    // Flattens the groups of the achievements screen into one list of classes.
    const auto shown = allRows<emHonorClass>(table.configHonorShow);
    for (const auto& honor : table.trees) {
        SCOPED_TRACE(honor.name);
        // With a count of 0 the achievement would be in no group, and with 2 it would be in two.
        EXPECT_EQ(std::ranges::count(shown, honor.honorClass), 1);
        const bool isReward =
            firstRowWith(config.configChallenge.configChallengeItems, &ConfigChallengeItem::honor, honor.name);
        // Exactly one must hold: the achievement is won by playing or it is a challenge's reward.
        // Both or neither fails.
        EXPECT_NE(advancesByPlay(honor.honorClass), isReward);
    }
    // Walks the classes by number, so they must run from 0 without gaps and HC_Max must stay last.
    for (int number = 0; number < emHonorClass::HC_Max; ++number) {
        const auto kind = emHonorClass(number);
        EXPECT_TRUE(!advancesByPlay(kind) || firstRowWith(table.trees, &ConfigHonorItem::honorClass, kind))
            << enumName(kind);
    }
    // A milestone asks for a number of achievements, so one beyond the length of the table could
    // never be reached. The cast makes a negative number fail too.
    for (const auto& milestone : table.trees2) EXPECT_LE(size_t(milestone.value), table.trees.size()) << milestone.name;
}

// Units cannot be sold, so a count below the units that the tree grants could never be matched again.
TEST_F(Content, EqualUnitAchievementsStayWithinReachOfTheStartingUnits) {
    for (const auto& honor : config.configHonor.trees) {
        if (honor.honorClass != emHonorClass::HC_HouseTimeCount) continue;
        for (const auto& node : config.configEvolutionTree.trees) {
            if (node._class != emEvolution::EP_HouseBegining) continue;
            // Each node is compared by itself: one that grants 10 units rules out an achievement
            // for 5.
            EXPECT_GE(std::stoll(honor.value), node.llValue) << honor.name << " / " << node.name;
        }
    }
}

TEST_F(Content, ChallengesWithAGoalHaveARewardAndThePracticeRunsComeLast) {
    const auto& challenges = config.configChallenge.configChallengeItems;
    const Names honors = namesOf(config.configHonor.trees);
    // The modes that are played without a reward.
    const std::set<int> practice = {4, 9, 10};
    // Stops here on a different count, because the modes and the position below are tied to 15
    // rows.
    ASSERT_EQ(challenges.size(), 15u);
    for (int mode = 1; mode <= 15; ++mode) {
        const ConfigChallengeItem* challenge = config.configChallenge.find(enChallengeMode(mode));
        ASSERT_TRUE(challenge) << mode;
        // A practice run must not name an existing achievement, and each other mode must.
        EXPECT_EQ(honors.contains(challenge->honor), !practice.contains(mode)) << mode;
        // The distance from the start of the list is the row's position, which needs find to
        // return a pointer into this vector. Of 15 rows the 12 with a reward take positions 0 to
        // 11, and the practice runs take 12 to 14.
        EXPECT_EQ(challenge - challenges.data() >= 12, practice.contains(mode)) << mode;
    }
}

}  // namespace
