/*
 * Handles the visitors who cross the road without sitting down and react to taps. The class set by
 * the stall decides the behaviour: catchRow finds a row for a ghost or a cat, which must be tapped
 * a number of times to be caught, and null for the richer customer, who tips on each tap. Both
 * paths report to the row through doDelegateStreetSit, where seat 0 is a mere filler.
 */
#include "minigames/stall/ObjectCustomerStreetRicher.h"

#include "ui/Game.h"

using enum emCustomerClass;

namespace {

constexpr int kHandTip = 1;
constexpr int kHandCatch = 2;

}  // namespace

REGISTER_COMPONENT(ObjectCustomerStreetRicher);

// A customer who sits down comes to the front and may cover this visitor; a tap where they overlap is still his.
void ObjectCustomerStreetRicher::onCreate() {
    node.tappedFirst = true;
    btnCustomer->pointer().onPress = [this](const PointerEvent& event) { OnEventClickDonw(event); };
    _animator->onEvent("onEventExitEnd", [this] { onEventExitEnd(); });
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
    // Once caught, the visitor stands still for the exit, and further taps must not grant the
    // reward again.
    if (!bMoving) return;
    node.bringToFront();
    ++click_now;
    if (const ConfigGameStreetCustomerCatch* row = catchRow()) {
        stepCatch(*row);
    } else {
        tip();
    }
}

void ObjectCustomerStreetRicher::tip() {
    // The factor applies on each tap and so compounds: from 100 with a factor of 2, the speed
    // becomes 200, then 400.
    speed *= tables().configstreet.Richer.speedDouble;
    doDelegateStreetSit(0, *this, StreetSitCode::RicherTapped, 0, 0);
    const HugeInt money = StreetRules::drawRicherTip();
    // However many tips follow, the visitor counts as one customer.
    if (click_now == 1) game().addSimgameStreetHonorCustom();
    game().addMoney(money);
    // The tip has been paid in the line above, so MoneyPaid just counts and shows it. It has no
    // cost, hence the same sum as profit.
    doDelegateStreetSit(0, *this, StreetSitCode::MoneyPaid, money, money);
}

void ObjectCustomerStreetRicher::stepCatch(const ConfigGameStreetCustomerCatch& row) {
    const StreetSitCode tapped =
        customerClass == Customer_Ghost ? StreetSitCode::GhostTapped : StreetSitCode::CatTapped;
    doDelegateStreetSit(0, *this, tapped, 0, 0);
    // The casts keep the fraction, so 3 taps of 4 fill 0.75. The lower bound of 1 avoids a
    // division by zero if the drawn limit is 0; the first tap then makes the catch.
    imgSlider->fillAmount = static_cast<float>(click_now) / static_cast<float>(std::max(click_max, 1));
    if (click_now < click_max) return;
    bMoving = false;
    game().addGameBuffer(row.buff, 0);
    game().updateMoney();
    game().addSimgameStreetHonorCustom();
    _animator->setTrigger("exit");
}
