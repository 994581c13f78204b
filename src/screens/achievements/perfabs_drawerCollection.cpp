/*
 * Lays out a collection set as a foldout of rows with a fixed number of slots. createCells walks
 * the pieces and has the current row bind each one to its next free slot. A tap on a slot goes to
 * its row, which passes the piece's record to the callback handed down from the drawer. The titles
 * and slots are redrawn from the records by their reload methods.
 */
#include "screens/achievements/perfabs_drawerCollection.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(perfab_square_one);
REGISTER_COMPONENT(perfab_square);
REGISTER_COMPONENT(perfabs_drawerCollection);

void perfab_square_one::reload() {
    const RoleGameCollection& piece = *roleGameCollection;
    button->setInteractable(piece.own);
    _missing->setActive(!piece.own);
    // The sprite is requested only for an owned piece, and the image stays hidden if setSprite
    // returns false.
    imageIcon->setActive(piece.own && imageIcon->setSprite(piece.configCollectionItem->icon));
    gameObjectStar->node.setActive(piece.own);
    gameObjectStar->show(piece.level);
    imageRedPoint->setActive(canStarUp(piece));
}

void perfab_square::add(RoleGameCollection& piece) {
    // There is no bounds check here, so the caller must have seen isFull return false. The record
    // is set before the slot is activated because the slot's reload dereferences it.
    perfab_square_one* slot = arrayObject[_used++];
    slot->roleGameCollection = &piece;
    slot->node.setActive(true);
    onTap(slot->button, [this, slot] { OnClickOne(*slot); });
}

void perfabs_drawerCollection::onStart() {
    showEmblem(roleGameCollectionGroup->configCollectionGroup->icon);
    _setInfo->setText(roleGameCollectionGroup->configCollectionGroup->info);
    reload();
}

void perfabs_drawerCollection::reload() {
    RoleGameCollectionGroup& set = *roleGameCollectionGroup;
    set.check();
    // The fraction of a percent is cut off: a value of 1250 shows as 12%.
    const int64_t percent = set.getAddValue() / 100;
    const std::string plain = fmt::format("全藏品总收益加成:{0}%", percent);
    txtTitle->setText(fmt::format("{0}({1}/{2})", set.name, set.ownCount, set.trees.size()));
    txtTitleTotalIncomplete->setText(plain);
    txtTitleTotalComplete->setText(
        set.level > 0 ? fmt::format("全藏品<sprite=0><size=80%>{0}</size>总收益加成:{1}%", set.level, percent) : plain);
    txtTitleTotalIncomplete->setActive(!set.own());
    txtTitleTotalComplete->setActive(set.own());
}

void perfabs_drawerCollection::createCells() {
    perfab_square* row = nullptr;
    for (RoleGameCollection* piece : roleGameCollectionGroup->trees) {
        // With four slots to a row, nine pieces make rows of 4, 4 and 1.
        if (!row || row->isFull()) {
            row = spawn<perfab_square>(perfabSquare, content);
            row->callback = callback;
        }
        row->add(*piece);
    }
}

void perfabs_drawerCollection::onToggled() {
    playEffect(expand ? "CollectionExpand" : "CollectionCollapse");
}
