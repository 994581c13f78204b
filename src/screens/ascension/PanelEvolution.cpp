// The visit itself: the tree, choosing nodes and ascending.
#include "screens/ascension/PanelEvolution.h"

#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "state/Ascension.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/VKUtils.h"

namespace {

// A layer of sky as large as the tree would move by this share of the tree's way; a smaller one moves less.
constexpr float kParallax = 0.5f;

}  // namespace

REGISTER_COMPONENT(PanelEvolution);

// One helper serves the different handlers, as they all take an int. The handler and its code are
// captured by value when the button is bound.
void PanelEvolution::bind(Node* button, void (PanelEvolution::*handler)(int), int code) {
    onTap(button, [this, handler, code] { (this->*handler)(code); });
}

void PanelEvolution::onCreate() {
    const std::pair<const char*, Code> buttons[] = {
        {"buttonGod", AskToAscend},
        {"buttonBuy", SelectNode},
        {"giveUp", GiveUp},
        {"buttonClear", ClearChoices},
        {"gameObjectGod/close", CancelAscension},
        {"gameObjectGod/cancel", CancelAscension},
        {"gameObjectGod/ascend", Ascend},
        {"challenges", OpenChallenges},
        {"promotion", OpenPromotion},
        {"gameObjectBuy", CloseNode},
        {"gameObjectBuy/close", CloseNode},
    };
    // Some paths share a code: close and cancel of gameObjectGod both cancel, and a tap on
    // gameObjectBuy itself acts like its close button.
    for (const auto& [path, code] : buttons) bind(find(path), &PanelEvolution::OnClick, code);
    bind(find("gameObjectChallenge/help"), &PanelEvolution::OnClickChallenge, ChallengeHelp);
    bind(find("gameObjectChallenge/close"), &PanelEvolution::OnClickChallenge, CloseChallenges);
    bindPromotion();
    // The offset passed in is ignored because OnScrollViewMove reads the content's position
    // itself.
    _scroll->onScroll = [this](Vec2) { OnScrollViewMove(); };
    touchScale->onScale = [this](float scale) { OnTouchScaleEvent(scale); };
}

void PanelEvolution::onStart() {
    // This comes first because Reload needs the budget and the last line needs isFullEvolution.
    // buildTree must in turn precede lookAtNextNode and Reload, which walk the nodes.
    beginVisit();
    buildTree();
    lookAtNextNode();
    // Gives the sky layers the content's present scale without waiting for an onScale call.
    OnTouchScaleEvent(touchScale->ContentTouchScale());
    // What counts is the worth of the cycle, not the budget of the visit.
    buttonGod->setInteractable(valueGamePoint > 0);
    if (!buttonGod->isInteractable()) txtButtonGod->setText("<color=#C4B57C>本轮至少1点才能飞升</color>");
    Reload();
    playBGM(tables().configGameSound.clipBackgroupEvolution);
    if (isFullEvolution) CalculatePromotion();
}

void PanelEvolution::onUpdate(float) {
    // Checked on each update, so a change to the choices, nodes or levels, shows here without a
    // call from the place that made it.
    buttonClear->setInteractable(valueGamePointPlay > 0);
    txtGamePoint->setText(amountText(bigGamePoint()) + "点");
}

void PanelEvolution::buildTree() {
    for (const ConfigEvolutionItem& row : tables().configEvolutionTree.trees) {
        auto* item = spawn<EvolutionItem>(_nodeTemplate, _nodes);
        item->show(row, *this);
        item->callback = [this](EvolutionItem& tapped) { OnClickItem(tapped); };
        treesEvolutionItem.push_back(item);
        mapEvolutionItem[item->key] = item;
    }
    // A second pass is needed because a row may name a parent that comes later in the table; by
    // now the map holds all the nodes and they are in place.
    for (EvolutionItem* item : treesEvolutionItem) item->connectToParents();
}

// The visit opens on the first node that is still to be bought, or on the crown of a full tree.
void PanelEvolution::lookAtNextNode() {
    // Without this check, back() below would be called on an empty vector.
    if (treesEvolutionItem.empty()) return;
    const auto next = std::ranges::find_if(treesEvolutionItem, [](auto* item) { return !item->roleEvolution->Own; });
    const Node& target = (next == treesEvolutionItem.end() ? treesEvolutionItem.back() : *next)->node;
    // Only the height is adjusted: a target at y 300 in the scroll area's coordinates moves the
    // content by -300.
    content->position.y -= _scroll->fromCanvas(target.canvasPosition()).y;
    _scroll->keepCovered();
    // The content was moved by code, so the sky is placed here without relying on onScroll.
    OnScrollViewMove();
}

