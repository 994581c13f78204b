// A tip that rises from a find, showing what it gave, and then removes itself.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

class ExcavationAddTtp : public Component {
public:
    using Component::Component;

    std::string pathIcon;
    int64_t count = 1;
    bool isDouble = false;

private:
    void onStart() override;
    void onUpdate(float seconds) override;

    Image* icon = find<Image>("icon");
    Text* textCount = find<Text>("textCount");
    Node* moveObject = find("moveObject");
    float timemove = 0;
};
