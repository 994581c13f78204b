#include "Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Clock.h"
#include "state/Ascension.h"
#include "state/TableNumbers.h"

using enum enChallengeMode;

namespace {

constexpr double kVisitSeconds = 15 * kMinute;
// Hours after the time of day at which the game began: morning, noon, evening and night.
constexpr std::array kVisitHours = {0, 4, 10, 14};
constexpr int kTapsPerSecond = 4;
// Nobody taps through a whole visit: the player taps in bursts, the first seconds of every half minute.
constexpr double kBurstSeconds = 5, kBurstPeriod = 30;
// Tapping stops mattering when it adds less than this part of the income.
constexpr int kTapWorthDivisor = 10;
// After the first hour the player looks at the prices only this often.
constexpr int kShoppingSeconds = 10;
constexpr int kFirstAscensionPoints = 10;
// A cycle that has lasted this long ends for a third more points, instead of for twice as many.
constexpr double kLongCycleSeconds = 3 * kDay;
// The first businesses are bought with taps; from then on a tap is weighed against the income.
constexpr double kTapWorthFrom = 2 * kMinute;
// The first minutes, in which purchases have to come quickly.
constexpr double kOpeningSeconds = 20 * kMinute;

double visitStart(size_t visit) {
    return static_cast<double>(visit / kVisitHours.size() * kDay) + kVisitHours[visit % kVisitHours.size()] * kHour;
}

bool carriesMiniGame(const RoleHouseObject* house) {
    return house->configHouseObject->minigame != emHouseObject::Game_null;
}

// Selects the cheapest nodes that the points reach.
void selectNodes(HugeInt points) {
    std::vector<RoleEvolution*> nodes;
    for (const auto& [name, node] : Zentavo::Instance().mapRoleEvolution) nodes.push_back(node);
    std::ranges::stable_sort(nodes, {}, [](auto* node) { return node->configEvolutionItem->bigPoint; });
    for (RoleEvolution* node : nodes) {
        if (node->isOpen() || !node->isUnLock() || node->configEvolutionItem->bigPoint > points) continue;
        node->isSelected = true;
        points -= node->configEvolutionItem->bigPoint;
    }
}

}  // namespace

Player::Player() {
    _plant.calculatePlant();
}

Timeline Player::play(double seconds, bool stopAtPromotion) {
    for (size_t index = 0; visitStart(index) < seconds; ++index) {
        const double start = visitStart(index);
        visit(start, std::min(index == 0 ? kHour : kVisitSeconds, seconds - start), visitStart(index + 1));
        if (_timeline.challengeGoal || (stopAtPromotion && _timeline.firstPromotion)) break;
    }
    return _timeline;
}

void Player::visit(double start, double length, double nextStart) {
    Clock::Advance(start - _now);
    _now = start;
    // As after a launch, the first step pays for the time away.
    _game._firstGame = true;
    _game.OnceStep(0);
    _game.NewContinuesDays();
    if (_game.modeChallenge == CM_Free) noteBubbles();
    playSecond(length, nextStart - _now);
    if (_game.modeChallenge == CM_Free && ascensionPays(_game.pointsOfCycle())) ascend(HugeInt(_game.pointsOfCycle()));
    while (_now < start + length && !_timeline.challengeGoal) playSecond(start + length - _now, nextStart - _now);
}

void Player::playSecond(double secondsLeft, double secondsAway) {
    const bool looksAtPrices = _now < kHour || std::fmod(_now, kShoppingSeconds) == 0;
    Clock::Advance(1);
    ++_now;
    const double taps = tap();
    _game.OnceStep(1);
    noteTapWorth();
    _game.stepMoneyHonors();
    if (_now <= kHour) noteDrySpell();
    if (!looksAtPrices) return;
    tendPlantAndBag();
    _shopper.spendMoney({_now, secondsLeft, secondsAway, taps});
    _shopper.spendBeans();
    notePurchases();
    noteBusinesses();
    _game.checkChallengeGoal();
    if (_game.isChallengeOver) {
        _timeline.challengeGoal = _now;
        noteChallengeWait();
        note("reached the challenge's goal");
    }
}

