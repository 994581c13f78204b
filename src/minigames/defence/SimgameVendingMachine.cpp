// The course of a game: start, waves, steering, offers, end and revival.
#include "minigames/defence/SimgameVendingMachine.h"

#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "ui/PerfabShowItem.h"
#include "util/Random.h"
#include "util/VKUtils.h"

REGISTER_MINI_GAME(SimgameVendingMachine);

namespace {

// Half the size of the largest figure.
constexpr float kFigureReach = 140;

}  // namespace

void SimgameVendingMachine::onStart() {
    setPlaying(false);
    playBGM(tables().configGameSound.clipBackgroupVendingMachine);
    bindButtons();
    _experience->fillAmount = 0;
    _machine->SetRectTransformMap(*_map);
    _machine->onReport = std::bind_front(&SimgameVendingMachine::OnEventRole, this);
    // Enemies keep pointers to these elements, so the list must not grow while any are alive.
    for (const auto& row : tables().configGameVendingMachine.trees) listEnemyCustomer.emplace_back(row);
}

void SimgameVendingMachine::bindButtons() {
    bindFrame("量子真空贩卖机游戏说明");
    onTap("start", [this] { OnClickStartGame(kFirstStart); });
    onTap("again", [this] { OnClickStartGame(kAgain); });
    const auto bind = [this](Node* button, int code) { onTap(button, [this, code] { OnClick(code); }); };
    // Relies on the tracks' codes being consecutive, 10 to 14; buttonOf turns them into indexes 0
    // to 4.
    for (int code = DefenceOffers::kSpeed; code <= DefenceOffers::kAttackSpeed; ++code) {
        bind(_offers->buttonOf(code), code);
    }
    bind(_takeAll, kTakeAllOffers);
    bind(_revive, kRevive);
}

void SimgameVendingMachine::OnClick(int code) {
    if (code == kTakeAllOffers) return takeAllOffers();
    if (code == kRevive) return askForRevival();
    // What is left is a track's code: the chosen upgrade is applied, then the game goes on.
    DefenceOffers::UpgradeWeapon(code, *_machine);
    closeOffers();
}

// The help page would cover a running game, so it is offered only while the game stands still.
void SimgameVendingMachine::setPlaying(bool playing) {
    isSimgameVendingMachineGaming = playing;
    _actors->paused = !playing;
    _help->setActive(!playing);
}

void SimgameVendingMachine::OnClickStartGame(StartCode code) {
    (code == kFirstStart ? _startPanel : _endPanel)->setActive(false);
    // The field is reset before setPlaying lets the clocks run.
    StartGame();
    setPlaying(true);
}

void SimgameVendingMachine::StartGame() {
    nNewLife = nADCount = 0;
    mapGameToolsAward.clear();
    mapGameCollectionAward.clear();
    moneyGame = 0;
    timeGame = 0;
    // Enemies removed here report no kill, so restart() below has to empty the sets of the living.
    VKUtils::RemoveAllChilds(_enemyLayer);
    VKUtils::RemoveAllChilds(_boxLayer);
    _machine->Reset();
    _map->position = {};
    for (EnemyCustomer& kind : listEnemyCustomer) kind.restart();
    _experience->fillAmount = 0;
}

void SimgameVendingMachine::onUpdate(float seconds) {
    _earnings->setText("游戏收益<sprite=0>" + Zentavo::FormatToStringCNUNIT(moneyGame));
    _timeLabel->setText(fmt::format("坚持时间:{}秒", static_cast<int64_t>(timeGame)));
    // The labels above are refreshed also while the game stands still.
    if (!isSimgameVendingMachineGaming) return;
    timeGame += seconds;
    for (EnemyCustomer& kind : listEnemyCustomer) {
        // A negative count, when a kind is over its limit, builds nothing.
        for (int due = kind.advance(seconds, timeGame); due > 0; --due) buildEnemy(kind, spawnPlace());
    }
    steer(seconds);
}

// The view follows the machine. The arrow's picture points down.
void SimgameVendingMachine::steer(float seconds) {
    const Vec2 moveDir = _joystick->direction();
    _arrow->setActive(moveDir != Vec2{});
    // With the stick to the right, angle 0 plus 90 turns the downward picture to the right.
    _arrow->rotation = moveDir.angle() + 90;
    _machine->move(moveDir, seconds);
    // Comes after the move, so the view uses the new place: a machine at (300, -50) puts the map
    // at (-300, 50).
    _map->position = -_machine->LocalPostion();
}

// A point of the ring around the machine; along an axis on which it leaves the map, it is mirrored.
Vec2 SimgameVendingMachine::spawnPlace() const {
    const ConfigGameVendingMachine& table = tables().configGameVendingMachine;
    const float radius = Random::Range(table.radius_enemy, table.radius_enemy + table.len_radius_enemy);
    const Vec2 direction = Vec2::fromAngle(Random::Range(0.f, 360.f));
    // The larger distance wins: with a radius of 600 and the edge of sight at 833, the enemy
    // appears 833 away.
    const Vec2 offset = direction * std::max(radius, distanceOutOfSight(direction));
    const Rect area = _map->rect();
    Vec2 place = _machine->LocalPostion() + offset;
    for (const int axis : {0, 1}) {
        // With the machine at x 900, an offset of 400 and an edge at 1000, 1300 becomes 500, the
        // same distance on the other side.
        if (place[axis] < area.min[axis] || place[axis] > area.max[axis]) place[axis] -= 2 * offset[axis];
    }
    return place;
}

