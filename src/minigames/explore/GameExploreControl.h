// Interstellar trading: the spaceport, or the voyage while one runs, and the panels that open over it.
#pragma once

#include <map>

#include "minigames/MiniGameScreen.h"
#include "minigames/explore/DecomposePanel.h"
#include "minigames/explore/OrderConsole.h"
#include "ui/PerfabShowItem.h"

// The node pointers are looked up by name once, when the screen is constructed, so a node renamed
// in the layout has to be renamed here as well. The screen keeps no voyage state of its own: that
// is read from the saved record whenever it is needed.
class GameExploreControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Explore;
    // The enum is unscoped so that its values pass to OnClick(int) without a cast.
    enum Code {
        kMapBook = 0,
        kOrder = 1,
        kShipStore = 2,
        kVoyageAD = 3,
        kCloseShipStore = 10,
        kShipHelp = 11,
        kCloseOrder = 100,
        kOrderHelp = 101,
        kChangeOrder = 102,
        kDepart = 103,
        kChangeOrderAD = 104,
        kQuickFill = 105,
        kDecompose = 106,
        kLoadAll = 110,
        kCloseShipSwitcher = 112,
        kShipSwitcher = 113,
    };

    using MiniGameScreen::MiniGameScreen;

    // A code that has no case does nothing.
    void OnClick(int code);

private:
    void onStart() override;
    void onUpdate(float) override;

    void bindButtons();
    void buildShipCells();
    void buildMapBook();
    // Has to follow a change of ship, destination or order. What changes with time alone is
    // refreshed by onUpdate().
    void Reload();
    void runVoyageClock();
    void arrive();

    void OnToggleShipItemEvent(PerfabShipItem& cell, int code);
    void OnClickObject(Node* panel);
    void OnClickCloseMapBook();
    // Does nothing without an owned ship. It does not refresh the screen, so each caller runs
    // Reload() afterwards.
    void SearchIndent();
    void openOrder();
    void ExplorePlay();
    // The reward runs only when the advertisement reports kRewarded.
    void playAD(std::function<void()> reward);
    void OnEventAD();
    void floatMoney(const HugeInt& money);
    void ShowAwardContent();
    void showAwardTiles();
    // Ignores a name that has no page or is already in the book.
    void AddNewMapBook(const std::string& name);

    Text* textBee = find<Text>("textBee");
    Node* imageBGStar = find("imageBGStar");
    Node* gameObjectStart = find("gameObjectStart");
    // The same ship or destination can appear in several places, and Reload() updates all of them.
    std::vector<Image*> _shipPictures = findAll<Image>("shipPicture");
    std::vector<DestinationPicture*> _planets = findComponents<DestinationPicture>("destination");
    Image* _route = find<Image>("route/fill");
    Text* textShipName = find<Text>("textShipName");
    Text* textShipTime = find<Text>("textShipTime");
    Node* contentShip = find("contentShip");
    Text* textShipDesc = find<Text>("textShipDesc");
    Button* _buttonOrder = find<Button>("buttonOrder");
    Node* contentGameEnd = find("contentGameEnd");
    Node* contentDescription = find("contentDescription");

    Node* contentShipStore = find("contentShipStore");
    Node* textTitleTip = find("textTitleTip");
    Node* contentIndentShip = find("contentIndentShip");
    OrderConsole* contentIndent = findComponent<OrderConsole>("contentIndent");
    DecomposePanel* contentDecompose = findComponent<DecomposePanel>("contentDecompose");

    Node* contentAward = find("contentAward");
    Text* textAwardTip = find<Text>("textAwardTip");
    Text* textAwartData = find<Text>("textAwartData");
    Node* _awardTiles = find("awardTiles");
    // The number of tiles limits how many awards are shown, not how many are paid.
    std::vector<PerfabShowItem*> perfabShowItem = findComponents<PerfabShowItem>("award");
    Node* buttonAwardAD = find("buttonAwardAD");

    Node* contentMapBook = find("contentMapBook");
    Node* contentMapBookScrollView = find("contentMapBookScrollView");
    Node* _emptyMapBook = find("emptyMapBook");
    Node* imageMapBookRed = find("imageMapBookRed");

    std::vector<PerfabShipItem*> perfabShipItem;  // of the store and of the switcher
    // Keyed by the name of the place, the same key that the saved destination and the saved list
    // of found places use.
    std::map<std::string, PerfabExploreMapItem*> mapExploreMapItem;
};
