/*
 * Builds and refreshes one node of the tree. show ties it to its config row, its record and the
 * screen; connectToParents then adds a bar to each parent found, and Reload derives the node's
 * look from the record and the points left. connectToParents looks parents up through the panel
 * and reads their positions, so the nodes must have been shown and registered before it runs. A
 * tap is only passed to the callback, and the panel decides what follows.
 */
#include "screens/ascension/EvolutionItem.h"

#include "screens/ascension/ImageLineEvolution.h"
#include "screens/ascension/PanelEvolution.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(EvolutionItem);

void EvolutionItem::show(const ConfigEvolutionItem& row, PanelEvolution& screen) {
    node.name = key = row.name;
    configEvolutionItem = &row;
    roleEvolution = game().findEvolution(key);
    panelEvolution = &screen;
    // The row's position counts grid steps: with a spacing of 200 by 150, (2, 3) lands at (400,
    // 450).
    node.position = Vec2{row.pos.x, row.pos.y} * _spacing;
    VKUtils::LoadImage(imageIcon, row.icon, true);
    for (const Node* mark : {imageCanBuy, imageNotBuy}) {
        mark->find<Text>("price")->setText(amountText(row.bigPoint) + "点");
    }
    onTap(button, [this] { OnClick(); });
}

void EvolutionItem::connectToParents() {
    for (const std::string& name : configEvolutionItem->name_parents) {
        EvolutionItem* parent = panelEvolution->find_Item(name);
        // A parent name without a node gets no bar and no entry in the map.
        if (!parent) continue;
        auto* line = spawn<ImageLineEvolution>(prefaImageLineEvolution, node.parent());
        line->SetLine(node.position, parent->node.position);
        mapParentEvolutionItem[name] = {parent, line};
    }
}

void EvolutionItem::Reload() {
    const bool owned = roleEvolution->Own;
    // Ownership wins: an owned node does not count as locked, whatever isUnLock returns.
    const bool locked = !owned && !roleEvolution->isUnLock();
    const bool forSale = !locked && !roleEvolution->isOpen();
    // This can change when another node is chosen, since both draw on the same budget.
    const bool affordable = panelEvolution->canAfford(*roleEvolution);
    button->setInteractable(!locked);
    imageIcon->grey = locked;
    _owned->setActive(owned);
    _locked->setActive(locked);
    imageSelected->setActive(!owned && !locked && roleEvolution->isSelected);
    imageCanBuy->setActive(forSale && affordable);
    imageNotBuy->setActive(forSale && !affordable);
    for (const auto& [name, link] : mapParentEvolutionItem) {
        // The bar lights up when the parent is owned; merely selecting the parent is not enough.
        link.imageLineEvolution->SetLineLight(link.evolutionItem->roleEvolution->Own);
    }
}

void EvolutionItem::OnClick() {
    if (callback) callback(*this);
}
