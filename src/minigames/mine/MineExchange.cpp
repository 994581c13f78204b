/*
 * Lets the player trade ores upward along a chain, in which each ore is paid for with the one
 * before it in the item table. onStart gives the ores their cells, and a tap on a cell opens the
 * panel for that ore and its predecessor, with a slider for the amount. OnClickExchange then
 * either makes that single trade or runs through the whole chain, leaving the trade itself to
 * tradeOreUp.
 */
#include "minigames/mine/MineExchange.h"

#include "shell/AudioManager.h"
#include "state/OreTrade.h"
#include "ui/Game.h"

namespace {

constexpr int64_t kLargestShown = 9999;

}  // namespace

REGISTER_COMPONENT(TableCellGetGameMine);
REGISTER_COMPONENT(MineExchange);

void TableCellGetGameMine::show(const ConfigUsedToolItem& ore) {
    item = &ore;
    _tile->show(ore);
    textName->setText(ore.name);
    node.setActive(true);
}

int64_t TableCellGetGameMine::amount() const {
    // A cell that has not been given an ore yet counts as holding none.
    const RoleItem* stack = item ? game().finRoleItem(item->name) : nullptr;
    return stack ? stack->amount : 0;
}

void TableCellGetGameMine::onUpdate(float) {
    const int64_t held = amount();
    const std::string count = held > kLargestShown ? "9999+" : std::to_string(held);
    // The comparison uses the true amount, not the shortened text.
    _tile->textCount->setText(held < lEnoughCount ? fmt::format("<color=red>{}</color>", count) : count);
}

void MineExchange::onStart() {
    for (const ConfigUsedToolItem& item : tables().configUsedTools.trees) {
        const size_t index = _ores.size();
        // Table order fixes the order of the chain. Ores beyond the number of cells are left out,
        // from the chain as well as from the display.
        if (item.kindStoreItem != emStoreKind::SK_Ore || index == tableCellGetGameMine.size()) continue;
        _ores.push_back(&item);
        game().ActiveRoleItem(item.name);
        tableCellGetGameMine[index]->show(item);
        onTap(tableCellGetGameMine[index]->node.find("tile"), [this, index] { OnDelegateGetGameMine(index); });
    }
    sliderExchange->onChange = [this](int64_t count) { onSliderChanged(count); };
    onTap(btnExchange, [this] { OnClickExchange(0); });
    onTap("btnExchangeAll", [this] { OnClickExchange(1); });
    onTap("panelExchange/close", [this] { panelExchange->setActive(false); });
}

void MineExchange::OnDelegateGetGameMine(size_t index) {
    // The first ore has no predecessor to pay with.
    if (index == 0) return;
    const int64_t rate = game().ExchangeOre(_ores[index - 1]->name, _ores[index]->name);
    tableCellGetGameMineFrom->show(*_ores[index - 1]);
    tableCellGetGameMineFrom->lEnoughCount = rate;
    tableCellGetGameMineTarget->show(*_ores[index]);
    txtExchange->setText(fmt::format("兑换率{}/1", rate));
    panelExchange->setActive(true);
    // Whole trades only: 25 held at a rate of 10 allow 2. A rate of 0 or less allows none and is
    // kept out of the division.
    const int64_t most = rate > 0 ? tableCellGetGameMineFrom->amount() / rate : 0;
    sliderExchange->reset(0, most, most);
}

void MineExchange::onSliderChanged(int64_t count) {
    txtTargetCount->setText(fmt::format("兑换数量:{}", count));
    btnExchange->setInteractable(count > 0);
}

// The chain ends at the first pair that gives nothing.
bool MineExchange::exchangeChain() {
    // Going upward lets the ore gained in one step pay for the next.
    size_t target = 1;
    while (target < _ores.size() && tradeOreUp(_ores[target - 1]->name, _ores[target]->name) > 0) ++target;
    // A target still at 1 means that not even the first pair traded, or that there are fewer than
    // two ores.
    return target > 1;
}

void MineExchange::OnClickExchange(int all) {
    // The single trade reads the ores that OnDelegateGetGameMine put into the two panel cells, so
    // a cell must have been tapped before.
    const bool traded = all ? exchangeChain()
                            : tradeOreUp(tableCellGetGameMineFrom->item->name, tableCellGetGameMineTarget->item->name,
                                         sliderExchange->value()) > 0;
    panelExchange->setActive(false);
    if (traded) playEffect("ExchangeOre");
}
