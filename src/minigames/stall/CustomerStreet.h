// An ordinary customer, who looks for a seat, waits there for the goods wished for, pays and leaves. The waiting and
// the serving last as long as their animations.
#pragma once

#include "engine/Button.h"
#include "engine/Text.h"
#include "minigames/stall/CustomerBase.h"
#include "minigames/stall/StreetFigure.h"

class GameStreetControl;

class CustomerStreet : public CustomerBase {
public:
    enum CustomerStreetStatus { CSS_Walk, CSS_ToSit, CSS_Wait, CSS_Shopping, CSS_Exit };

    using CustomerBase::CustomerBase;

    GameStreetControl* gameStreetControl = nullptr;
    std::vector<Node*> sit;                                    // the row's seats, in the order in which they are tried
    const ConfigItemDataStreet* wantItemDataStreet = nullptr;  // null for someone who only walks by
    CustomerStreetStatus status = CSS_Walk;

    // From now on the goods are bought in for this customer if the stock lacks them.
    void onClickHandBuy() { _handBuy = true; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;

    void OnEventClickDownHandBuy(const PointerEvent&) { onClickHandBuy(); }
    void dress();
    void walk(float seconds);
    bool trySeat();
    void stepToSeat(float seconds);
    float waitSpeed() const;
    bool buysIn() const;
    bool checkWantBuyAmount() const;
    void updateHand();
    void clickBuy();
    void eventWaitEnd() { enter(CSS_Exit, "angry_exit"); }
    void eventShoppingEnd();
    void sell(int32_t fromStock);
    void toExit(bool outSell);
    void enter(CustomerStreetStatus next, std::string_view trigger, float animationSpeed = 1);
    void eventAngryExitEnd();

    Image* ImageIcon = find<Image>("ImageIcon");
    Text* textAmount = find<Text>("textAmount");
    Node* objWant = find("objWant");
    Button* btnCustomerHand = find<Button>("btnCustomerHand");
    StreetFigure* _figure = findComponent<StreetFigure>("figure");
    Animator* _costume = findComponent<Animator>("btnCustomer");

    size_t roleSit = 0;  // the seat that is approached or held
    Vec2 posTarget;
    int32_t needAmount = 1;
    bool _handBuy = false;
};
