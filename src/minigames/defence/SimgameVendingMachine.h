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

class SimgameVendingMachine : public MiniGameScreen {
public:
    // While it is clear, time stands still for the machine, the enemies and the boxes.
    static inline bool isSimgameVendingMachineGaming = false;

    using MiniGameScreen::MiniGameScreen;

    float timeGame = 0;
    HugeInt moneyGame;
    std::vector<EnemyCustomer> listEnemyCustomer;

    EnemyVendingMachine& buildEnemy(EnemyCustomer& kind, Vec2 place);
    void buildBox(PerfabVendingMachineBox::emVendingMachineBox kind, Vec2 place, const std::string& key = {});

private:
    void onCreate() override { EnemyVendingMachine::idEnemy = 0; }
    void onStart() override;
    void onUpdate(float seconds) override;
    void bindButtons();
    void setPlaying(bool playing);
    void OnClickStartGame();
    void StartGame();
    void steer(float seconds);
    Vec2 spawnPlace() const;

    void offerUpgrades();
    void takeOffer(int code);
    void takeAllOffers();
    void closeOffers();

    void endGame();
    void showResult();
    void askForRevival();
    void ReLife();

    void onEnemyHurt(const EnemyVendingMachine& enemy, int32_t damage);
    void onEnemyKilled(const EnemyVendingMachine& enemy);
    void sendCoins(int64_t money, Vec2 from);
    void drop(const ConfigVendingMachineBox& row, Vec2 place);
    void OnEventMoneyAnimator(int64_t money);
    void OnEventVendingMachineBox(const PerfabVendingMachineBox& box);
    void gainExperience(int32_t points);
    void checkLevel();

    Node* _map = find("map");
    Animator* _mapAnimator = findComponent<Animator>("map");
    Node* _actors = find("actors");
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
    Node* _endPanel = find("panelEnd");
    Text* _result = find<Text>("result");
    Node* _prizes = find("prizes");
    Node* _toolList = find("prizeTools");
    Node* _collectionList = find("prizeCollections");
    Button* _revive = find<Button>("revive");

    int32_t nNewLife = 0;
    int32_t nADCount = 0;
    std::map<std::string, int64_t> mapGameToolsAward, mapGameCollectionAward;
};
