// One track of the stall's upgrades, which are bought in the order in which the attribute upgrades names them.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

struct ConfigStreetUpgradeItem;

class PerfabsUpgradeStreetItem : public Component {
public:
    using Component::Component;

    const std::vector<std::string> key_upgrade = node.attributes().words("upgrades");
    std::function<void(const ConfigStreetUpgradeItem&)> onBought;

    void OnClick();

private:
    void onStart() override;
    void onUpdate(float) override { UpdateText(); }
    void UpdateText();
    void showTerms(const ConfigStreetUpgradeItem& row);
    // The first upgrade that is not owned, or else the last.
    const ConfigStreetUpgradeItem& configStreetUpgradeItem() const;

    Image* _icon = find<Image>("icon");
    Node* imageFull = find("imageFull");
    std::vector<Node*> imageSlider = findAll("imageSlider");
    Text* textName = find<Text>("textName");
    Text* textInfo = find<Text>("textInfo");
    Button* buttonUpgrade = find<Button>("buttonUpgrade");
    Text* textButtonUpgrade = buttonUpgrade->label();

    Image* imageSliderCurrent = nullptr;
    std::vector<const ConfigStreetUpgradeItem*> listConfigStreetUpgradeItem;
};
