#include "ui/ItemTile.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(ItemTile);

void ItemTile::show(const ConfigUsedToolItem& item, const std::string& count) {
    show(item.icon, item.quality, count);
}

void ItemTile::show(const std::string& icon, int quality, const std::string& count) {
    // The lowest quality has no frame of its own, even where the table lists one.
    const ConfigQualityTools* frame = quality > 0 ? tables().configUsedTools.findQuality(quality) : nullptr;
    imageIcon->setActive(VKUtils::LoadImage(imageIcon, icon, false));
    imageQuality->setActive(frame && VKUtils::LoadImage(imageQuality, frame->icon, false));
    textCount->setText(count);
}
