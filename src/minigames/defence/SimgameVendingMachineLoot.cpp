// What beaten enemies leave, and what it pays: coins, boxes, experience and levels.
#include "minigames/defence/SimgameVendingMachine.h"

#include <climits>

#include "minigames/defence/PerfabMoney.h"
#include "minigames/defence/PerfabPA.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/Random.h"

namespace {

using Box = PerfabVendingMachineBox;

constexpr Vec2 kDamageNumberLift{0, 150};
constexpr int64_t kCoinValues[] = {1000, 100, 10, 1};
constexpr float kWaitBetweenCoins = 0.1f;
// Where the boxes of one drop lie.
constexpr Vec2 listPosDir[] = {{0, 0},    {-60, 0}, {60, 0},    {0, 60},  {0, -60},
                               {-60, 60}, {60, 60}, {-60, -60}, {60, -60}};

int64_t drawMoney(const ConfigVendingMachineCustomer& row) {
    const int64_t spread = std::clamp<int64_t>(row.times_money_max - row.times_money_min, 0, INT_MAX);
    return row.times_money_min + Random::Range(0, static_cast<int>(spread));
}

}  // namespace

void SimgameVendingMachine::OnEventEnemy(const EnemyVendingMachine& enemy, EnemyVendingMachine::Report code,
                                         int32_t value) {
    if (code == EnemyVendingMachine::kKilled) return onEnemyKilled(enemy);
    auto* number = spawn<PerfabHPUpAndRemoveSelf>("DefenceDamage", _effectLayer);
    number->value = value;
    number->node.position = enemy.node.position + kDamageNumberLift;
}

void SimgameVendingMachine::onEnemyKilled(const EnemyVendingMachine& enemy) {
    playEffect("kenemy");
    game().addGameVendingMachineKillers(1);
    if (enemy.row().times_money_max > 0) {
        sendCoins(drawMoney(enemy.row()), _coinLayer->fromCanvas(enemy.node.canvasPosition()));
    }
    spawn("DefencePoof", _enemyLayer)->position = enemy.node.position;
    if (const ConfigVendingMachineBox* award = enemy.Award()) drop(*award, enemy.node.position);
    enemy.enemyCustomer->mapEnemyVendingMachine.erase(enemy.key);
}

void SimgameVendingMachine::sendCoins(int64_t money, Vec2 from) {
    int sent = 0;
    for (const int64_t value : kCoinValues) {
        for (; money >= value; money -= value) {
            auto* coin = spawn<PerfabMoney>("DefenceCoin", _coinLayer);
            coin->node.position = from;
            coin->posTarget = _coinLayer->fromCanvas(_moneyCounter->canvasPosition());
            coin->money = value;
            coin->time_wait = kWaitBetweenCoins * sent++;
            coin->onArrive = [this, coin] { OnEventMoneyAnimator(*coin); };
        }
    }
}

// Coins that land after the machine has fallen still count on the end panel.
void SimgameVendingMachine::OnEventMoneyAnimator(const PerfabMoney& coin) {
    const HugeInt amount = game().MoneySeconds * coin.money;
    moneyGame += amount;
    game().addMoney(amount);
    if (_endPanel->isActive()) showResult();
}

void SimgameVendingMachine::drop(const ConfigVendingMachineBox& row, Vec2 place) {
    if (row._class == emCVMB::Box_collection) return buildBox(Box::Box_Collection, place, row.key);
    if (row._class == emCVMB::Box_tools) return buildBox(Box::Box_Tools, place, row.key);
    const auto kind = row._class == emCVMB::Box_exp_10 ? Box::Box_Exp10
                      : row._class == emCVMB::Box_hp   ? Box::Box_HP
                                                       : Box::Box_Exp1;
    const int count = std::min<int>(Random::Range(row.count_min, row.count_max), std::size(listPosDir));
    for (int i = 0; i < count; ++i) buildBox(kind, place + listPosDir[i]);
}

void SimgameVendingMachine::buildBox(Box::emVendingMachineBox kind, Vec2 place, const std::string& key) {
    auto* box = spawn<Box>("DefenceBox", _boxLayer);
    box->node.position = place;
    box->kind = kind;
    box->key_name = key;
    box->roleVendingMachine = _machine;
    box->onArrive = [this, box] { OnEventVendingMachineBox(*box); };
}

void SimgameVendingMachine::OnEventVendingMachineBox(const Box& box) {
    if (_machine->hp < 0) return;
    switch (box.kind) {
        case Box::Box_Exp1: return gainExperience(1);
        case Box::Box_Exp10: return gainExperience(10);
        case Box::Box_HP:
            if (_machine->hp > 0) _machine->hp = std::min(_machine->maxHealth(), _machine->hp + 1);
            return;
        case Box::Box_Tools: return gainTool(box.key_name);
        case Box::Box_Collection: return gainCollection(box.key_name);
    }
}

void SimgameVendingMachine::gainTool(const std::string& name) {
    if (!game().addRoleItem(name, 1, false)) return;
    AwardToolVendingMachine& award = mapGameToolsAward[name];
    award = {award.count + 1, tables().findToolItem(name)};
}

void SimgameVendingMachine::gainCollection(const std::string& name) {
    if (!game().addGameCollection(name, 1)) return;
    AwardCollectionVendingMachine& award = mapGameCollectionAward[name];
    award = {award.count + 1, tables().configCollection.find(name)};
}

void SimgameVendingMachine::gainExperience(int32_t points) {
    if (_machine->hp <= 0) return;
    _machine->exp += points;
    playEffect("exp");
    spawn("DefenceSparkle", _effectLayer)->position = _machine->LocalPostion();
    checkLevel();
}

// One level a pickup: points beyond the need are lost.
void SimgameVendingMachine::checkLevel() {
    const std::vector<ConfigVendingMachineLevel>& levels = tables().configGameVendingMachine.treeLevel;
    const auto isLast = [&] { return _machine->level >= std::ssize(levels); };
    if (!isLast() && _machine->exp >= levels[_machine->level].expLevel) {
        offerUpgrades();
        ++_machine->level;
        if (!isLast()) _machine->exp = 0;
    }
    _experience->fillAmount =
        isLast() ? 1 : static_cast<float>(_machine->exp) / std::max(levels[_machine->level].expLevel, 1);
}
