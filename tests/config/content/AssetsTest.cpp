// The pictures and clips that the shipped tables name exist, and so do the rows that the code asks for by name.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "ShippedTables.h"
#include "config/DescriptionConfig.h"

namespace {

constexpr char32_t joiner = 0x200D, emojiStyle = 0xFE0F, keycap = 0x20E3;

// Takes whole blocks of symbols, and lists singly the few emoji that lie outside them.
bool isPictograph(char32_t code) {
    constexpr std::u32string_view strays = U"©®‼⁉™ℹ〰〽㊗㊙";
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2194 && code <= 0x2B55) ||
           strays.find(code) != strays.npos;
}

// Accepts one emoji or several glued by joiners, so codes must alternate: pictograph, joiner,
// pictograph. A family of three people is five codes and passes; two emoji side by side fail,
// because the second stands where a joiner belongs.
bool isOneEmoji(const std::string& text) {
    // A path built from UTF-8 bytes can hand them back as whole code points, which the checks
    // below need.
    std::u32string codes = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
    // Style marks and skin tones go first, as they would upset the count of even and odd places.
    std::erase_if(codes, [](char32_t code) { return code == emojiStyle || (code >= 0x1F3FB && code <= 0x1F3FF); });
    // A keycap starts with a plain digit or sign, which is no pictograph, so it must be let
    // through before the loop.
    if (codes.size() == 2 && codes[1] == keycap) return true;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (index % 2 == 0 ? !isPictograph(codes[index]) : codes[index] != joiner) return false;
    }
    // An even count means a joiner with nothing after it, or an empty text, for which the loop had
    // nothing to reject.
    return codes.size() % 2 == 1;
}

// The folders are relative, so the tests must run from the directory that holds assets.
bool isPicture(const std::string& name) {
    return isOneEmoji(name) || std::filesystem::exists("assets/art/" + name + ".svg");
}

bool isClip(const std::string& name) {
    return std::filesystem::exists("assets/audio/" + name + ".abc") ||
           std::filesystem::exists("assets/audio/" + name + ".sox");
}

// Kept by hand: an effect newly played by the code belongs here too. The pieces join into one
// text, so each line but the last needs its closing space, or two names would melt into one.
constexpr const char* effectsThatTheCodePlays =
    "Achievement AchievementCollapse AchievementExpand AngryC Ascension AscensionAll AutoAbility Awake BeaUp Bomb "
    "BombCharge BuffRise BuyAscension CancelAd CancelIngredient ClickBubble ClickCustomer Close CollapseInterface "
    "CollectBeans Collection CollectionCollapse CollectionExpand Computer ConfirmAd CookAnimation CookFailure "
    "CookSuccess Copyright CustomerC Dialogue Disable ExchangeOre ExpansionInterface Fertilizer Food GameOver "
    "InvinciblePower Items Main Milestone MilestoneClaim MiniGame Mining MoneyRise Office Offline OneClick OpenPack "
    "Ore PestControl Plant PressCapsule Prize Purchase PurchaseUpgrade QSwitch QuickCook Recipe Return "
    "RightCollapse RightExpand Scientific SelectIngredient SellItem Shop SlowPower StartGame Upgrade UseItem "
    "ViewItem ViewUpgrade ViewedUpgrade Watering Weaponim bye cdetermine chindent chship clcollection "
    "clickcollection collectmoney cooking cship excavate excavating excontinuing exp exstart fcollection getindent "
    "handex henemy hplayer inAchievement indent insUpgrade kenemy mainSwitch mainbuy mainnews manual next remove "
    "rex sButton sPurchase sUpgrade scollection selectbit storead storebuy supp tenPressCapsule thanks "
    "upgradeskills";

TEST_F(Content, EveryTableHasItsFile) {
    config.fields([](std::string_view name, const auto&) {
        EXPECT_TRUE(std::filesystem::exists(shippedTablesFolder + '/' + std::string(name) + ".json")) << name;
    });
}

