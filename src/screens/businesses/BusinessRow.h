// What a business's row on the home screen and its row on the business tab have in common: the offer and the purchase.
#pragma once

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/objectScrollView.h"

class RoleHouseObject;

class BusinessRow : public objectScrollView {
public:
    using objectScrollView::objectScrollView;

    // The row takes the business's name.
    void bind(RoleHouseObject& house);
    RoleHouseObject& house() const { return *roleHouseObject; }

protected:
    // Of the locked businesses, only the next one gives away its name and price.
    enum class Standing { Unlocked, Next, Secret };
    struct Offer {
        std::string title;
        std::string price;
        bool canBuy = false;
    };

    Standing standing() const;
    Offer offer() const;
    void buy(const std::string& sound);
    Color baseColor() const;

    RoleHouseObject* roleHouseObject = nullptr;
    Button* btnBuy = find<Button>("btnBuy");

private:
    Animator* _animator = findComponent<Animator>();
};
