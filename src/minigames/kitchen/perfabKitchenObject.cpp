#include "minigames/kitchen/perfabKitchenObject.h"

#include "ui/Game.h"

REGISTER_COMPONENT(perfabKitchenObject);

void perfabKitchenObject::onStart() {
    _tile->show(*roleItem->configUsedToolItem);
    onTap(_tile->button, [this] { callback(*this); });
}

void perfabKitchenObject::refresh() {
    const int64_t left = roleItem->amount - amountAdd;
    txtName->setText(fmt::format("{0}X{1}", roleItem->name, left));
    node.setActive(left > 0);
}