// Taps for this second and returns the taps a second that the player keeps up on average. A new player taps through
// the first hour whatever a tap pays; later only while the taps add a tenth to the income.
double Player::tap() {
    const BuffPtr robot = _game.findGameBufferForClass(emGameBufferItem::Auto_Click);
    bool critical = false;
    if (robot) {
        const long taps = std::lround(1 / tableNumber<float>(robot->configGameBufferItem->times));
        for (long count = 0; count < taps; ++count) _game.addTouchMoney(critical, true);
        return static_cast<double>(taps);
    }
    const bool worthIt =
        _now <= kHour || _game.bigMoneyClick() * kTapsPerSecond * kTapWorthDivisor >= _game.MyIncreaseMoney();
    if (_game.modeChallenge == CM_ChallengeMode_V5 || !worthIt) return 0;
    if (std::fmod(_now, kBurstPeriod) < kBurstSeconds) {
        for (int count = 0; count < kTapsPerSecond; ++count) _game.addTouchMoney(critical, false);
    }
    return kTapsPerSecond * kBurstSeconds / kBurstPeriod;
}

void Player::tendPlantAndBag() {
    _plant.update();
    if (_game.modeChallenge != CM_ChallengeMode_V1 && _game.modeChallenge != CM_ChallengeMode_V12) _plant.harvest();
    for (RoleGameMilestone* milestone : _game.treeMilestones) {
        if (milestone->code == RoleGameMilestone::kReached) _game.addOwnMilestone(*milestone, true);
    }
    if (_game.modeChallenge == CM_ChallengeMode_V5 && _game.bigMoneyTotal().IsZero()) {
        _game.UseRoleItem("自动点击机器人", 1, false);
    }
}

bool Player::ascensionPays(const HugeInt& worth) const {
    const HugeInt& held = _game.bigGamePoint;
    return worth >= kFirstAscensionPoints && worth >= (_now - _cycleStart < kLongCycleSeconds ? held : held / 3);
}

void Player::ascend(const HugeInt& worth) {
    const RoleHouseObject* best = std::ranges::max(_game.treeRoleHouseObject, {}, &RoleHouseObject::bigSecondMoney);
    note(fmt::format("ascended for {} points; the best earner was {}, {} units at level {}",
                     Zentavo::FormatToStringSN(worth), best->name, best->houseDataGame.amount,
                     best->houseDataGame.level));
    if (Ascension::isTreeFull()) promote(worth);
    selectNodes(Ascension::budget(worth));
    Ascension::ascend(worth);
    _plant.calculatePlant();
    _shopper.reloadUpgrade();
    _cycleStart = _now;
    if (!_timeline.firstAscension) _timeline.firstAscension = _now;
    if (!_timeline.wholeTree && Ascension::isTreeFull()) {
        _timeline.wholeTree = _now;
        note("owns the whole technology tree");
    }
}

// Every promotion point goes to the total-income track.
void Player::promote(const HugeInt& worth) {
    const HugeInt points = Ascension::promotionPoints(worth);
    const auto nextPrice = [&](const HugeInt& chosen) {
        return _game.config->configEvolutionTree.NeedPointPromotionTotal(_game.bigPromotionTotal + chosen);
    };
    HugeInt levels, spent;
    for (; spent + nextPrice(levels) <= points; ++levels) spent += nextPrice(levels);
    if (levels.IsZero()) return;
    Ascension::promote({levels, 0, 0}, spent);
    note("promoted to level " + _game.bigPromotionTotal.ToString());
    if (!_timeline.firstPromotion) _timeline.firstPromotion = _now;
}

