/*
 * Draws one grid cell in one of three states. A null roleItem hides the tile, a stack with an
 * amount of 0 stays visible but greyed and cannot be tapped, and a held stack is shown in full and
 * reports taps through the callback. Reload() must be called after the stack or its amount
 * changes.
 */
#include "screens/bag/GameObject_page_one.h"

#include "state/RoleItem.h"

namespace {

constexpr Color maskClr{0.27450982f, 0.27450982f, 0.27450982f};
constexpr Color kEmptiedFrame{0.5f, 0.5f, 0.5f};
constexpr int64_t kLargestCountShown = 9999;

}  // namespace

REGISTER_COMPONENT(GameObject_page_one);

void GameObject_page_one::onCreate() {
    onTap(objUsed->button, [this] { OnClick(); });
}

void GameObject_page_one::Reload() {
    const bool held = roleItem && roleItem->amount > 0;
    objUsed->button->setInteractable(held);
    objUsed->node.setActive(roleItem != nullptr);
    if (!roleItem) return;

    const int64_t amount = roleItem->amount;
    // 9999 is still written out, while 10000 becomes "9999+".
    objUsed->show(*roleItem->configUsedToolItem, amount > kLargestCountShown ? "9999+" : std::to_string(amount));
    roleItem->LoadQualityImage(objUsed->imageQuality, true);
    // Both colours are set on every reload, so a cell that was greyed gets its normal look back
    // when it receives a held stack.
    objUsed->imageIcon->color = held ? Color{} : maskClr;
    objUsed->imageQuality->color = held ? Color{} : kEmptiedFrame;
}

void GameObject_page_one::OnClick() {
    if (callback) callback(*this);
}
