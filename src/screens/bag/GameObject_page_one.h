// One cell of the bag's grid: a stack, or an empty well.
#pragma once

#include "ui/ItemTile.h"

struct RoleItem;

class GameObject_page_one : public Component {
public:
    using Component::Component;

    RoleItem* roleItem = nullptr;  // always one with an item row
    std::function<void(GameObject_page_one&)> callback;

    void Reload();
    void OnClick();

private:
    void onCreate() override;

    ItemTile* objUsed = findComponent<ItemTile>("objUsed");
};
