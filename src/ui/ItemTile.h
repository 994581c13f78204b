// A picture in a frame of its quality's colour, with a count in the corner.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

struct ConfigUsedToolItem;

class ItemTile : public Component {
public:
    using Component::Component;

    Button* button = &dynamic_cast<Button&>(node);
    Image* imageIcon = find<Image>("icon");
    Image* imageQuality = find<Image>("quality");
    Image* imagePiece = find<Image>("piece");
    Text* textCount = find<Text>("count");

    void show(const ConfigUsedToolItem& item, const std::string& count = {});
    // Anything that is not an item: a collection piece, a buff, money.
    void show(const std::string& icon, int quality, const std::string& count = {});

private:
    void showPiece(const ConfigUsedToolItem& item);
};
