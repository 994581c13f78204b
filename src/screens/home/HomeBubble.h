// The reward bubble, which rises through this node and pays money or starts a buff when it is popped.
#pragma once

#include <optional>

#include "config/ConfigBubblesGame.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Particles.h"
#include "util/RandomWeightHelper.h"

class HomeBubble : public Component {
public:
    using Component::Component;

    const ConfigBubblesItem* configBubblesItem = nullptr;

    // Out of sight above the panel, until there is income for a new bubble.
    void park() { colliderEventBubbles->position.y = node.size().y; }
    void OnClickColliderEvent();

private:
    void onCreate() override;
    void onUpdate(float seconds) override;
    void ResetRandomHelper();
    void ResetBubbles();
    void payReward(const ConfigBubblesItem& row);

    Node* colliderEventBubbles = find("bubble");
    Node* rectTransformButton = find("shell");
    Image* _icon = find<Image>("icon");
    Particles* _splash = find<Particles>("splash");
    const Template& _amount = Layouts::named("HomeTapAmount");
    float timeBubblesMax = node.attributes().number("hidden-wait");

    RandomWeightHelper<const ConfigBubblesItem*> randomWeightHelper;
    std::optional<int64_t> TotalHouseCount;  // when the pool was built
    float timeBubbles = 0;
};
