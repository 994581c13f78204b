/*
 * Shows the order as slots that the player can load, with the lease, time and income that the
 * present load leads to. Reload() copies the saved order into _cargo and gives each slot a pointer
 * into it, so the slots, the forecast and the departure work on the same counts. calculateIndent()
 * derives the buttons and texts from that cargo after a change and again on every update. The
 * quick fill trades ores in the bag through ExchangeManger and then loads the slots again.
 */
#include "minigames/explore/OrderConsole.h"

#include <fmt/ranges.h>

#include <set>

#include "minigames/explore/ExchangeManger.h"
#include "minigames/explore/Voyage.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(OrderConsole);

void OrderConsole::onCreate() {
    for (PerfabIndentItem* slot : IndentItem) slot->callback = [this] { calculateIndent(); };
}

void OrderConsole::Reload() {
    _cargo = Voyage::orderedCargo();
    // Lines beyond the last slot are dropped from this copy, so that every line left can be loaded
    // by the player. The saved order keeps them.
    if (_cargo.goods.size() > IndentItem.size()) _cargo.goods.resize(IndentItem.size());
    for (size_t i = 0; i < IndentItem.size(); ++i) {
        // The slots hold addresses of vector elements, and the new cargo above has made the old
        // ones stale. Hence every slot is bound again, with null to hide it, and the vector must
        // not grow afterwards.
        IndentItem[i]->show(i < _cargo.goods.size() ? &_cargo.goods[i] : nullptr);
    }
    _planet->show(Voyage::destination());
    textIndentName->setText("地点:" + Voyage::saved().spaceShip);
    if (const ConfigGameExploreShip* ship = Voyage::ship()) {
        VKUtils::LoadImage(imageHead, ship->image, false);
        textIndentShipName->setText(ship->name);
    }
    FullIndent();
}

void OrderConsole::FullIndent() {
    for (PerfabIndentItem* slot : IndentItem) slot->FullIndent();
    calculateIndent();
}

void OrderConsole::onUpdate(float) {
    // Polled because the counter also changes without a call to this panel, as when an
    // advertisement resets it. With a maximum of 3 and 1 used, 2 changes are left; at 0 the
    // advertisement button takes over.
    const int64_t changesLeft =
        saturatingSub(tables().configGameExplore.countADResearchMax, Voyage::saved().countADResearch);
    buttonResearch->setActive(changesLeft > 0);
    buttonResearchAD->setActive(changesLeft <= 0);
    textIndentResearch->setText(fmt::format("更换订单({})", changesLeft));
    // The balance can change while the panel is open, so the lease is checked anew each time.
    calculateIndent();
}

void OrderConsole::calculateIndent() {
    const ConfigGameExploreShip* ship = Voyage::ship();
    const ConfigGameExploreSpace* space = Voyage::destination();
    if (!ship || !space) return buttonIndentPlay->setInteractable(false);

    const bool affordable = game().myBee() >= ship->lease;
    const std::string lease = std::to_string(ship->lease);
    textIndentPlay->setText("出发<sprite=0>" + (affordable ? lease : inRed(lease)));
    buttonIndentPlay->setInteractable(affordable && Voyage::inRange(*ship, *space));
    textIndentFull->setActive(_cargo.isFullPackage() != 0);
    textIndentnonFull->setActive(_cargo.isFullPackage() == 0);
    buttonIndentQuickFull->setInteractable(!oresAreFull());
    showForecast(*ship, *space);
}