void Player::noteBusinesses() {
    const auto& houses = _game.treeRoleHouseObject;
    for (const RoleHouseObject* house : houses) {
        if (house->houseDataGame.amount == 0 || !_housesSeen.insert(house).second) continue;
        note("opened " + house->name);
        if (_housesSeen.size() == 1) _timeline.firstBusiness = _now;
        _timeline.businesses.push_back(_now);
        if (_housesSeen.size() == houses.size()) _timeline.everyBusiness = _now;
        if (!carriesMiniGame(house)) continue;
        _timeline.miniGames.push_back(_now);
        const auto miniGames = std::ranges::count_if(_housesSeen, carriesMiniGame);
        if (miniGames == 2) _timeline.secondMiniGame = _now;
        if (miniGames == std::ranges::count_if(houses, carriesMiniGame)) _timeline.everyMiniGame = _now;
    }
}

// Once the first businesses earn, a tap is weighed against the income, through the first hour.
void Player::noteTapWorth() {
    const double income = _game.MyIncreaseMoney().ToDouble();
    if (_game.modeChallenge != CM_Free || _now < kTapWorthFrom || _now > kHour || income <= 0) return;
    const double worth = _game.bigMoneyClick().ToDouble() / income;
    _timeline.leastTap = std::min(_timeline.leastTap, worth);
    _timeline.mostTap = std::max(_timeline.mostTap, worth);
}

void Player::noteDrySpell() {
    _timeline.longestDrySpell = std::max(_timeline.longestDrySpell, _now - _lastAffordable);
    if (_shopper.canAffordAnything()) _lastAffordable = _now;
}

// A level bought with gold beans counts as a purchase in a challenge, where few units are for sale.
void Player::notePurchases() {
    const size_t levels = _shopper.levels() - _levelsSeen;
    _levelsSeen += levels;
    const size_t bought = _shopper.purchases() - _purchasesSeen;
    if (bought + levels > 0) noteChallengeWait();
    if (bought == 0) return;
    _purchasesSeen += bought;
    if (_now <= kOpeningSeconds) {
        _timeline.longestOpeningWait = std::max(_timeline.longestOpeningWait, _now - _lastPurchase);
    }
    _lastPurchase = _now;
}

// Hours of the day in which the player may come back; the night does not count as waiting.
double Player::wakingTime(double time) {
    const double waking = kVisitHours.back() * kHour + kVisitSeconds;
    return std::floor(time / kDay) * waking + std::min(std::fmod(time, kDay), waking);
}

void Player::noteChallengeWait() {
    if (_game.modeChallenge == CM_Free) return;
    _timeline.longestChallengeWait =
        std::max(_timeline.longestChallengeWait, wakingTime(_now) - wakingTime(_lastChallengePurchase));
    _lastChallengePurchase = _now;
}

// Only bubbles that the home screen would offer now count: a buff bubble waits for its buff's business.
void Player::noteBubbles() {
    const double income = _game.MyIncreaseMoney().ToDouble();
    if (income <= 0) return;
    for (const ConfigBubblesItem& row : _game.config->configBubblesGame.trees) {
        const ConfigGameBufferItem* buff = _game.config->configBuffer.find(row.key);
        if (row.kind == emBubbles::BG_Buffer && (!buff || _game.amountHouse(buff->key_house) <= 0)) continue;
        _timeline.leastBubble = std::min(_timeline.leastBubble, bubbleWorth(row, income));
    }
}

// A buff bubble is worth the income that its buff adds while it runs; the buff is ended again at once.
double Player::bubbleWorth(const ConfigBubblesItem& row, double income) {
    if (row.kind == emBubbles::BG_Money) return _game.MoneySeconds.ToDouble() * static_cast<double>(row.value) / income;
    const BuffPtr buff = _game.addGameBuffer(row.key, 0);
    if (!buff) return 0;
    const double seconds = buff->time;
    _game.updateMoney();
    const double gain = _game.MyIncreaseMoney().ToDouble() - income;
    _game.mapRoleBuffer.erase(buff->name);
    std::erase(_game.listRoleBuffer, buff);
    _game.updateMoney();
    return gain * seconds / income;
}

void Player::note(std::string text) {
    _timeline.events.push_back({_now, std::move(text)});
}
