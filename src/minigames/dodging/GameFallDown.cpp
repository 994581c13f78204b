#include "minigames/dodging/GameFallDown.h"

#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"

namespace {

constexpr float kHalfWidth = 540;
constexpr float kRandomSpread = 500;
constexpr float kAimedSpread = 100;
constexpr float kDemonstrationPeriod = 3;
constexpr float kCountdown = 3;
constexpr float kRouletteStep = 0.2f;
constexpr float kPickAt = 1;
constexpr float kScoreHeight = 100;
constexpr float kScoreSpread = 380;  // keeps a long amount on the screen

std::string units(const HugeInt& amount) {
    return Zentavo::FormatToStringCNUNIT(amount);
}

int64_t multiplierAfter(float seconds) {
    return static_cast<int64_t>(seconds * tables().configGameFallDown.timeValue) + 1;
}

}  // namespace

REGISTER_MINI_GAME(GameFallDown);

void GameFallDown::onStart() {
    bindFrame("急速躲避游戏说明");
    onTap("start", [this] { OnClick(Start); });
    onTap("again", [this] { OnClick(Again); });
    onTap(_revive, [this] { OnClick(Revive); });
    find("steering")->pointer().onDrag = [this](const PointerEvent& event) { OnEventTriggerDrag(event); };
    fallDownRole->onContact = [this](Node&) { onTouchFly(); };
    effect->role = fallDownRole;
    effect->onSlowDown = [this](bool slow) {
        for (const auto& [id, fly] : mapFallDownFly) fly->SlowFallDown(slow);
    };
    effect->clear();
    playBGM(tables().configGameSound.clipBackgroupFalldown);
    fillPools();
}

void GameFallDown::fillPools() {
    for (GameFallDownHouse* entry : ListGameFallDownHouse) {
        entry->roleHouseObject = game().findRoleHouse(entry->key);
        randomWeightAllHelper.AddWeightItem(entry, entry->order);
    }
    for (auto entry = ListGameFallDownHouse.rbegin(); entry != ListGameFallDownHouse.rend(); ++entry) {
        if (randomWeightHelper.Count() >= tables().configGameFallDown.maxHouseCount) break;
        if (game().amountHouse((*entry)->key) > 0) randomWeightHelper.AddWeightItem(*entry, (*entry)->order);
    }
}

void GameFallDown::OnClick(int code) {
    if (code == Start || code == Again) return startRun();
    if (code != Revive) return;
    _revive->setActive(false);
    ADManager::Instance().playGameEggAD(guarded([this](int result) {
        if (result == ADManager::kClosed) Relife();
    }));
}

void GameFallDown::OnEventTriggerDrag(const PointerEvent& event) {
    if (gameFallDownStatus != GFS_GameWait && gameFallDownStatus != GFS_Gaming) return;
    float& x = fallDownRole->node.position.x;
    x = std::clamp(x + event.delta.x, -kHalfWidth, kHalfWidth);
}

void GameFallDown::onUpdate(float seconds) {
    if (gameFallDownStatus == GFS_GameWait) return countDown(seconds);
    if (gameFallDownStatus == GFS_Gaming) return playRun(seconds);
    if (gameFallDownStatus == GFS_GameFree && (timer -= seconds) < 0) {
        timer = kDemonstrationPeriod;
        spawnFrom(randomWeightAllHelper, true);
    }
}

void GameFallDown::startRun() {
    playEffect("StartGame");
    gameFallDownStatus = GFS_GameWait;
    effect->clear();
    getMoney = moneyGame = 0;
    timeGame = 0;
    timerStart = kCountdown;
    timerLast = 2 * kCountdown;
    roleid = 1;
    clearSky();
    showProgress();
    _score->setText("成绩:0");
    _startPanel->setActive(false);
    showCorner();
    _countdownPanel->setActive(true);
}

// The final mark shows the effect that was picked, so that the roulette never points at another one.
void GameFallDown::countDown(float seconds) {
    const auto mark = [this](int shown) {
        for (int i = 0; i < std::ssize(_marks); ++i) _marks[i]->setActive(i == shown);
    };
    if (effect->gameFallDownBuff == FallDownEffect::FDB_Max && timerStart < kPickAt) {
        effect->pick();
        mark(effect->gameFallDownBuff);
    } else if (effect->gameFallDownBuff == FallDownEffect::FDB_Max && timerLast - timerStart > kRouletteStep) {
        timerLast = timerStart;
        mark(effect->spinRoulette());
    }
    timerStart -= seconds;
    _countdown->setText(std::to_string(static_cast<int>(timerStart + 0.99f)));
    if (timerStart > 0) return;
    _countdownPanel->setActive(false);
    gameFallDownStatus = GFS_Gaming;
}

