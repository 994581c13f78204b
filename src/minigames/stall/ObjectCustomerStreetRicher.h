// A visitor who buys nothing and is there to be tapped: the rich man pays for every tap and hurries on, while the ghost
// and the cat leave a buff once they have been tapped often enough.
#pragma once

#include "engine/Button.h"
#include "minigames/stall/CustomerBase.h"

struct ConfigGameStreetCustomerCatch;

class ObjectCustomerStreetRicher : public CustomerBase {
public:
    using CustomerBase::CustomerBase;

    void onClick();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;

    // Null for the rich man.
    const ConfigGameStreetCustomerCatch* catchRow() const;
    void tip();
    void stepCatch(const ConfigGameStreetCustomerCatch& row);

    Image* imgSlider = find<Image>("imgSlider");
    Button* btnCustomer = find<Button>("btnCustomer");

    float speed = 0;
    int32_t click_now = 0;
    int32_t click_max = 0;
    bool bMoving = true;  // until it is caught
};