EvolutionItem* PanelEvolution::find_Item(const std::string& key) const {
    // An unknown name gives null, which connectToParents takes as a parent to skip.
    const auto found = mapEvolutionItem.find(key);
    return found == mapEvolutionItem.end() ? nullptr : found->second;
}

void PanelEvolution::Reload() {
    txtGamePointTotal->setText(fmt::format("总梦之光:{}<color=#425E00>(本轮{})</color>",
                                           amountText(game().bigGamePoint), amountText(valueGamePoint)));
    // All the nodes are redrawn, since one choice lowers the points left for the others.
    for (EvolutionItem* item : treesEvolutionItem) item->Reload();
}

void PanelEvolution::OnScrollViewMove() {
    const Vec2 tree = content->size();
    // The offset as a share of the tree's size. A tree 2000 wide moved by 500 gives 0.25, and a
    // layer 1000 wide then moves by 1000 * 0.25 * 0.5 = 125.
    const Vec2 way = content->position * Vec2{1 / tree.x, 1 / tree.y};
    for (Node* layer : {gameObjectFar, gameObjectNear}) layer->position = layer->size() * way * kParallax;
}

void PanelEvolution::OnTouchScaleEvent(float value) {
    for (Node* layer : {gameObjectFar, gameObjectNear}) layer->setScale(value);
}

void PanelEvolution::OnClick(int code) {
    switch (code) {
        case AskToAscend: return askToAscend();
        case SelectNode: return selectOpenNode();
        case GiveUp: return askToGiveUp();
        // dropChoices changes only the state, so the nodes need a Reload to lose their selected
        // look.
        case ClearChoices: dropChoices(); return Reload();
        case CancelAscension: return gameObjectGod->setActive(false);
        case OpenChallenges: return openChallenges();
        case OpenPromotion:
            return isFullEvolution ? CalculatePromotion() : MessageBox::ShowOK("解锁全部科技树才能使用晋升功能!");
        case Ascend: return ascend();
        case CloseNode: return gameObjectBuy->setActive(false);
        default: return;
    }
}

void PanelEvolution::OnClickItem(EvolutionItem& item) {
    // Remembered for selectOpenNode, because the SelectNode code does not say which node is meant.
    evolutionItem = &item;
    const ConfigEvolutionItem& row = *item.configEvolutionItem;
    const bool affordable = canAfford(*item.roleEvolution);
    const std::string price = amountText(row.bigPoint) + "点";
    VKUtils::LoadImage(iconBuy, row.icon, false);
    txtName->setText(row.name);
    txtInfo->setText(row.info);
    txtPrice->setText(affordable ? price : inRed(price));
    buttonBuy->setInteractable(affordable);
    // A node that costs too much keeps a visible but disabled button; one that is already open has
    // no button at all.
    buttonBuy->setActive(!item.roleEvolution->isOpen());
    gameObjectBuy->setActive(true);
}

void PanelEvolution::selectOpenNode() {
    if (!evolutionItem) return;
    // This only commits points from the budget. The Reload that follows updates the node and what
    // the others can still afford.
    selectNode(*evolutionItem->roleEvolution);
    playEffect("BuyAscension");
    Reload();
    gameObjectBuy->setActive(false);
}

void PanelEvolution::askToAscend() {
    _gain->setText("梦之光 +" + amountText(valueGamePoint));
    _chosen->setText(fmt::format("将点亮{}项科技", mapEvolutionItemSelect.size()));
    // A full tree has no nodes left to choose, so the line with their number is hidden.
    _chosen->setActive(!isFullEvolution);
    gameObjectGod->setActive(true);
}

void PanelEvolution::askToGiveUp() {
    MessageBox::ShowOKCancel("您确定放弃本次飞升吗?", guarded([this](MB_Staus answer) {
                                 // Any other answer leaves the visit and its choices as they are.
                                 if (answer == MB_OK) leave();
                             }));
}

void PanelEvolution::ascend() {
    // The records still carry their isSelected marks at this point; leave clears them only after
    // the state has been refreshed and saved. The amount passed is the whole worth of the cycle,
    // not the points left over.
    Ascension::ascend(valueGamePoint);
    playEffect("Awake");
    HomeCanvasMgr::Instance->TransferStatus();
    HomeCanvasMgr::Instance->refreshAfterStateChange();
    game().resetUpdateMoney = true;
    game().save();
    leave();
}

void PanelEvolution::leave() {
    // The isSelected marks sit on the game's records, not on this screen, so they would remain
    // after it is gone. Ascending and giving up both end here, and destroying the node comes last,
    // after the final use of the panel.
    dropChoices();
    HomeCanvasMgr::Instance->BackHome(true, true);
    node.destroy();
}
