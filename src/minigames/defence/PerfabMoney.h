// A coin that flies from a beaten enemy to the money counter. It moves by the frame, also while the game is paused.
#pragma once

#include "engine/Component.h"

class PerfabMoney : public Component {
public:
    static constexpr float fVendingMachineMoneySpeed = 50;  // units a frame

    using Component::Component;

    Vec2 posTarget;
    int64_t money = 1;  // seconds of income
    float time_wait = 0;
    std::function<void()> onArrive;

private:
    void onStart() override;
    void onUpdate(float seconds) override;

    Node* icon = find("icon");
};
