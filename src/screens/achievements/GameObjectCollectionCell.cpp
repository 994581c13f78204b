/*
 * Shows one card for either a tool item or a collection piece. Both open overloads end in show,
 * which writes the tile and texts before it activates the node, and a tap on one of four nodes
 * deactivates it again.
 */
#include "screens/achievements/GameObjectCollectionCell.h"

#include "ui/Game.h"

REGISTER_COMPONENT(GameObjectCollectionCell);

void GameObjectCollectionCell::onCreate() {
    for (Node* target : {&node, find("card"), find("close"), &_tile->node}) onTap(target, [this] { OnClick(); });
}

void GameObjectCollectionCell::open(const ConfigUsedToolItem& item) {
    show(item.icon, item.quality, item.name, item.info);
}

void GameObjectCollectionCell::open(const RoleGameCollection& piece) {
    // A piece brings no quality of its own, so the tile gets 0.
    show(piece.configCollectionItem->icon, 0, piece.name, piece.configCollectionItem->info);
}

void GameObjectCollectionCell::show(const std::string& icon, int quality, const std::string& name,
                                    const std::string& info) {
    _tile->show(icon, quality);
    txtName->setText(name);
    txtInfo->setText(info);
    node.setActive(true);
}
