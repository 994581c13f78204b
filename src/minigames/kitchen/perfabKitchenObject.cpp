#include "minigames/kitchen/perfabKitchenObject.h"

#include "ui/Game.h"

namespace {

// A used-up tile fades so far that it reads as an empty place, and still shows which ingredient stood there.
constexpr float kUsedUpOpacity = 0.4f;

}  // namespace

REGISTER_COMPONENT(perfabKitchenObject);

void perfabKitchenObject::onStart() {
    _tile->show(*roleItem->configUsedToolItem);
    onTap(_tile->button, [this] {
        if (left() > 0) callback(*this);
    });
}

// A tile whose last units are in the pot keeps its place, pale and out of use, so that the pantry does not close up
// under the finger while the pot is filled; it leaves once the pot is emptied.
void perfabKitchenObject::refresh() {
    txtName->setText(fmt::format("{0}X{1}", roleItem->name, left()));
    node.setActive(left() > 0 || amountAdd > 0);
    _tile->button->setInteractable(left() > 0);
    _tile->node.opacity = left() > 0 ? 1 : kUsedUpOpacity;
}

int64_t perfabKitchenObject::left() const {
    return roleItem->amount - amountAdd;
}
