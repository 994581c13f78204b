// The street stall's screen: the goods, the rows that are open, and the cash boxes from which the takings are
// collected.
#pragma once

#include "config/ConfigHouse.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/stall/GameObjectStreetCashier.h"
#include "minigames/stall/GameStreetStall.h"
#include "minigames/stall/GameStreetStallFree.h"
#include "minigames/stall/PerfabsUpgradeStreetItem.h"
#include "minigames/stall/PrafabLabelStreet.h"
#include "minigames/stall/itemDataGameStreet.h"
#include "util/Signal.h"

class GameStreetControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Street;

    using MiniGameScreen::MiniGameScreen;

    // Filled once, when the screen is made; labels and customers point into it.
    std::vector<itemDataGameStreet> listItemDataStreet;
    int32_t multiple = 1;  // the units that a tap on a label buys

    // Stock that is promised to the customers being served. Goods that the stall does not sell are never in stock.
    bool checkWantBuyAmount(const std::string& name, int32_t amount) const;
    void addWantBuyAmount(const CustomerBase& customer, const std::string& name, int32_t amount);
    void removeWantBuyAmount(const std::string& name, const CustomerBase& customer);

    // Puts a sale into a cash box.
    void addSitMoney(const HugeInt& money, const HugeInt& profit, size_t box);
    // Counts and shows money that the player has been paid already.
    void addMoney(const HugeInt& money, const HugeInt& profit, Vec2 canvasPoint);
    void EffectRicherClick(Vec2 canvasPoint) { showEffect(perfabRicherClick, canvasPoint); }
    void EffectGhostClick(Vec2 canvasPoint) { showEffect(perfabGhostClick, canvasPoint); }
    void EffectCatClick(Vec2 canvasPoint) { showEffect(perfabCatClick, canvasPoint); }
    void onClickOpenStreetSit(const std::string& upgradeName);

private:
    void onCreate() override;
    void onUpdate(float) override;
    void onDestroy() override { settleBoxes(); }

    void openGoods();
    void bindRows();
    void bindCashiers();
    void bindUpgrades();
    void reload();
    void showProfit();
    void showEffect(const Template& effect, Vec2 canvasPoint);
    itemDataGameStreet* lineNamed(const std::string& name) const;
    void ToggleChange(int32_t value);
    void OnEventTriggerTouch(const PointerEvent& event) { TestTouch(event.position); }
    void TestTouch(Vec2 canvasPoint);
    void OnEventStreetCashier(GameObjectStreetCashier& box);
    void settleBoxes();
    // Code 0 closes the panel; any other opens it.
    void OnClickUpgradePanle(int code);
    void OnEventUpgradeEnd(const ConfigStreetUpgradeItem& row);

    Text* txtMoneyGame = find<Text>("footer/summary");
    std::vector<GameStreetStall*> objGameStreetStalls = findComponents<GameStreetStall>("row");
    // The first row is always open, so these begin with the second.
    std::vector<GameStreetStallFree*> objGameStreetStallsFree = findComponents<GameStreetStallFree>("vacant");
    std::vector<Node*> objGameStreetBack = findAll("scenery");
    std::vector<GameObjectStreetCashier*> gameObjectStreetCashier = findComponents<GameObjectStreetCashier>("box");
    std::vector<PrafabLabelStreet*> prafabLabelStreet = findComponents<PrafabLabelStreet>("goods");
    std::vector<PerfabsUpgradeStreetItem*> listPerfabsUpgradeStreetItem =
        findComponents<PerfabsUpgradeStreetItem>("track");
    Node* gameObjectUpgrade = find("gameObjectUpgrade");
    Node* imageAutoSell = find("imageAutoSell");
    Node* gameObjectMoneyTarget = find("moneyBar/coin");
    Node* objEffectLayer = find("objEffectLayer");
    const Template& perfabMoney = Layouts::named("ObjectAddMoney60");
    const Template& perfabRicherClick = Layouts::named("StallRicherClick");
    const Template& perfabGhostClick = Layouts::named("StallGhostClick");
    const Template& perfabCatClick = Layouts::named("StallCatClick");

    std::map<std::string, itemDataGameStreet*> mapItemDataStreet;
    HugeInt _money;  // the profit collected during this visit
    Subscription _finalSave;
};