void OrderConsole::showForecast(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space) {
    const std::string distance = fmt::format("{:.2f}", space.milesDistance);
    // Out of range, the method returns before any income or time is worked out and shows zeros in
    // red.
    if (!Voyage::inRange(ship, space)) {
        _readouts->play("tooFar");
        textIndentTime->setText(fmt::format("航行距离:{}<br>航行时间:{}", inRed(distance), inRed("超出续航距离")));
        textIndentData->setText(fmt::format("载客收益:{0}<br>订单收益:{0}", inRed("0")));
        return;
    }
    const Cargo::Income income = _cargo.income(ship, space);
    _readouts->play("inRange");
    textIndentTime->setText(fmt::format("航行距离:<color=#eecf6b>{}</color><br>航行时间:<color=#eecf6b>{}</color>",
                                        distance,
                                        VKUtils::FormatTimeHours(Voyage::secondsTo(ship, space), true, true)));
    textIndentData->setText(fmt::format("载客收益:{}<br>订单收益:{}",
                                        Zentavo::FormatToStringCNUNIT(income.bigIndentMoneyBase),
                                        Zentavo::FormatToStringCNUNIT(income.bigIndentMoney)));
}

void OrderConsole::AutoFullStones() {
    if (oresAreFull()) return MessageBox::ShowOK("矿石已经满载不需要兑换操作!");
    ExchangeManger planner;
    for (const IndentGood& good : _cargo.goods) {
        // The whole need is asked for, not just the missing part, because loaded units stay in the
        // bag until departure. A slot with 3 of 12 loaded therefore asks for 12.
        if (!good.isFoods) planner.AddCountWant(good.name, good.need);
    }
    if (!planner.CalculateHeadExchange()) {
        const ExchangeObject* lowest = planner.ExchangeFirst();
        // The number shown is all that the trades would take of the lowest ore, not the shortfall.
        return MessageBox::ShowOK(lowest ? fmt::format("矿石材料不足，需要{}X{}", lowest->name, lowest->countMust)
                                         : "矿石材料不足");
    }
    // The snapshot has to be taken before the exchange, as tradesSince() finds the trades by
    // comparing the bag with it.
    const std::map<std::string, int64_t> before = ladderOres();
    planner.exchange();
    FullIndent();
    // No exchange fills a slot that asks for the top ore, or for more than a stack holds. The bag may still have
    // changed, and then the player is told how.
    if (oresAreFull()) return MessageBox::ShowOK("矿石兑换成功");
    const std::string trades = tradesSince(before);
    MessageBox::ShowOK(trades.empty() ? "矿石材料不足" : trades + "，但矿石仍然不足，未能装满订单");
}

std::map<std::string, int64_t> OrderConsole::ladderOres() {
    std::map<std::string, int64_t> held;
    for (const ConfigOreExchange& rung : tables().configOres.treesExchange) {
        held[rung.name] = amountInBag(rung.name);
        // An ore can be the target of one rung and the source of the next, and the map then holds
        // it once. Reading the targets too brings in the top ore, which is no rung's source.
        held[rung.name_target] = amountInBag(rung.name_target);
    }
    return held;
}

// In ladder order, lowest ore first: "已用铜矿石X20兑换铁矿石X2".
std::string OrderConsole::tradesSince(const std::map<std::string, int64_t>& before) {
    std::vector<std::string> spent, gained;
    std::set<std::string> seen;
    auto compare = [&](const std::string& ore) {
        // An ore named by two rungs is reported once, with its net change: one of which 5 were
        // made and 5 used up is left out, and one that fell from 20 to 0 counts as 20 spent. The
        // snapshot must cover the same ladder, or at() throws.
        if (!seen.insert(ore).second) return;
        const int64_t change = saturatingSub(amountInBag(ore), before.at(ore));
        if (change < 0) spent.push_back(fmt::format("{}X{}", ore, -change));
        if (change > 0) gained.push_back(fmt::format("{}X{}", ore, change));
    };
    for (const ConfigOreExchange& rung : tables().configOres.treesExchange) {
        compare(rung.name);
        compare(rung.name_target);
    }
    // Without a gain there is no trade to tell of, and the empty text makes the caller show its
    // plain message.
    if (gained.empty()) return "";
    return fmt::format("已用{}兑换{}", fmt::join(spent, "、"), fmt::join(gained, "、"));
}
