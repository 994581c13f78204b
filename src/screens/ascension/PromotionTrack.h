// One track of the promotion panel: its level, its bonus now and next, and the buttons that choose more levels.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

class AscensionChoices;

class PromotionTrack : public Component {
public:
    using Component::Component;
    static constexpr int kManyLevels = 10;

    Button* btnGroupPromotion = find<Button>("one");
    Button* btnGroupPromotionAuto = find<Button>("ten");

    void show(const AscensionChoices& choices, int track);

private:
    Text* textGroupPromotionName = find<Text>("name");
    Text* textGroupPromotionData = find<Text>("bonus");
    Text* textGroupPromotionNextStep = find<Text>("next");
    Text* textGroupPromotionPrice = find<Text>("one/label");
    Text* textGroupPromotionPriceAuto = find<Text>("ten/label");
};
