// A counter of how many of one item the bag holds.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

struct RoleItem;

class PerfabExcavationMine : public Component {
public:
    using Component::Component;

    void watch(const std::string& item);

private:
    void onUpdate(float) override;

    Image* imageIcon = find<Image>("imageIcon");
    Image* imageQuality = find<Image>("imageQuality");
    Text* textCount = find<Text>("textCount");
    RoleItem* roleItem = nullptr;  // null in the challenge that has no items
};
