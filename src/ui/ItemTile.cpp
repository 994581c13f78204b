#include "ui/ItemTile.h"

#include "config/ConfigCollection.h"
#include "config/ConfigFragment.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(ItemTile);

void ItemTile::show(const ConfigUsedToolItem& item, const std::string& count) {
    show(item.icon, item.quality, count);
    showPiece(item);
}

// The fragments of one kind of set share a torn shape; on it each shows its own part of the piece it makes, the first
// fragment of a recipe the piece's left side and the last its right side, so no two fragments look alike.
void ItemTile::showPiece(const ConfigUsedToolItem& item) {
    const ConfigFragmentItem* recipe = item.useStoreItem == ConfigUsedToolItem::emStoreItem::Item_game_fragment
                                           ? tables().configFragment.findFormula(item.name)
                                           : nullptr;
    const ConfigCollectionItem* piece = recipe ? tables().configCollection.find(recipe->nameTarget) : nullptr;
    imagePiece->setActive(piece && VKUtils::LoadImage(imagePiece, piece->icon, false));
    if (!imagePiece->isActive()) return;
    const auto place = std::ranges::find(recipe->nameFrom, item.name) - recipe->nameFrom.begin();
    const auto parts = static_cast<float>(recipe->nameFrom.size());
    const bool first = place == 0;
    const bool last = place + 1 == std::ssize(recipe->nameFrom);
    imagePiece->fillAmount = first != last ? 1 / parts : 1;
    imagePiece->fillDirection = first ? Image::Fill::Right : Image::Fill::Left;
}

void ItemTile::show(const std::string& icon, int quality, const std::string& count) {
    imagePiece->setActive(false);
    // The lowest quality has no frame of its own, even where the table lists one.
    const ConfigQualityTools* frame = quality > 0 ? tables().configUsedTools.findQuality(quality) : nullptr;
    imageIcon->setActive(VKUtils::LoadImage(imageIcon, icon, false));
    imageQuality->setActive(frame && VKUtils::LoadImage(imageQuality, frame->icon, false));
    textCount->setText(count);
}
