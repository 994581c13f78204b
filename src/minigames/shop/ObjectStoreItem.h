// One place on the shop's shelves, and the buying of the offer that stands there.
#pragma once

#include "engine/Animator.h"
#include "ui/ItemTile.h"

struct ConfigStoreItem;
struct StoreItemSave;

class ObjectStoreItem : public Component {
public:
    using Component::Component;

    std::function<void()> onBought;

    // Shows that entry of the saved assortment; the place is empty without one, or when the table lacks its offer.
    void show(size_t index);
    void ClickBuy();
    void OnEventAnimatorEnd() { setLook(kSold); }

private:
    enum Look { kEmpty = -100, kTooDear = -1, kSold = 0, kAffordable = 1, kJustBought = 50 };

    void onCreate() override;
    void onUpdate(float) override;
    void setLook(Look look) { animator->setInteger("code", look); }
    // Looked up each time, since a restock or another save replaces the entries.
    StoreItemSave* storeItemSave() const;
    bool isForSale() const;
    void showGoods();

    Image* imageBG = find<Image>("imageBG");
    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* txtName = find<Text>("txtName");
    Text* txtInfo = find<Text>("txtInfo");
    Text* txtPrice = find<Text>("txtPrice");
    Button* btnBuy = find<Button>("btnBuy");
    Animator* animator = findComponent<Animator>();
    const Color _collectionColor = imageBG->color;

    size_t _index = 0;
    const ConfigStoreItem* configStoreItem = nullptr;
};
