/*
 * Moves a customer through walking, sitting down, waiting, being served and leaving, with `status`
 * as the state. onUpdate drives the first three steps, while animation events end the waiting, the
 * serving and the exit. doDelegateStreetSit asks the row for a seat and later hands it the takings
 * and gives the seat back; gameStreetControl keeps the stock promised during serving. Both, and
 * the list of seats, have to be set before the first update.
 */
#include "minigames/stall/CustomerStreet.h"

#include "minigames/stall/GameStreetControl.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"

using enum emCustomerClass;

namespace {

constexpr int kHandBuying = 1;
constexpr int kHandInStock = 0;
constexpr int kHandOutOfStock = -2;

}  // namespace

REGISTER_COMPONENT(CustomerStreet);

void CustomerStreet::onCreate() {
    btnCustomerHand->pointer().onPress = [this](const PointerEvent& event) { OnEventClickDownHandBuy(event); };
    _animator->onEvent("eventWaitEnd", [this] { eventWaitEnd(); });
    _animator->onEvent("eventShoppingEnd", [this] { eventShoppingEnd(); });
    _animator->onEvent("eventAngryExitEnd", [this] { eventAngryExitEnd(); });
}

// The stall assigns the class and the wish after spawn has returned, so whatever depends on them
// is done here and not in onCreate.
void CustomerStreet::onStart() {
    objWant->setActive(wantItemDataStreet);
    if (wantItemDataStreet) ImageIcon->setSprite(wantItemDataStreet->icon);
    if (customerClass == Customer_Purchase) {
        needAmount = StreetRules::bulkAmount();
        textAmount->setText(fmt::format("X{}", needAmount));
    }
    dress();
    enter(CSS_Walk, wantItemDataStreet ? "walk" : "walk_empty");
}

void CustomerStreet::dress() {
    if (customerClass == Customer_Normal) return _figure->dressAtRandom();
    _costume->play(customerClass == Customer_Money ? "money" : "purchase");
}

void CustomerStreet::onUpdate(float seconds) {
    switch (status) {
        case CSS_Walk: walk(seconds); break;
        case CSS_ToSit: stepToSeat(seconds); break;
        case CSS_Wait: clickBuy(); break;
        case CSS_Shopping:
            // In the rush hour the sale is closed on the next update instead of at the end of the
            // animation. toExit changes the status, so later updates do not close it again.
            if (StreetRules::isRushHour()) eventShoppingEnd();
            return;
        case CSS_Exit: return;
    }
    updateHand();
}

void CustomerStreet::walk(float seconds) {
    if (!trySeat()) walkLeft(seconds * tables().configstreet.speedCustomerMove.x * StreetRules::moveFactor());
}

// Each seat is asked for once, on passing it.
bool CustomerStreet::trySeat() {
    if (roleSit >= sit.size()) return false;
    posTarget = sit[roleSit]->localPosition();
    const Vec2 here = node.localPosition();
    if (here.x > posTarget.x) return false;
    // The wish is tested first because asking also takes the seat: someone who only walks by would
    // otherwise block it.
    if (!wantItemDataStreet || !doDelegateStreetSit(roleSit, *this, StreetSitCode::AskSeat, 0, 0)) {
        ++roleSit;
        return false;
    }
    node.setLocalPosition({posTarget.x, here.y});
    node.bringToFront();
    status = CSS_ToSit;
    return true;
}

void CustomerStreet::stepToSeat(float seconds) {
    node.position.y -= seconds * tables().configstreet.speedCustomerMove.y * StreetRules::moveFactor();
    if (node.localPosition().y > posTarget.y) return;
    node.setLocalPosition(posTarget);
    enter(CSS_Wait, "stand", waitSpeed());
}

// The factor speeds up the animation whose end exhausts the customer's patience, so a value of 2
// would halve the wait.
float CustomerStreet::waitSpeed() const {
    if (customerClass == Customer_Money) return tables().configstreet.Moneyer.waitSpeed;
    return customerClass == Customer_Purchase ? tables().configstreet.Purchase.waitSpeed : 1;
}

bool CustomerStreet::buysIn() const {
    return game()._autobuy || _handBuy;
}

bool CustomerStreet::checkWantBuyAmount() const {
    return buysIn() || gameStreetControl->checkWantBuyAmount(wantItemDataStreet->name, needAmount);
}

void CustomerStreet::updateHand() {
    if (!wantItemDataStreet) return;
    _animatorHand->setInteger("status", _handBuy ? kHandBuying : checkWantBuyAmount() ? kHandInStock : kHandOutOfStock);
}

void CustomerStreet::clickBuy() {
    if (!checkWantBuyAmount()) return;
    enter(CSS_Shopping, "shopping", StreetRules::servingSpeed());
    gameStreetControl->addWantBuyAmount(*this, wantItemDataStreet->name, needAmount);
    playEffect("ClickCustomer");
}

void CustomerStreet::eventShoppingEnd() {
    // The promise made in clickBuy is withdrawn whether or not the sale succeeds. The stock is
    // then read anew, so the outcome rests on what is there now and not on the check made before
    // serving.
    gameStreetControl->removeWantBuyAmount(wantItemDataStreet->name, *this);
    const int32_t stock = StreetRules::stockOf(*wantItemDataStreet);
    const bool sold = stock >= needAmount || buysIn();
    if (sold) sell(std::min(stock, needAmount));
    toExit(!sold);
}

// When units are missing, their cost comes out of the takings and the stock is left as it is.
void CustomerStreet::sell(int32_t fromStock) {
    const ConfigItemDataStreet& goods = *wantItemDataStreet;
    const bool inStock = fromStock == needAmount;
    const int32_t units = inStock ? needAmount : needAmount - fromStock;
    const HugeInt price = StreetRules::calculatePrice(goods, customerClass, needAmount);
    // Say five units sell for 50 and cost 6 each. From stock, the box receives 50, of which 20 is
    // profit. With no stock at all, it receives just 20, because the 30 for buying in is taken off
    // at once.
    const HugeInt profit = price - goods.int_cost * units;
    if (inStock) game().addItemStreet(goods.name, -units);
    game().addSimgameStreetHonorSell(units);
    doDelegateStreetSit(roleSit, *this, StreetSitCode::SaleSettled, inStock ? price : profit, profit);
}

void CustomerStreet::toExit(bool outSell) {
    enter(CSS_Exit, outSell ? "angry_exit" : "exit");
    if (outSell) {
        playEffect("AngryC");
    } else {
        game().addSimgameStreetHonorCustom();
    }
}

// Without an explicit speed the animator returns to 1, so a waiting or serving speed does not
// carry over into the exit.
void CustomerStreet::enter(CustomerStreetStatus next, std::string_view trigger, float animationSpeed) {
    status = next;
    _animator->setTrigger(trigger);
    _animator->speed = animationSpeed;
}

// The row keeps the seat reserved until this event, so nobody new sits down while the customer is
// still leaving.
void CustomerStreet::eventAngryExitEnd() {
    doDelegateStreetSit(roleSit, *this, StreetSitCode::SeatFreed, 0, 0);
    node.destroy();
}
