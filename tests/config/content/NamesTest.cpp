// Each name that the player reads stands for one thing: no two kinds of thing in the tables and layouts share one.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ShippedTables.h"

namespace {

// The rows of a list, by its path with the row numbers taken out, and the kind of thing that they name.
using Kinds = std::map<std::string, std::set<std::string>>;

std::string withoutRowNumbers(const std::string& path) {
    return std::regex_replace(path, std::regex("/[0-9]+(?=/|$)"), "");
}

// Lists whose rows name a thing that another list holds: what a shop sells, a draw yields, a recipe makes, a ship
// visits, a mine cell that yields it, or the defence game's machine, which is its business.
const std::set<std::string> references = {
    "/configFragment/trees",
    "/configGameEgg/configGameEggPrizeGroup/trees",
    "/configGameExplore/spaces/drops",
    "/configGameExplore/spaces/dropsFood",
    "/configGameExplore/spaces/outputs",
    "/configGameExplore/trees/plants",
    "/configGameKitchen/OutputOne",
    "/configGameKitchen/OutputTwo",
    "/configGameKitchen/OutputThree",
    "/configGameKitchen/trees/listOutput",
    "/configGameVendingMachine/role",
    "/configGoldBee/treesPrize",
    "/configHonor/trees2/prizes",
    "/configOres/trees",
    "/configOres/treesExchange",
    "/configSimgameExcavation/listConfigExcavationMile/HappyEndGamePrize",
    "/configSimgameExcavation/listConfigExcavationMile/listConfigExcavationTools",
    "/configStore/trees",
};

// Lists whose names the player never reads: the sound effects, and the groups of the home screen's news lines.
const std::set<std::string> unseen = {"/configSoundEffect/trees", "/configHomeEvent/listConfigEventGroup"};

// Layouts that show a thing of the tables by its name, and the lists that those things stand in: the computer tab
// and the defence game name the businesses that carry the games, the home screen the buff of its advertisement, and the
// advertisement sells a dish.
const std::map<std::string, std::set<std::string>> layoutsNaming = {
    {"minigames/defence.xml", {"/configHouse/trees"}}, {"screens/computer.xml", {"/configHouse/trees"}},
    {"screens/home.xml", {"/configBuffer/trees"}},     {"screens/home_panels.xml", {"/configBuffer/trees"}},
    {"shell/overlay.xml", {"/configUsedTools/trees"}},
};

// Attributes that look rows up rather than show text.
const std::set<std::string> lookups = {"name", "key", "upgrade", "upgrades"};

const std::string layoutsFolder = "assets/layouts";

// Every row with a name, wherever it stands under the root, grouped by its list.
Kinds namedRows(const ScripTableConfig& config) {
    Kinds lists;
    walkFields(config, [&]<class T>(const std::string& path, std::string_view, const T& row) {
        if constexpr (requires { row.fields([](std::string_view, const auto&) {}); }) {
            if constexpr (requires { std::string(row.name); }) {
                if (!row.name.empty()) lists[withoutRowNumbers(path)].insert(row.name);
            }
        }
    });
    // A mine cell that yields nothing is rock, which goes by a name of its own.
    for (const auto& cell : config.configOres.trees) {
        if (!cell.name_out.empty()) continue;
        lists["/configOres/trees"].erase(cell.name);
        lists["/configOres/rock"].insert(cell.name);
    }
    return lists;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The texts that a layout shows: what its elements hold and what its attributes give, but for node names and the
// rows that it looks up.
std::set<std::string> shownTexts(const std::string& layout) {
    std::set<std::string> texts;
    const std::regex attribute("([A-Za-z-]+)=\"([^\"]*)\""), content(">([^<]+)<");
    for (std::sregex_iterator match(layout.begin(), layout.end(), attribute), end; match != end; ++match) {
        if (!lookups.contains((*match)[1])) texts.insert((*match)[2]);
    }
    for (std::sregex_iterator match(layout.begin(), layout.end(), content), end; match != end; ++match) {
        texts.insert(std::regex_replace((*match)[1].str(), std::regex("^\\s+|\\s+$"), ""));
    }
    return texts;
}

// The skins go by the captions of the options panel.
std::set<std::string> skinNames() {
    const std::string options = readFile(layoutsFolder + "/shell/options.xml");
    const std::regex skin("<OptionSkin [^>]*caption=\"([^\"]*)\"");
    std::set<std::string> names;
    for (std::sregex_iterator match(options.begin(), options.end(), skin), end; match != end; ++match) {
        names.insert((*match)[1]);
    }
    return names;
}

class Names : public Content {
protected:
    const Kinds lists = namedRows(config);

    // The kinds of thing that the name stands for.
    std::set<std::string> kindsOf(const std::string& name) const {
        std::set<std::string> kinds;
        for (const auto& [list, names] : lists) {
            if (!references.contains(list) && !unseen.contains(list) && names.contains(name)) kinds.insert(list);
        }
        return kinds;
    }
};

// Every list that is neither a reference nor unseen holds a kind of thing of its own.
TEST_F(Names, ReferencesNameThingsThatOtherListsHold) {
    EXPECT_GT(lists.size(), 30u);
    for (const std::string& list : references) {
        ASSERT_TRUE(lists.contains(list)) << list;
        // A reference that named something of its own would hide it from the check below.
        for (const std::string& name : lists.at(list)) EXPECT_FALSE(kindsOf(name).empty()) << list << ": " << name;
    }
    for (const std::string& list : unseen) EXPECT_TRUE(lists.contains(list)) << list;
}

TEST_F(Names, NoTwoKindsOfThingShareAName) {
    std::set<std::string> all;
    for (const auto& [list, names] : lists) all.insert(names.begin(), names.end());
    for (const std::string& name : all) {
        const std::set<std::string> kinds = kindsOf(name);
        EXPECT_LE(kinds.size(), 1u) << name << " names a row of " << testing::PrintToString(kinds);
    }
    for (const std::string& skin : skinNames()) {
        EXPECT_TRUE(kindsOf(skin).empty())
            << "the skin " << skin << " shares its name with a row of " << testing::PrintToString(kindsOf(skin));
    }
    EXPECT_EQ(skinNames().size(), 3u);
}

TEST_F(Names, LayoutsNameOnlyTheThingsTheyShow) {
    size_t layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layoutsFolder)) {
        if (entry.path().extension() != ".xml") continue;
        ++layouts;
        const std::string file = std::filesystem::relative(entry.path(), layoutsFolder).string();
        const auto allowed = layoutsNaming.find(file);
        for (const std::string& text : shownTexts(readFile(entry.path()))) {
            for (const std::string& kind : kindsOf(text)) {
                EXPECT_TRUE(allowed != layoutsNaming.end() && allowed->second.contains(kind))
                    << file << ": " << text << " is the name of a row of " << kind;
            }
        }
    }
    EXPECT_GT(layouts, 30u);
}

// The items that open a skin say which one.
TEST_F(Names, ItemsCallTheSkinsByTheirNames) {
    const std::set<std::string> skins = skinNames();
    const std::regex named("主页皮肤「(.*?)」");
    size_t mentioned = 0;
    for (const auto& item : config.configUsedTools.trees) {
        for (std::sregex_iterator match(item.info.begin(), item.info.end(), named), end; match != end; ++match) {
            EXPECT_TRUE(skins.contains((*match)[1])) << item.name << ": " << (*match)[1];
            ++mentioned;
        }
    }
    EXPECT_EQ(mentioned, 2u);
}

}  // namespace
