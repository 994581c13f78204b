/*
 * Connects the goods, rows, cash boxes and upgrades of the stall. Customers check and promise
 * stock through the goods lines, and their sales land in the boxes by way of addSitMoney. A tap or
 * a passing finger empties a box, pays the player and adds to the statistics and the visit's
 * profit. Buying an upgrade for a row leads to reload, which decides what is visible from the
 * number of rows owned.
 */
#include "minigames/stall/GameStreetControl.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "ui/ObjectAddMoney60.h"

namespace {

// A finger empties every box that is nearer to it than this.
constexpr float kTouchReach = 200;

// The key of the text that says why the upgrade cannot open a row; null when only its price is left to check.
const char* refusalOf(const RoleGameUpgrade* upgrade) {
    // The order matters: the missing upgrade is ruled out before its fields are read, and the
    // house count is compared only once the upgrade is known to be for a row.
    if (!upgrade) return "error_data";
    if (upgrade->bOwn) return "buyAgain";
    const ConfigStreetUpgradeItem& row = *upgrade->configStreetUpgradeItem;
    if (row._class != emStreetUpgradeItem::street) return "error_item";
    return row.int_house > game().amountHouse(row.key_house) ? "not_enough_street" : nullptr;
}

}  // namespace

REGISTER_MINI_GAME(GameStreetControl);

void GameStreetControl::onCreate() {
    playBGM(tables().configGameSound.clipBackgroupStreet);
    bindFrame("地摊游戏说明");
    bindRows();
    bindCashiers();
    bindUpgrades();
    reload();
    openGoods();
    showProfit();
    // Uncollected takings are paid out before the last save, so that they are part of it.
    _finalSave = game().beforeFinalSave.subscribe([this] { settleBoxes(); });
}

void GameStreetControl::openGoods() {
    for (const ConfigItemDataStreet& goods : tables().configDataStreet.trees) {
        if (goods.key_house != StreetRules::keyGame) continue;
        game().findItemStreet(goods.name, true);
        listItemDataStreet.emplace_back(goods).calculate();
    }
    // Pointers are taken in a second pass, because the vector may move its lines while it is still
    // growing. Adding a line later would leave the map, the labels and the customers with dangling
    // pointers.
    for (itemDataGameStreet& line : listItemDataStreet) mapItemDataStreet.emplace(line.jsonData->name, &line);
    // The shorter list sets the limit: goods beyond the last label get none but remain among the
    // lines that customers can wish for.
    for (size_t i = 0; i < std::min(listItemDataStreet.size(), prafabLabelStreet.size()); ++i) {
        prafabLabelStreet[i]->Open(listItemDataStreet[i], *this);
    }
    for (const int32_t quantity : {1, 10, StreetRules::kBuyMost}) {
        onTap(fmt::format("buy{}", quantity), [this, quantity] { ToggleChange(quantity); });
    }
}

void GameStreetControl::bindRows() {
    for (size_t i = 0; i < objGameStreetStalls.size(); ++i) {
        objGameStreetStalls[i]->gameStreetControl = this;
        // The row uses this index to find its boxes, so rows and boxes must be listed in the same
        // order.
        objGameStreetStalls[i]->index = i;
    }
    for (const GameStreetStallFree* vacant : objGameStreetStallsFree) {
        onTap(vacant->buttonUnlockStreetStallsFree, [this, vacant] { onClickOpenStreetSit(vacant->upgrade); });
    }
}

void GameStreetControl::bindCashiers() {
    for (GameObjectStreetCashier* box : gameObjectStreetCashier) {
        box->onCollect = [this, box] { OnEventStreetCashier(*box); };
    }
    PointerHandlers& touch = find("touchArea")->pointer();
    // Pressing and dragging share one handler, so a finger swept across the stall empties the
    // boxes along its way.
    touch.onPress = touch.onDrag = [this](const PointerEvent& event) { OnEventTriggerTouch(event); };
}

void GameStreetControl::bindUpgrades() {
    onTap("openUpgrades", [this] { OnClickUpgradePanle(1); });
    onTap("gameObjectUpgrade/close", [this] { OnClickUpgradePanle(0); });
    for (PerfabsUpgradeStreetItem* track : listPerfabsUpgradeStreetItem) {
        track->onBought = [this](const ConfigStreetUpgradeItem& row) { OnEventUpgradeEnd(row); };
    }
}

// With two of four rows owned, rows 0 and 1 are shown, along with scenery 1 and the vacant places
// 0 and 1, which stand for rows 2 and 3. If the first row has three seats, the first six boxes are
// in use. At least one row counts as owned, even when the save has none.
void GameStreetControl::reload() {
    const size_t count_street = std::clamp<int64_t>(StreetRules::rowsOwned(), 1, std::ssize(objGameStreetStalls));
    const size_t boxesInUse = count_street * objGameStreetStalls.front()->CustomerSit.size();
    for (size_t i = 0; i < objGameStreetStalls.size(); ++i) {
        objGameStreetStalls[i]->node.setActive(i < count_street);
        objGameStreetBack.at(i)->setActive(i + 1 == count_street);
        if (i > 0) objGameStreetStallsFree.at(i - 1)->node.setActive(i >= count_street);
    }
    for (size_t i = 0; i < gameObjectStreetCashier.size(); ++i) {
        gameObjectStreetCashier[i]->node.setActive(i < boxesInUse);
    }
    game().calculateStreetItemData();
}

