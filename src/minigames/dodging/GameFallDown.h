// The dodging game: every business that falls past the character scores its income, and the first to hit ends the run.
#pragma once

#include <map>
#include <set>

#include "config/ConfigHouse.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/dodging/FallDownEffect.h"
#include "util/HugeInt.h"
#include "util/RandomWeightHelper.h"

class GameFallDown : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_FallDown;
    enum GameFallDownStatus { GFS_GameFree, GFS_GameWait, GFS_Gaming, GFS_GameEnd };
    enum Command { Start, Again, Revive };

    using MiniGameScreen::MiniGameScreen;

    GameFallDownStatus gameFallDownStatus = GFS_GameFree;
    float timeGame = 0;
    HugeInt moneyGame;  // the score
    std::map<int64_t, FallDownFly*> mapFallDownFly;
    FallDownRole* fallDownRole = findComponent<FallDownRole>("role");
    FallDownEffect* effect = findComponent<FallDownEffect>("effectBadge");

    void OnClick(int code);
    void OnEventTriggerDrag(const PointerEvent& event);

private:
    using Pool = RandomWeightHelper<const GameFallDownHouse*>;

    void onStart() override;
    void onUpdate(float seconds) override;
    void fillPools();
    void startRun();
    void countDown(float seconds);
    void showCorner();
    void playRun(float seconds);
    void showProgress();
    void spawnFrom(Pool& pool, bool anywhere);
    void clearSky();
    void onFlyOverland(FallDownFly& fly, FallDownFly::Report code);
    void onTouchFly();
    void GameEnd();
    void Relife();

    std::vector<GameFallDownHouse*> ListGameFallDownHouse = findComponents<GameFallDownHouse>("house");
    Node* _sky = find("falling");
    Node* _spawnLine = find("spawnLine");
    Node* _moneyLayer = find("moneyLayer");
    Node* _hud = find("hud");
    Node* _help = find("help");
    Text* _time = find<Text>("time");
    Text* _multiplier = find<Text>("multiplier");
    Text* _score = find<Text>("score");
    Node* _startPanel = find("startPanel");
    Node* _countdownPanel = find("countdownPanel");
    Text* _countdown = find<Text>("countdown");
    std::vector<Node*> _marks = findAll("mark");
    Node* _endPanel = find("endPanel");
    Node* _revive = find("revive");

    Pool randomWeightHelper;     // the last businesses owned
    Pool randomWeightAllHelper;  // for the demonstration
    // The objects that keep the next one from falling.
    std::set<int64_t> mapFallDownFlyLast;
    int64_t roleid = 0;
    float timer = 0;
    float timerStart = 0;
    float timerLast = 0;
    HugeInt getMoney;  // the part of the run's total that has been paid
    int life = 0;      // revives used in this visit
};
