// One upgrade's card: an offer that is affordable, too dear or just bought, or an upgrade that is owned.
#pragma once

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "state/UpgradeOffers.h"

class ObjectStreet : public Component {
public:
    using Component::Component;

    std::shared_ptr<ConfigUpgradeItem> configUpgradeItem;
    std::function<void(ObjectStreet&)> callback;

    void open(std::shared_ptr<ConfigUpgradeItem> offer);
    void show(const RoleGameUpgrade& upgrade);
    void click();
    // Whether a press would buy the offer.
    bool canBuy() const { return status() == Affordable; }
    void celebrate();

private:
    enum Status { TooDear = -1, Affordable = 0, Owned = 1 };

    void onCreate() override;
    void onUpdate(float) override { animator->setInteger("status", status()); }
    Status status() const;
    void describe(const ConfigStreetUpgradeItem& row, const std::string& price);

    Text* txtName = find<Text>("txtName");
    Text* txtPrice = find<Text>("txtPrice");
    Text* txtInfo = find<Text>("txtInfo");
    Image* imageIcon = find<Image>("imageIcon");
    Image* imageFrame = find<Image>("imageFrame");
    Node* _priceTag = find("priceTag");
    Animator* animator = findComponent<Animator>();
};
