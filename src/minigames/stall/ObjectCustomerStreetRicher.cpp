#include "minigames/stall/ObjectCustomerStreetRicher.h"

#include "minigames/stall/GameStreetControl.h"
#include "ui/Game.h"

using enum emCustomerClass;

namespace {

constexpr int kHandTip = 1;
constexpr int kHandCatch = 2;

}  // namespace

REGISTER_COMPONENT(ObjectCustomerStreetRicher);

// A tap counts when the finger comes down, since the figure may have moved on by the time it lifts.
void ObjectCustomerStreetRicher::onCreate() {
    btnCustomer->pointer().onPress = [this](const PointerEvent&) { onClick(); };
    _animator->onEvent("onEventExitEnd", [this] { node.destroy(); });
}

void ObjectCustomerStreetRicher::onStart() {
    if (const ConfigGameStreetCustomerCatch* row = catchRow()) {
        speed = row->speed.x;
        click_max = Random::Range(row->min_value, row->max_value);
        _animator->setTrigger(customerClass == Customer_Ghost ? "ghost" : "costomer_cat");
        _animatorHand->setInteger("status", kHandCatch);
    } else {
        speed = tables().configstreet.Richer.speed.x;
        _animator->setTrigger("costomer_richer");
        _animatorHand->setInteger("status", kHandTip);
    }
}

void ObjectCustomerStreetRicher::onUpdate(float seconds) {
    if (bMoving) walkLeft(seconds * speed);
}

const ConfigGameStreetCustomerCatch* ObjectCustomerStreetRicher::catchRow() const {
    if (customerClass == Customer_Ghost) return &tables().configstreet.Ghost;
    return customerClass == Customer_Cat ? &tables().configstreet.Cat : nullptr;
}

void ObjectCustomerStreetRicher::onClick() {
    if (!bMoving) return;
    node.bringToFront();
    ++click_now;
    gameStreetStall->gameStreetControl->showTapEffect(customerClass, btnCustomer->canvasPosition());
    if (const ConfigGameStreetCustomerCatch* row = catchRow()) {
        stepCatch(*row);
    } else {
        tip();
    }
}

void ObjectCustomerStreetRicher::tip() {
    speed *= tables().configstreet.Richer.speedDouble;
    const HugeInt money = StreetRules::drawRicherTip();
    if (click_now == 1) game().addSimgameStreetHonorCustom();
    game().addMoney(money);
    gameStreetStall->gameStreetControl->addMoney(money, money, btnCustomer->canvasPosition());
}

void ObjectCustomerStreetRicher::stepCatch(const ConfigGameStreetCustomerCatch& row) {
    imgSlider->fillAmount = static_cast<float>(click_now) / static_cast<float>(std::max(click_max, 1));
    if (click_now < click_max) return;
    bMoving = false;
    game().addGameBuffer(row.buff, 0);
    game().updateMoney();
    game().addSimgameStreetHonorCustom();
    _animator->setTrigger("exit");
}
