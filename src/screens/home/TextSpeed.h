// A line of text that runs through this node from right to left.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

class TextSpeed : public Component {
public:
    using Component::Component;

    // Without it, the same text runs again.
    std::function<void(TextSpeed&)> onEnd;

    void SetTextMove(const std::string& text, float speedMove);
    // Hurries the run along; false when there is none or it is hurried already.
    bool SuperSpeed();

private:
    void onUpdate(float seconds) override;

    Text* txtText = find<Text>("txtText");
    float speed = 0;
    bool playing = false;
    bool superSpeed = false;
};
