// One clock of the double-income panel. The clocks are watched in turn within a day, each for a higher multiplier.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

struct RoleItemBuffer;

// The double-income buff while it has time left; otherwise null.
const RoleItemBuffer* runningADBuff();

class PerfabsADClock : public Component {
public:
    using Component::Component;
    enum emADClock { ADC_LOCK, ADC_OVER, ADC_NOW, ADC_CANPLAY, ADC_NOTPLAY };

    int64_t value_double = node.attributes().integer("multiplier", 2);
    emADClock status = ADC_LOCK;
    std::function<void(PerfabsADClock&)> callback;

    void play() { SetStatus(currentStatus()); }
    void SetStatus(emADClock newStatus);
    void OnClick();

private:
    void onShow() override { play(); }
    void onStart() override;
    void onUpdate(float) override { play(); }
    emADClock currentStatus() const;

    Node* imageOver = find("imageOver");
    Node* imageNow = find("imageNow");
    Node* imageLock = find("imageLock");
    Button* button = find<Button>("button");
    Image* _face = find<Image>("button/face");
    Node* _invitation = find("invitation");
    Text* text = find<Text>("text");
};