void GameStreetControl::onUpdate(float) {
    imageAutoSell->setActive(game()._autobuy);
    for (itemDataGameStreet& line : listItemDataStreet) line.calculate();
}

void GameStreetControl::ToggleChange(int32_t value) {
    multiple = value;
    playEffect("sButton");
}

// Null means that the stall does not sell these goods; the callers then report no stock or do
// nothing.
itemDataGameStreet* GameStreetControl::lineNamed(const std::string& name) const {
    const auto found = mapItemDataStreet.find(name);
    return found == mapItemDataStreet.end() ? nullptr : found->second;
}

bool GameStreetControl::checkWantBuyAmount(const std::string& name, int32_t amount) const {
    const itemDataGameStreet* line = lineNamed(name);
    return line && line->checkAmount(amount);
}

void GameStreetControl::addWantBuyAmount(const CustomerBase& customer, const std::string& name, int32_t amount) {
    if (itemDataGameStreet* line = lineNamed(name)) line->addCustomerBase(customer, amount);
}

void GameStreetControl::removeWantBuyAmount(const std::string& name, const CustomerBase& customer) {
    if (itemDataGameStreet* line = lineNamed(name)) line->delCustomerBase(customer);
}

void GameStreetControl::addSitMoney(const HugeInt& money, const HugeInt& profit, size_t box) {
    if (box < gameObjectStreetCashier.size()) gameObjectStreetCashier[box]->add(money, profit);
}

void GameStreetControl::TestTouch(Vec2 canvasPoint) {
    for (GameObjectStreetCashier* box : gameObjectStreetCashier) {
        // There is no stop at the first hit: one touch can empty several neighbouring boxes.
        // OnClick ignores those without coins.
        if (distance(box->node.canvasPosition(), canvasPoint) < kTouchReach) box->OnClick();
    }
}

void GameStreetControl::OnEventStreetCashier(GameObjectStreetCashier& box) {
    // takeOut resets the box before anything is paid, so a second touch finds nothing to pay. The
    // member addMoney below does not pay; it counts and displays what game().addMoney has just
    // paid.
    const auto [money, profit] = box.takeOut(gameObjectMoneyTarget->canvasPosition());
    game().addMoney(money);
    addMoney(money, profit, box.node.canvasPosition());
}

// Money that the player leaves behind is paid all the same, but counts neither as profit nor in the statistics.
void GameStreetControl::settleBoxes() {
    for (GameObjectStreetCashier* box : gameObjectStreetCashier) {
        // This may run both before the final save and when the screen is destroyed. The first run
        // leaves the boxes at zero, so the second pays nothing twice.
        if (box->money() > 0) game().addMoney(box->takeOut(gameObjectMoneyTarget->canvasPosition()).money);
    }
}

void GameStreetControl::addMoney(const HugeInt& money, const HugeInt& profit, Vec2 canvasPoint) {
    game().addSimgameStreetHonorMoney(money);
    // The statistics take the full amount, the visit's total only the profit: a box with 50 of
    // money and 20 of profit adds 50 to one and 20 to the other.
    _money += profit;
    showProfit();
    auto* label = spawn<ObjectAddMoney60>(perfabMoney, objEffectLayer);
    label->node.setCanvasPosition(canvasPoint);
    label->play(money, 1, 1);
    playEffect("collectmoney");
}

void GameStreetControl::showProfit() {
    txtMoneyGame->setText("经营收益:" + amountText(_money));
}

void GameStreetControl::showEffect(const Template& effect, Vec2 canvasPoint) {
    spawn(effect, objEffectLayer)->setCanvasPosition(canvasPoint);
}

void GameStreetControl::onClickOpenStreetSit(const std::string& upgradeName) {
    const RoleGameUpgrade* upgrade = game().FindRoleGameUpgrade(upgradeName);
    if (const char* refusal = refusalOf(upgrade)) return MessageBox::ShowOK(tables().text(refusal));
    const HugeInt& price = upgrade->configStreetUpgradeItem->int_price;
    // Too little money ends the attempt without a message; the sign of the vacant row already
    // shows the price in red.
    if (game().MyMoney() < price) return;
    game().addMoney(-price);
    game().addUpgradeStreet(upgradeName);
    game().updateMoney();
    reload();
}

void GameStreetControl::OnClickUpgradePanle(int code) {
    if (code == 0) playEffect("sUpgrade");
    gameObjectUpgrade->setActive(code != 0);
}

void GameStreetControl::OnEventUpgradeEnd(const ConfigStreetUpgradeItem& row) {
    playEffect("insUpgrade");
    // reload also recalculates the goods, so a row upgrade needs nothing more. Other upgrades
    // leave the rows as they are and need just the recalculation.
    if (row._class == emStreetUpgradeItem::street) return reload();
    game().calculateStreetItemData();
}
