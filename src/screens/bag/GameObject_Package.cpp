/*
 * Shows the stacks of one kind in a grid of reusable cells and opens the dialog that fits the
 * tapped stack. OnClick() stores the cell in oneSelected, and the dialog handlers reach the stack
 * through it, so it must be set before they run. BagTrades does the trading, while the code here
 * reports the result and redraws. Selling or using one stack reloads just its cell; the bulk
 * actions and composing refill the whole tab through SwitchTabel().
 */
#include "screens/bag/GameObject_Package.h"

#include <algorithm>

#include "screens/bag/BagTrades.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "ui/PanelDescription.h"

namespace {

constexpr size_t kColumns = 5;
constexpr size_t kLeastCells = 50;
constexpr float kGainSpeed = 0.3f;
constexpr float kGainScale = 2;

std::vector<RoleItem*> stacksOf(emStoreKind kind) {
    std::vector<RoleItem*> stacks = game().roleItemPackage.listRoleItem;
    std::erase_if(stacks, [kind](const RoleItem* stack) {
        return stack->amount == 0 || !stack->configUsedToolItem || stack->configUsedToolItem->kindStoreItem != kind;
    });
    // Stacks that compare equal keep their order from the package, so a refill does not shuffle
    // them.
    std::ranges::stable_sort(stacks, [](const RoleItem* a, const RoleItem* b) { return a->CompareTo(*b) < 0; });
    return stacks;
}

std::string recipeText(const RoleItem& fragment) {
    const ConfigFragmentItem* recipe = tables().configFragment.findFormula(fragment.name);
    if (!recipe) return "\n缺少合成公式";
    std::string text = fmt::format("\n[{0}] 碎片合成:", recipe->nameTarget);
    for (const std::string& name : recipe->nameFrom) {
        // Colours only tell which fragments are held. All names can be green while composing stays
        // off, because completeRecipe() also asks whether the collection has the piece.
        text += "\n" + (BagTrades::holds(name) ? "<color=#00821F>" + name + "</color>" : inRed(name));
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(GameObject_Package);

GameObject_Package::Tab GameObject_Package::findTab(const std::string& name) const {
    // A tab is found by its suffix: "Item" gives toggleItem, pageItem and contentItem. Its cells
    // start empty and are spawned when the tab is first filled.
    return {find<Toggle>("toggle" + name), find("page" + name), find("content" + name), {}};
}

void GameObject_Package::onCreate() {
    for (const emStoreKind kind : {emStoreKind::SK_Tools, emStoreKind::SK_Foods, emStoreKind::SK_Ore}) {
        tabOf(kind).toggle->onChange = [this, kind](bool) { OnToggelPackage(kind); };
    }
    onTap("help", [this] { OnClickStone(kHelp); });
    onTap("sellAll", [this] { OnClickStone(kSellAll); });
    onTap("exchangeOres", [this] { OnClickStone(kExchangeOres); });
    onTap("composeAll", [this] { OnClickStone(kComposeAll); });
    onTap("footer/back", [this] { OnClickClose(kBack); });
    onTap("footer/home", [this] { OnClickClose(kHome); });
    bindPanels();
}

void GameObject_Package::bindPanels() {
    onTap(&_infoPanel->node, [this] { OnEventTiggerInfo(); });
    onTap("buttonUse", [this] { OnClickUse(); });
    onTap("buttonSell", [this] { OnClickSell(); });
    onTap(buttonSmelt, [this] { OnClickSmelt(kCompose); });
    onTap(_sellStack, [this] { OnClickSmelt(kSellStack); });
    sliderUse->onChange = [this](int64_t count) { onSliderUseChanged(count); };
    sliderSell->onChange = [this](int64_t count) { onSliderSellChanged(count); };
}

void GameObject_Package::onUpdate(float) {
    // Acts only when the buff shown in an open sell panel has run out. Clearing the pointer makes
    // this happen once, and the price is then rewritten for the count still on the slider.
    if (!_sellPanel->node.isActive() || !roleItemBuffer || roleItemBuffer->time > 0) return;
    roleItemBuffer = nullptr;
    onSliderSellChanged(sliderSell->value());
}

void GameObject_Package::OnToggelPackage(emStoreKind kind) {
    // The handler ignores the toggle's bool and asks the toggle itself, so one that has just gone
    // off changes nothing and plays no sound.
    if (!node.isShown() || !tabOf(kind).toggle->isOn()) return;
    playEffect(kind == emStoreKind::SK_Ore ? "Ore" : kind == emStoreKind::SK_Foods ? "Food" : "Items");
    SwitchTabel(kind, false);
}

void GameObject_Package::SwitchTabel(emStoreKind kind, bool retain) {
    // _kind starts as SK_null, so the first call from onStart gets past this test. Callers that
    // have changed the stacks pass retain to refill the tab already shown.
    if (kind == _kind && !retain) return;
    _kind = kind;
    // The cells are about to hold other stacks, so no dialog may stay open on one.
    for (BagItemPanel* panel : {_infoPanel, _usePanel, _sellPanel, _smeltPanel}) panel->close();
    Tab& tab = tabOf(kind);
    for (const Tab& other : _tabs) other.page->setActive(&other == &tab);

    const std::vector<RoleItem*> listItems = stacksOf(kind);
    // Rounds the count up to whole rows and keeps a least size: 53 stacks give (53 + 4) / 5 * 5 =
    // 55 cells, while 12 give 15 and so get the least, 50.
    const size_t needed = std::max(kLeastCells, (listItems.size() + kColumns - 1) / kColumns * kColumns);
    // Cells are added but never removed, so a tab keeps its largest size and spawns only the
    // difference.
    while (tab.cells.size() < needed) {
        tab.cells.push_back(spawn<GameObject_page_one>(_cellTemplate, tab.content));
        tab.cells.back()->callback = [this](GameObject_page_one& cell) { OnClick(cell); };
    }
    for (size_t i = 0; i < tab.cells.size(); ++i) {
        // Cells beyond the last stack are set to null: when 55 cells now hold 48 stacks, the last
        // 7 become empty wells and let go of their old stacks.
        tab.cells[i]->roleItem = i < listItems.size() ? listItems[i] : nullptr;
        tab.cells[i]->Reload();
    }
}

void GameObject_Package::OnClick(GameObject_page_one& cell) {
    // A stack used up since the last refill still sits in its cell, so the amount is checked
    // besides the pointer.
    if (!cell.roleItem || cell.roleItem->amount <= 0) return;
    oneSelected = &cell;
    RoleItem& stack = selected();
    switch (stack.configUsedToolItem->playStoreItem) {
        case emStoreItemPlay::Item_play_play: _usePanel->open(stack); return sliderUse->reset(1, stack.amount, 1);
        case emStoreItemPlay::Item_play_sell:
            // Fetched before the slider is reset, because onSliderSellChanged() reads it to write
            // the price.
            roleItemBuffer = BagTrades::sellBuff();
            _sellPanel->open(stack);
            return sliderSell->reset(1, stack.amount, 1);
        case emStoreItemPlay::Item_play_compose: return openSmeltPanel();
        default: return _infoPanel->open(stack);
    }
}

void GameObject_Package::openSmeltPanel() {
    // Also run after a sale from this dialog, to bring its amount, recipe colours and buttons up
    // to date.
    _smeltPanel->open(selected(), recipeText(selected()));
    buttonSmelt->setInteractable(BagTrades::completeRecipe(selected()) != nullptr);
    _sellStack->setInteractable(selected().amount > 0);
}

void GameObject_Package::onSliderUseChanged(int64_t count) {
    _useCount->setText(fmt::format("使用数量:{0}", count));
}

void GameObject_Package::onSliderSellChanged(int64_t count) {
    // The price is shown without the buff and the factor beside it: a base of 600 with a factor of
    // 4 reads as 600 ↑X4, and the sale pays 2400.
    std::string price = "<sprite=0>" + amountText(BagTrades::priceOf(selected(), count));
    if (roleItemBuffer) price += fmt::format("<color=#FF0000>↑X{0}</color>", BagTrades::sellFactor(*roleItemBuffer));
    _sellCount->setText(fmt::format("出售数量:{0}", count));
    _sellPrice->setText(price);
}

void GameObject_Package::OnClickUse() {
    // The slider got its limit when the dialog opened, so the amount is compared again at the
    // moment of use.
    if (selected().amount < sliderUse->value()) return;
    playEffect("UseItem");
    _usePanel->close();
    game().UseRoleItem(selected().name, sliderUse->value(), true);
    // Only this cell is redrawn. A stack that is now empty stays in its place, greyed, and the
    // other cells do not move.
    oneSelected->Reload();
}

void GameObject_Package::OnClickSell() {
    if (selected().amount < sliderSell->value()) return;
    // The buff is looked up again inside the sale, so the payment follows the buff of this moment
    // and not the one kept for display.
    const HugeInt money = BagTrades::sell(selected(), sliderSell->value());
    // A sale that pays nothing leaves the dialog open, with just a message.
    if (money <= 0) return refuseWorthless();
    showSale(money);
    _sellPanel->close();
    oneSelected->Reload();
}

// An item sells for a share of the income per second, so before any income it fetches nothing and stays.
void GameObject_Package::refuseWorthless() {
    MainCanvasControl::instance->addUpMessage("售价为0，暂时无法出售");
}

void GameObject_Package::showSale(const HugeInt& money) {
    spawn<ObjectAddMoney60>(_gainTemplate, _gains)->play(money, kGainSpeed, kGainScale);
    playEffect("SellItem");
}

void GameObject_Package::OnClickSmelt(int code) {
    if (code == kSellStack) {
        if (const HugeInt money = BagTrades::sellStack(selected()); money > 0) {
            showSale(money);
        } else {
            refuseWorthless();
        }
        oneSelected->Reload();
        // The dialog stays open after the sale. With the amount at 0, reopening it switches the
        // sell button off.
        openSmeltPanel();
    } else if (const ConfigFragmentItem* recipe = BagTrades::completeRecipe(selected())) {
        MainCanvasControl::instance->addUpMessage("恭喜获得藏品" + inRed(recipe->nameTarget));
        BagTrades::compose(*recipe);
        // Composing takes one of each fragment in the recipe, so several cells may be out of date
        // and the whole tab is refilled. This also closes the dialog.
        SwitchTabel(_kind, true);
    }
}

void GameObject_Package::OnClickStone(int code) {
    if (code == kHelp) return PanelDescription::open("矿石合成说明", &node);
    if (code == kExchangeOres) return exchangeOres();
    if (code == kComposeAll) return composeAll();
    // Any code not handled above ends here, which among the bound buttons is kSellAll. The sale
    // waits for the player's OK.
    MessageBox::ShowOKCancel("您确定出售背包中的所有矿石，多余的藏品碎片吗？\r\n（未合成的藏品碎片将不会被出售）",
                             guarded([this](MB_Staus answer) {
                                 if (answer == MB_OK) sellAll();
                             }));
}

void GameObject_Package::sellAll() {
    const HugeInt money = BagTrades::sellAll();
    // A total of 0 means that no stack was sold, so the grid needs no refill.
    if (money <= 0) return MessageBox::ShowOK("没有物品可以出售");
    showSale(money);
    SwitchTabel(_kind, true);
}

void GameObject_Package::exchangeOres() {
    // Leaves before the refill and the sound when no rung made any ore.
    if (!BagTrades::exchangeOres()) return MessageBox::ShowOK("没有足够的物品合成");
    SwitchTabel(_kind, true);
    MessageBox::ShowOK("矿石合成成功");
    playEffect("ExchangeOre");
}

void GameObject_Package::composeAll() {
    const std::vector<RoleGameCollection*> pieces = BagTrades::composeAll();
    if (pieces.empty()) return MessageBox::ShowOK("没有足够的藏品碎片");
    // The count is followed by the names, so two pieces read as 2, then the first name, then the
    // second.
    std::string message = "合成成功,新增藏品" + inRed(std::to_string(pieces.size()));
    for (const RoleGameCollection* piece : pieces) message += "," + inRed(piece->name);
    SwitchTabel(_kind, true);
    MessageBox::ShowOK(message);
    playEffect("ExchangeOre");
}

// Over a mini-game the tabs are hidden, and going back must leave them so.
void GameObject_Package::OnClickClose(int code) {
    HomeCanvasMgr& home = *HomeCanvasMgr::Instance;
    // Home calls BackHome in either case. Back calls it only while the tabs are shown; over a
    // mini-game it merely destroys this window.
    if (code == kHome || home.tabsAreShown()) home.BackHome(code == kHome, false);
    node.destroy();
}
