// One ingredient in the pantry. It shows what is left of its stack beside the units in the pot, and hides when none
// is left and none is in the pot.
#pragma once

#include "ui/ItemTile.h"

struct RoleItem;

class perfabKitchenObject : public Component {
public:
    using Component::Component;

    RoleItem* roleItem = nullptr;
    int64_t amountAdd = 0;  // units in the pot; they stay in the bag until they are cooked
    std::function<void(perfabKitchenObject&)> callback;

    void refresh();
    int64_t left() const;

private:
    void onStart() override;

    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* txtName = find<Text>("txtName");
};