// The run's figures and effect badge share the top corner with the help button: the one while a run is under way,
// the other whenever it is not, so that the help is there again after every run.
void GameFallDown::showCorner() {
    const bool playing = gameFallDownStatus == GFS_GameWait || gameFallDownStatus == GFS_Gaming;
    _hud->setActive(playing);
    _help->setActive(!playing);
}

void GameFallDown::playRun(float seconds) {
    effect->advance(seconds);
    timeGame += seconds;
    showProgress();
    if (mapFallDownFlyLast.empty()) spawnFrom(randomWeightHelper, drawsEven());
}

void GameFallDown::showProgress() {
    _time->setText(fmt::format("时间{:.2f}", timeGame));
    _multiplier->setText(fmt::format("收益加成X{}", multiplierAfter(timeGame)));
}

void GameFallDown::spawnFrom(Pool& pool, bool anywhere) {
    if (pool.Count() == 0) return;
    const GameFallDownHouse* entry = pool.GetRandomWeightValue();
    if (!entry) return;
    auto* fly = spawn<FallDownFly>(entry->fallDownFly, _sky);
    const float x = fly->lockPos ? Random::Range(fly->posRange.x, fly->posRange.y)
                    : anywhere   ? Random::Range(-kRandomSpread, kRandomSpread)
                                 : fallDownRole->node.position.x + Random::Range(-kAimedSpread, kAimedSpread);
    fly->node.setCanvasPosition(_spawnLine->toCanvas({std::clamp(x, -kHalfWidth, kHalfWidth), 0}));
    fly->gameFallDownHouse = entry;
    fly->fallDownRole = fallDownRole;
    fly->roleid = roleid++;
    fly->callback = [this](FallDownFly& reporter, FallDownFly::Report code) { onFlyOverland(reporter, code); };
    const ConfigGameFallDown& table = tables().configGameFallDown;
    if (gameFallDownStatus == GFS_Gaming) fly->speedY = timeGame / table.speedValue + table.speed;
    mapFallDownFly[fly->roleid] = fly;
    mapFallDownFlyLast.insert(fly->roleid);
}

void GameFallDown::clearSky() {
    for (const auto& [id, fly] : mapFallDownFly) fly->node.destroy();
    mapFallDownFly.clear();
    mapFallDownFlyLast.clear();
    fallDownRole->cry(false);
    _endPanel->setActive(false);
}

void GameFallDown::onFlyOverland(FallDownFly& fly, FallDownFly::Report code) {
    if (code == FallDownFly::LeftPanel || !fly.only) mapFallDownFlyLast.erase(fly.roleid);
    if (code != FallDownFly::LeftPanel) return;
    mapFallDownFly.erase(fly.roleid);
    if (gameFallDownStatus != GFS_Gaming) return;
    moneyGame += fly.gameFallDownHouse->roleHouseObject->bigSecondMoney;
    _score->setText("成绩:" + units(moneyGame));
    auto* amount = spawn<ObjectAddMoney60>("DodgeAmount", _moneyLayer);
    amount->node.position = {std::clamp(fly.node.position.x, -kScoreSpread, kScoreSpread), kScoreHeight};
    amount->play(moneyGame, 1, 2);
}

void GameFallDown::onTouchFly() {
    if (gameFallDownStatus == GFS_Gaming && !effect->absorbContact()) GameEnd();
}

// A revived run pays only what it has added.
void GameFallDown::GameEnd() {
    playEffect("GameOver");
    gameFallDownStatus = GFS_GameEnd;
    for (const auto& [id, fly] : mapFallDownFly) fly->StopFallDown();
    fallDownRole->cry(true);
    _endPanel->setActive(true);
    _revive->setActive(life == 0);
    showCorner();
    game().SetSimgameFalldownTimes(static_cast<int64_t>(timeGame));

    const int64_t multiplier = multiplierAfter(timeGame);
    const HugeInt total = moneyGame * multiplier;
    _endPanel->find<Text>("endMultiplier")->setText(fmt::format("收益加成:X{}", multiplier));
    _endPanel->find<Text>("endScore")->setText("成绩:" + units(moneyGame));
    _endPanel->find<Text>("endTotal")->setText("总收益:" + units(total));
    if (total > getMoney) game().addMoney(total - getMoney);
    getMoney = total;
}

void GameFallDown::Relife() {
    gameFallDownStatus = GFS_Gaming;
    showCorner();
    ++life;
    clearSky();
}