TEST_F(Content, EveryPictureIsADrawingOrOneEmoji) {
    // A field in the first set must name a picture even when it is blank; one in the second may
    // stay blank. Fields in neither set are not looked at.
    const std::set<std::string_view> required = {"icon", "png", "image", "imgHeadCustomer"};
    const std::set<std::string_view> optional = {"iconFrame", "icon_minigame", "iconBG", "iconClass", "bg"};
    forEvery<std::string>(config, [&](const std::string& path, std::string_view field, const std::string& name) {
        // The player's vending machine is drawn by its screen.
        if (path == "/configGameVendingMachine/role/icon") return;
        if (!required.contains(field) && (!optional.contains(field) || name.empty())) return;
        EXPECT_TRUE(isPicture(name)) << path << ": " << name;
    });
}

TEST_F(Content, EverySoundHasAClip) {
    config.configGameSound.fields(
        [](std::string_view screen, const std::string& clip) { EXPECT_TRUE(isClip(clip)) << screen << ": " << clip; });
    for (const auto& effect : config.configSoundEffect.trees) EXPECT_TRUE(isClip(effect.effectAndroid)) << effect.name;

    std::istringstream names(effectsThatTheCodePlays);
    for (std::string name; names >> name;) EXPECT_TRUE(config.configSoundEffect.SoundEffect(name)) << name;
}

TEST_F(Content, EveryHelpButtonHasItsPage) {
    const DescriptionConfig help = DescriptionConfig::load(shippedTablesFolder);
    for (const char* key : {"成就说明", "藏品说明", "矿石合成说明", "我的盆栽", "挑战模式说明", "晋升说明",
                            "扭蛋游戏说明", "钻井游戏说明", "星际探索游戏说明", "星际飞船说明", "星际订单说明",
                            "烹饪游戏说明", "量子真空贩卖机游戏说明", "商城游戏说明", "地摊游戏说明"}) {
        const ConfigDescriptionItem* page = help.configDescription.find(key);
        ASSERT_TRUE(page) << key;
        // The page is known to exist by now, because the ASSERT above leaves the test when the
        // lookup gives null.
        EXPECT_FALSE(page->title.empty() || page->trees.empty()) << key;
        for (const auto& line : page->trees) {
            // An image line holds the name of a picture and is checked as one; for other lines it
            // is enough that they say something.
            const bool shows = line.kind == emDescriptionKind::CDO_Image ? isPicture(line.value) : !line.value.empty();
            EXPECT_TRUE(shows) << key << ": " << line.value;
        }
    }
}

TEST_F(Content, RowsThatTheCodeNamesExist) {
    // An unknown key yields an empty text rather than an error, so a blank answer is the sign of a
    // missing row.
    for (const char* key : {"error_data", "buyAgain", "error_item", "not_enough_street"}) {
        EXPECT_NE(config.text(key), "") << key;
    }
    for (const char* name : {"地摊", "超市", "星球日报", "星球培育", "商住综合大厦", "虚无连锁店"}) {
        ASSERT_TRUE(config.findHouse(name)) << name;
    }
    EXPECT_EQ(config.configHouse.trees.front().name, "地摊");
    for (const char* name : {"彩虹宝石", "自动点击机器人"}) EXPECT_TRUE(config.findToolItem(name)) << name;
    EXPECT_TRUE(config.configUsedTools.find(emStoreItem::Item_game_mine_open));

    // A multiset keeps repeats, so two items that open the same skin fail here, where a plain set
    // would hide the second.
    std::multiset<std::string> skins;
    for (const auto& item : config.configUsedTools.trees) {
        if (item.useStoreItem == emStoreItem::Item_skin_map) skins.insert(item.value);
    }
    EXPECT_EQ(skins, (std::multiset<std::string>{"1", "2"}));
}

TEST_F(Content, EachMiniGameIsCarriedByOneBusiness) {
    // Counts through the enum by number, so the games must stay consecutive between these two
    // ends. A new game placed after the last one needs a new end here.
    for (int game = emHouseObject::Game_Street; game <= emHouseObject::Game_VendingMachine; ++game) {
        EXPECT_EQ(std::ranges::count(config.configHouse.trees, game, &ConfigHouseObject::minigame), 1) << game;
    }
    for (const auto& house : config.configHouse.trees) {
        // A business without a game may leave the icon out; one with a game may not.
        EXPECT_TRUE(house.minigame == emHouseObject::Game_null || !house.icon_minigame.empty()) << house.name;
    }
}

}  // namespace
