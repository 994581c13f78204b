/*
 * Shows one offer of the shop and sells it. show() ties the slot to an index in the saved
 * assortment, and the table row found by the saved name supplies the text, price and goods.
 * Whether it is still for sale is read from the saved entry each time, so a sold offer stays sold
 * when the slot is shown again.
 */
#include "minigames/shop/ObjectStoreItem.h"

#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"

namespace {

constexpr int32_t kStatusSold = 1;

// False, with nothing given, when the player cannot take all of it.
bool handOver(const ConfigStoreItem& offer) {
    // A null result means that the piece was not added, and the purchase is refused.
    if (offer._class == ConfigStoreItem::Prop_collection) return game().addGameCollection(offer.name, 1) != nullptr;
    const RoleItem* stack = game().ActiveRoleItem(offer.name);
    return stack && stack->checkMax(offer.count) && game().addRoleItem(offer.name, offer.count, false);
}

}  // namespace

REGISTER_COMPONENT(ObjectStoreItem);

void ObjectStoreItem::onCreate() {
    onTap(btnBuy, [this] { ClickBuy(); });
    animator->onEvent("end", [this] { OnEventAnimatorEnd(); });
}

// Looked up afresh on each call, because a restock clears and refills the vector and a kept
// pointer would dangle. Null when the assortment is shorter than the row of slots.
StoreItemSave* ObjectStoreItem::storeItemSave() const {
    std::vector<StoreItemSave>& assortment = game().storeSave.listStoreItem;
    return _index < assortment.size() ? &assortment[_index] : nullptr;
}

bool ObjectStoreItem::isForSale() const {
    const StoreItemSave* entry = storeItemSave();
    return configStoreItem && entry && entry->status != kStatusSold;
}

void ObjectStoreItem::show(size_t index) {
    _index = index;
    // Needs _index set first. It is null for a missing entry or a name that the table no longer
    // has, and the slot then shows as empty.
    configStoreItem = storeItemSave() ? tables().configStore.find(storeItemSave()->name) : nullptr;
    if (!configStoreItem) return setLook(kEmpty);
    txtName->setText(configStoreItem->name);
    txtInfo->setText(configStoreItem->info);
    txtPrice->setText(fmt::format("<sprite=0>X{}", configStoreItem->price));
    showGoods();
    isForSale() ? onUpdate(0) : setLook(kSold);
}

void ObjectStoreItem::showGoods() {
    const ConfigUsedToolItem* targetItem = configStoreItem->_class == ConfigStoreItem::Prop_used
                                               ? tables().configUsedTools.find(configStoreItem->name)
                                               : nullptr;
    // Goods other than Prop_used have no tool row, so they count as quality 0 and take the
    // collection colour.
    const int quality = targetItem ? targetItem->quality : 0;
    const ConfigColor shade = tables().configImageQualityColor.GetQualityColor(quality);
    imageBG->color = targetItem ? Color{shade.r, shade.g, shade.b, shade.a} : _collectionColor;
    _tile->show(configStoreItem->icon, quality, fmt::format("X{}", configStoreItem->count));
    if (quality <= 0) _tile->imageQuality->setActive(false);
}

void ObjectStoreItem::onUpdate(float) {
    // Checked each frame because the balance can change while the shop is open, for instance by
    // buying from another slot. A balance equal to the price is enough. Sold slots are left alone,
    // so the look set by ClickBuy() is not overwritten.
    if (isForSale()) setLook(game().myBee() >= configStoreItem->price ? kAffordable : kTooDear);
}

void ObjectStoreItem::ClickBuy() {
    if (!isForSale()) return;
    MainCanvasControl& overlay = *MainCanvasControl::instance;
    if (game().myBee() < configStoreItem->price) return overlay.addUpMessage("金豆数量不足");
    // The goods go over before the beans are taken, so a full bag costs the player nothing.
    if (!handOver(*configStoreItem)) return overlay.addUpMessage("背包放不下了");
    game().addBee(-configStoreItem->price);
    // Marked in the save before the look changes; from here isForSale() is false and a second tap
    // does nothing.
    storeItemSave()->status = kStatusSold;
    playEffect("storebuy");
    setLook(kJustBought);
    if (onBought) onBought();
}
