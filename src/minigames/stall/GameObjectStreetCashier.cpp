/*
 * Gathers the sales of one seat as two sums, money and profit, with a few coins lying beside the
 * box to show them. add fills it and takeOut hands the sums over; paying the player is left to
 * whoever calls takeOut. onCollect must be set before a tap can arrive.
 */
#include "minigames/stall/GameObjectStreetCashier.h"

#include <utility>

#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/Random.h"

namespace {

constexpr size_t kMostCoins = 10;
constexpr float kCoinScatter = 10;
constexpr float kFlightSeconds = 0.3f;
constexpr float kSecondsBetweenCoins = 0.1f;

}  // namespace

REGISTER_COMPONENT(GameObjectStreetCashier);

void GameObjectStreetCashier::onCreate() {
    onTap(&node, [this] { OnClick(); });
}

void GameObjectStreetCashier::OnClick() {
    if (hasCoins()) onCollect();
}

// A hand points at the money until the player has collected some for the first time.
void GameObjectStreetCashier::onUpdate(float) {
    _tag->setActive(money() > 0);
    _guide->setActive(hasCoins() && game().roleSimgameSave.bigStreetMoney.IsZero());
}

void GameObjectStreetCashier::add(const HugeInt& money, const HugeInt& profit) {
    _takings.money += money;
    _takings.profit += profit;
    textMoney->setText("<sprite=0>" + amountText(_takings.money));
    // Past ten coins a sale raises the sums alone. An empty box gets a coin with its first sale,
    // so hasCoins holds from then until takeOut.
    if (listPerfabStreetMoney.size() < kMostCoins) dropCoin();
}

void GameObjectStreetCashier::dropCoin() {
    auto* coin = spawn<PerfabStreetMoney>(perfabStreetMoney, node.parent());
    const Vec2 offset{Random::Range(-kCoinScatter, kCoinScatter), Random::Range(-kCoinScatter, kCoinScatter)};
    coin->node.setLocalPosition(node.localPosition() + offset);
    listPerfabStreetMoney.push_back(coin);
    playEffect("CustomerC");
}

GameObjectStreetCashier::Takings GameObjectStreetCashier::takeOut(Vec2 canvasTarget) {
    float wait = 0;
    // The list is emptied before the coins fly, so later sales start a new pile. Starts are
    // staggered: the tenth coin leaves after 0.9 seconds and lands at 1.2.
    for (PerfabStreetMoney* coin : std::exchange(listPerfabStreetMoney, {})) {
        coin->play(canvasTarget, kFlightSeconds, wait);
        wait += kSecondsBetweenCoins;
    }
    return std::exchange(_takings, {});
}
