// A visitor who buys nothing and is there to be tapped: the rich man pays for every tap and hurries on, while the ghost
// and the cat leave a buff once they have been tapped often enough.
#pragma once

#include "engine/Image.h"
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

    // A tap counts when the finger comes down, since the figure may have moved on by the time it lifts.
    void OnEventClickDonw(const PointerEvent&) { onClick(); }
    void onEventExitEnd() { node.destroy(); }

    // Null for the rich man.
    const ConfigGameStreetCustomerCatch* catchRow() const;
    void tip();
    void stepCatch(const ConfigGameStreetCustomerCatch& row);

    Image* imgSlider = find<Image>("imgSlider");

    float speed = 0;
    int32_t click_now = 0;
    int32_t click_max = 0;
    bool bMoving = true;  // until it is caught
};