// A tall screen sees further than the ring, and no enemy is to appear out of thin air.
float SimgameVendingMachine::distanceOutOfSight(Vec2 direction) const {
    // Half the screen is turned into map units by the view's scale, then widened by a figure: 720
    // wide at scale 0.5 gives 720 + 140 = 860.
    const Vec2 reach = node.size() / 2 / _view->scale.x + Vec2{kFigureReach, kFigureReach};
    // Distance along the direction to the edge of a rectangle of half-size reach. For reach (500,
    // 900) and direction (0.6, 0.8) the side is met first: 1 / 0.0012 = 833. The direction must
    // not be zero.
    return 1 / std::max(std::abs(direction.x) / reach.x, std::abs(direction.y) / reach.y);
}

EnemyVendingMachine& SimgameVendingMachine::buildEnemy(EnemyCustomer& kind, Vec2 place) {
    auto* enemy = spawn<EnemyVendingMachine>("DefenceEnemy", _enemyLayer);
    enemy->node.position = place;
    // The enemy's onStart reads its row through this pointer, so it has to be set before that
    // runs.
    enemy->enemyCustomer = &kind;
    enemy->roleVendingMachine = _machine;
    enemy->onReport = [this, enemy](auto code, int32_t value) { OnEventEnemy(*enemy, code, value); };
    // From here on it counts against the kind's max_live_count.
    kind.mapEnemyVendingMachine.insert(enemy->key);
    return *enemy;
}

void SimgameVendingMachine::offerUpgrades() {
    // One full set a game: LookEndAD raises nADCount, and StartGame clears it.
    _takeAll->setActive(nADCount == 0);
    // With every track at its maximum no panel opens, and the game runs on.
    if (_offers->OpenStore(*_machine)) setPlaying(false);
}

// A reward that comes after the player has chosen is too late.
void SimgameVendingMachine::takeAllOffers() {
    ADManager::Instance().playGameEggAD(guarded([this](int answer) {
        if (answer != ADManager::kRewarded || !_offers->node.isActive()) return;
        for (const RandWeaponKind& offer : _offers->listOpen) DefenceOffers::UpgradeWeapon(offer.code, *_machine);
        LookEndAD();
    }));
}

void SimgameVendingMachine::LookEndAD() {
    ++nADCount;
    closeOffers();
}

void SimgameVendingMachine::closeOffers() {
    _offers->node.setActive(false);
    setPlaying(true);
    playEffect("upgradeskills");
}

void SimgameVendingMachine::OnEventRole(RoleVendingMachine::Report code, PerfabWeapon* weapon) {
    switch (code) {
        case RoleVendingMachine::kDestroyed: return endGame();
        case RoleVendingMachine::kWeaponsClashed: return _mapAnimator->setTrigger("shake");
        case RoleVendingMachine::kWeaponVanished:
            return spawn("DefenceBurst", _boxLayer)->setCanvasPosition(weapon->node.canvasPosition());
    }
}

void SimgameVendingMachine::endGame() {
    _endPanel->setActive(true);
    // Only the first end of a game offers a revival.
    _revive->setInteractable(nNewLife == 0);
    setPlaying(false);
    game().addGameVendingMachineTimes(static_cast<int64_t>(timeGame));
    showResult();

    // A revived game can end a second time, so the lists of the first end are cleared.
    VKUtils::RemoveAllChilds(_toolList);
    VKUtils::RemoveAllChilds(_collectionList);
    for (const auto& [name, award] : mapGameToolsAward) {
        spawn<PerfabShowItem>("PerfabShowItem", _toolList)
            ->ShowConfigUsedToolItem(award.configUsedToolItem, award.count);
    }
    for (const auto& [name, award] : mapGameCollectionAward) {
        spawn<PerfabShowItem>("PerfabShowItem", _collectionList)
            ->ShowConfigCollectionItem(award.configCollectionItem, award.count);
    }
    _prizes->setActive(!mapGameToolsAward.empty() || !mapGameCollectionAward.empty());
}

void SimgameVendingMachine::showResult() {
    _result->setText(fmt::format("坚守时间:{}<br>获得奖励:<sprite=0>{}",
                                 VKUtils::FormatTimeHoursOnWord(static_cast<int64_t>(timeGame), false, false),
                                 Zentavo::FormatToStringCNUNIT(moneyGame)));
}

void SimgameVendingMachine::askForRevival() {
    _revive->setInteractable(false);
    ADManager::Instance().playGameEggAD(guarded([this](int answer) {
        // The player may have started again meanwhile; the hidden end panel then keeps the answer
        // from reviving the running game.
        if (answer == ADManager::kClosed && _endPanel->isActive()) ReLife();
    }));
}

// Time, money, awards and living enemies are left alone, so the game goes on where it stopped.
void SimgameVendingMachine::ReLife() {
    ++nNewLife;
    _endPanel->setActive(false);
    _machine->ReLife();
    setPlaying(true);
}
