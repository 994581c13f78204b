/*
 * Shows a tool or a collection piece on a tile, keeps a pointer to it, and passes itself to the
 * callback when the tile is tapped.
 */
#include "ui/PerfabShowItem.h"

#include "ui/Game.h"

namespace {

// Collection pieces have no quality of their own; they wear the finest frame.
constexpr int kCollectionQuality = 4;

}  // namespace

REGISTER_COMPONENT(PerfabShowItem);

void PerfabShowItem::onCreate() {
    onTap(_tile->button, [this] { OnClick(); });
}

void PerfabShowItem::ShowConfigUsedToolItem(const ConfigUsedToolItem* item, int64_t count) {
    configUsedToolItem = item;
    // A null item is recorded, but the name and the tile stay as they were.
    if (!item) return;
    textName->setText(fmt::format("{}X{}", item->name, count));
    _tile->show(*item);
}

void PerfabShowItem::ShowConfigCollectionItem(const ConfigCollectionItem* item) {
    configCollectionItem = item;
    if (!item) return;
    textName->setText(item->name);
    _tile->show(item->icon, kCollectionQuality);
}

void PerfabShowItem::ShowConfigCollectionItem(const ConfigCollectionItem* item, int64_t count) {
    ShowConfigCollectionItem(item);
    // Replaces the plain name that the call above has set: "Gem" with a count of 3 becomes
    // "GemX3".
    if (item) textName->setText(fmt::format("{}X{}", item->name, count));
}

void PerfabShowItem::OnClick() {
    if (callback) callback(*this);
}
