// The vending-machine defence game's screen: it runs the waves, steers the machine and pays what the enemies drop.
// Nothing of a game is saved.
#pragma once

#include <map>

#include "engine/Button.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/defence/DefenceOffers.h"
#include "minigames/defence/EnemyVendingMachine.h"
#include "minigames/defence/PerfabVendingMachineBox.h"
#include "ui/Joystick.h"
#include "util/HugeInt.h"

class PerfabMoney;
struct ConfigCollectionItem;
struct ConfigUsedToolItem;

// How many of an item, and of a collection piece, a game has brought.
struct AwardToolVendingMachine {
    int64_t count = 0;
    const ConfigUsedToolItem* configUsedToolItem = nullptr;
};
struct AwardCollectionVendingMachine {
    int64_t count = 0;
    const ConfigCollectionItem* configCollectionItem = nullptr;
};

class SimgameVendingMachine : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_VendingMachine;

    // While it is clear, time stands still for the machine, the enemies and the boxes.
    static inline bool isSimgameVendingMachineGaming = false;

    using MiniGameScreen::MiniGameScreen;

    // Seconds played, not counting pauses; each kind compares it with its time_end.
    float timeGame = 0;
    HugeInt moneyGame;
    // One element for each row of the trees table, in order; restarted, not rebuilt, for a new
    // game.
    std::vector<EnemyCustomer> listEnemyCustomer;

    // Does not check the kind's max_live_count; that is the work of EnemyCustomer::advance.
    EnemyVendingMachine& buildEnemy(EnemyCustomer& kind, Vec2 place);
    void buildBox(PerfabVendingMachineBox::emVendingMachineBox kind, Vec2 place, const std::string& key = {});

private:
    // The codes of OnClick besides those of the upgrade tracks.
    enum ButtonCode { kTakeAllOffers = 100, kRevive = 101 };
    // Says which panel the tap came from and so which is hidden; the start itself is the same.
    enum StartCode { kAgain = 0, kFirstStart = 1 };

    // Keys restart with the screen, not with each game, so they stay unique within it.
    void onCreate() override { EnemyVendingMachine::idEnemy = 0; }
    void onStart() override;
    void onUpdate(float seconds) override;
    void bindButtons();
    // Sets the flag and the actors' pause together, as the boxes read the flag themselves and must
    // stop with the rest.
    void setPlaying(bool playing);
    void OnClick(int code);
    void OnClickStartGame(StartCode code);
    // Resets the field and the counters but does not start the clocks; OnClickStartGame does that
    // after it.
    void StartGame();
    void steer(float seconds);
    Vec2 spawnPlace() const;
    float distanceOutOfSight(Vec2 direction) const;

    void offerUpgrades();
    void takeAllOffers();
    void LookEndAD();
    // Shared end of both ways to choose: a single track, or the whole offer after an
    // advertisement.
    void closeOffers();

    void OnEventRole(RoleVendingMachine::Report code, PerfabWeapon* weapon);
    void endGame();
    void showResult();
    void askForRevival();
    void ReLife();

    void OnEventEnemy(const EnemyVendingMachine& enemy, EnemyVendingMachine::Report code, int32_t value);
    void onEnemyKilled(const EnemyVendingMachine& enemy);
    void sendCoins(int64_t money, Vec2 from);
    void drop(const ConfigVendingMachineBox& row, Vec2 place);
    void OnEventMoneyAnimator(const PerfabMoney& coin);
    void OnEventVendingMachineBox(const PerfabVendingMachineBox& box);
    void gainTool(const std::string& name);
    void gainCollection(const std::string& name);
    void gainExperience(int32_t points);
    void checkLevel();

    Node* _view = find("view");
    // Moves opposite to the machine to keep it in view.
    Node* _map = find("map");
    Animator* _mapAnimator = findComponent<Animator>("map");
    Node* _actors = find("actors");
    // Holds the bursts of vanished cans too; emptied when a game starts.
    Node* _boxLayer = find("boxes");
    Node* _enemyLayer = find("enemies");
    Node* _effectLayer = find("effects");
    Node* _coinLayer = find("coins");
    RoleVendingMachine* _machine = findComponent<RoleVendingMachine>("machine");
    Joystick* _joystick = findComponent<Joystick>("joystick");
    Node* _arrow = find("joystick/arrow");
    Node* _moneyCounter = find("moneyBar/coin");
    Node* _help = find("help");
    Image* _experience = find<Image>("experience/fill");
    Text* _timeLabel = find<Text>("time");
    Text* _earnings = find<Text>("footer/summary");
    Node* _startPanel = find("panelStart");
    DefenceOffers* _offers = findComponent<DefenceOffers>("panelOffers");
    Node* _takeAll = find("takeAll");
    // Being active marks an ended game, which a late answer in askForRevival depends on.
    Node* _endPanel = find("panelEnd");
    Text* _result = find<Text>("result");
    Node* _prizes = find("prizes");
    Node* _toolList = find("prizeTools");
    Node* _collectionList = find("prizeCollections");
    Button* _revive = find<Button>("revive");

    // Revivals taken in this game; endGame enables the button only at 0.
    int32_t nNewLife = 0;
    // Full offers taken in this game; above 0 the button for them is hidden.
    int32_t nADCount = 0;
    // Emptied by StartGame but not by ReLife, so a revived game keeps its prizes; endGame shows
    // them in the order of the keys.
    std::map<std::string, AwardToolVendingMachine> mapGameToolsAward;
    std::map<std::string, AwardCollectionVendingMachine> mapGameCollectionAward;
};
