/*
 * Builds the rows of the statistics page once and then keeps rewriting their text. Each group of
 * figures has a function that returns its lines from the current game state. onStart calls these
 * functions to learn how many rows to create and which to hide, and refresh calls them again for
 * the text. Rows and lines are matched by position alone, so a function must return the same
 * number of lines in the same order on every call. open must run before the page is shown, as it
 * takes the two counts that are not renewed at each refresh.
 */
#include "shell/StatisticsPage.h"

#include "ui/Game.h"
#include "util/Utf8.h"

namespace {

constexpr float kRefreshPeriod = 0.5f;

// An empty line is a row that stays hidden.
using Lines = std::vector<std::string>;

std::string digits(const HugeInt& value) {
    return value.ToString();
}

// The number in brackets is the length of the formatted text, not the number of digits in the
// amount.
std::string unitsWithLength(const HugeInt& amount) {
    const std::string text = amountText(amount);
    return fmt::format("{}({})", text, Utf8::length(text));
}

Lines moneyLines() {
    const Zentavo& state = game();
    return {"当前金币:" + amountText(state.MyMoney()),
            "本轮游戏获得金币总数（飞升清零）:" + amountText(state.bigMoneyTotal()),
            "历史最大金币数（飞升保留）:" + amountText(state.bigMoneyMaxLast()),
            "所消耗的金币:" + amountText(state.bigMoneyTotalUsed),
            "每秒收益:" + amountText(state.MyIncreaseMoney()),
            "每秒基础收益:" + amountText(state.MoneySeconds),
            "离线总收益:" + amountText(state.bigMoneyTotalOffline),
            "点击收益:" + amountText(state.bigMoneyClick()),
            "点击赚取到的金币:" + amountText(state.bigMoneyHandClick),
            "现有金豆数:" + amountText(state.myBee()),
            "总金豆数:" + amountText(state.myBeeTotal())};
}

// The two lines of one business. They are made per house, so the number of houses does not affect
// the positions in moneyLines.
Lines businessLines(const RoleHouseObject& house) {
    return {fmt::format("[{}]每秒收益:{}", house.name, amountText(house.bigSecondMoney)),
            fmt::format("[{}]历史总收益:{}", house.name, amountText(house.houseDataGame.money))};
}

Lines behaviourLines(int64_t countHouseLevel) {
    const Zentavo& state = game();
    const int64_t played = state.timesGameTotal;
    // With a day of 86400 seconds, 90061 seconds played gives 01 for each of the days, hours,
    // minutes and seconds: 90061 / 3600 is 25, and 25 % 24 leaves 1.
    return {"点击次数:" + digits(state.Selfclick),
            "总点击次数:" + digits(state.SelfclickTotal),
            "点击最大连击数:" + digits(state.SelfclickOneTimeMax),
            "点击新闻次数:" + digits(state.countHomeClickNews),
            "点击泡泡次数:" + digits(state.countHomeClickPops),
            "看广告次数:" + digits(state.countLookAD),
            fmt::format("游戏在线游玩总时间:{:02}天:{:02}小时:{:02}分:{:02}秒", played / Zentavo::kSecondsPerDay,
                        played / 3600 % 24, played / 60 % 60, played % 60),
            "建筑总等级:" + digits(countHouseLevel)};
}

Lines progressLines(int64_t countEvolution) {
    const Zentavo& state = game();
    // The two bonuses are held in hundredths of a percent, so 1500 is shown as 15%.
    return {"成就数量:" + digits(state.mapHonorsOwn.size()),
            "成就提供的总收益加成:" + digits(state.HouseMoneyPercentHonor / 100) + "%",
            "里程数:" + digits(state.mapMilestonesOwn.size()),
            "藏品数:" + digits(state._mapRoleGameCollectionOwn.size()),
            "藏品带来的总收益加成:" + digits(state.HouseMoneyPercentCollection / 100) + "%",
            "建筑总数:" + digits(state.totalHouseCount),
            "飞升次数:" + digits(state.bigGodCount),
            "最大飞升点:" + amountText(state.bigGamePoint),
            "飞升科技购买数量:" + digits(countEvolution),
            "连续登录天数:" + digits(state.roleSimgameSave.GameContinuesDays)};
}

// The empty strings hold a place in the list. Removing one would move each later figure up by a
// row.
Lines miniGameLines() {
    const RoleGoldBeeSave& plant = game().roleGoldBeeSave;
    const RoleSimgameData& games = game().roleSimgameSave;
    return {"植物浇水次数:" + digits(plant.countWaterMax),
            "植物施肥次数:" + digits(plant.countFoodMax),
            "植物除虫次数:" + digits(plant.countProtectMax),
            "植物聊天次数:" + digits(plant.countTalkMax),
            "通过地摊赚取到的金钱:" + unitsWithLength(games.bigStreetMoney),
            "贩卖商品次数:" + amountText(games.bigStreetSellCount),
            "接待客人次数:" + digits(games.StreetCustomCount),
            "急速躲避游玩次数:" + digits(games.GameFallDownCount),
            "急速躲避坚持时间:" + digits(games.GameFallDownMaxTime) + "秒",
            "扭蛋机次数:" + digits(games.GameEggPlayCount),
            "通过扭蛋机赚取的金钱:" + unitsWithLength(games.bigGameEggMoney),
            "通过扭蛋机得到的buff数量:" + digits(games.GameEggCountBuffers),
            "",
            "通过贩卖矿石赚取的金钱:" + amountText(games.bigGameMineMoney) + ")",
            "挖掘到彩虹宝石数量:" + digits(games.GameMineBestStone),
            "挖掘到藏品数量:" + digits(games.GameMineCollection),
            "烹饪次数:" + digits(games.GameKitchenTotal),
            "烹饪失败次数:" + digits(games.GameKitchenFails),
            "烹饪出白色品质的数量:" + digits(games.GameKitchenOne),
            "烹饪出绿色品质的数量:" + digits(games.GameKitchenTwo),
            "烹饪出蓝色品质的数量:" + digits(games.GameKitchenThree),
            "烹饪出紫色品质的数量:" + digits(games.GameKitchenFour),
            "烹饪出橙色品质的数量:" + digits(games.GameKitchenFive),
            "",
            "使用道具数量:" + digits(game().countUseItem),
            "钻井次数（游玩次数）:" + digits(games.GameExcavationPlayCount),
            "钻井深度（累计深度）:" + digits(games.GameExcavationDeep),
            "星际探索完成总次数:" + digits(games.GameExploreCount),
            "通过星际探索赚取到的总金钱:" + amountText(games.bigGameExploreTotalMoney),
            "通过星际探索卖出的货物数量:" + digits(games.GameGameExploreIndent),
            "通过星际探索得到总藏品数量:" + digits(games.GameExploreCollection),
            "量子游戏杀敌数:" + digits(games.GameVendingMachineKillers),
            "量子游戏最大坚持时间:" + digits(games.GameVendingMachineTimes) + "秒"};
}

// Only the emptiness of a line is used here; the text itself comes with the first refresh. A row
// hidden now stays hidden, because write never changes whether a row is active.
std::vector<TextAutoSize*> addRows(PerfabTextItemDatas* section, const Lines& lines) {
    std::vector<TextAutoSize*> rows;
    for (const std::string& line : lines) rows.emplace_back(section->AddNewTextItem())->node.setActive(!line.empty());
    return rows;
}

// Puts everything after the first ASCII colon in bold, so "次数:12" becomes "次数:<b>12</b>". Later
// colons, as in the playing time, fall inside the bold part. A line with no colon becomes bold as
// a whole, because npos + 1 wraps round to 0.
std::string withBoldFigure(std::string line) {
    return line.empty() ? line : line.insert(line.find(':') + 1, "<b>") + "</b>";
}

// The loop runs over the rows, so `lines` must be at least as long. Before onStart has made any
// rows, it does nothing.
void write(const std::vector<TextAutoSize*>& rows, const Lines& lines) {
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->setText(withBoldFigure(lines[i]));
}

}  // namespace

REGISTER_COMPONENT(StatisticsPage);

void StatisticsPage::open() {
    node.setActive(true);
    // A negative timer makes the next onUpdate refresh at once, so the page does not show old
    // figures for half a second.
    fTimeGameInfo = -1;
    // Both counts stay fixed until the page is opened again, while the other figures follow the
    // game.
    countEvolution =
        std::ranges::count_if(game().mapRoleEvolution, [](const auto& entry) { return entry.second->Own; });
    countHouseLevel = game().TotalLevelHouse();
}

PerfabTextItemDatas* StatisticsPage::addSection(const std::string& title) {
    auto* section = spawn<PerfabTextItemDatas>(perfabTextItemDatas, contentRoleInfoPanel);
    section->txtTitle->setText(title);
    return section;
}

void StatisticsPage::onStart() {
    PerfabTextItemDatas* money = addSection("游戏货币和收益统计");
    textStatisticsMoney = addRows(money, moneyLines());
    for (const RoleHouseObject* house : game().treeRoleHouseObject) {
        // The business rows go into the money section, below its own lines. The house pointer is
        // kept for every later refresh, so the house must outlive this list, and a house added
        // afterwards gets no rows.
        listTextAutoSizeHouseMoney.push_back({house, addRows(money, businessLines(*house))});
    }
    textStatisticsEvent = addRows(addSection("行为统计"), behaviourLines(countHouseLevel));
    textStatisticsHonors = addRows(addSection("游戏进度和成就统计"), progressLines(countEvolution));
    textStatisticsSimgame = addRows(addSection("小游戏统计"), miniGameLines());
    // The layout is worked out once all sections have their rows, hidden ones included.
    node.layOut();
}

void StatisticsPage::onUpdate(float seconds) {
    // The timer restarts from the full period and drops any overshoot. At 0.016 seconds a frame,
    // the refresh comes on the 32nd frame, after 0.512 seconds.
    if ((fTimeGameInfo -= seconds) >= 0) return;
    fTimeGameInfo = kRefreshPeriod;
    refresh();
}

void StatisticsPage::refresh() {
    write(textStatisticsMoney, moneyLines());
    for (const TextAutoSizeItem& item : listTextAutoSizeHouseMoney) {
        write(item.listTextAutoSize, businessLines(*item.roleHouseObject));
    }
    write(textStatisticsEvent, behaviourLines(countHouseLevel));
    write(textStatisticsHonors, progressLines(countEvolution));
    write(textStatisticsSimgame, miniGameLines());
}
