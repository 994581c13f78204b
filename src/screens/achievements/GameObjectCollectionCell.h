// A small card that tells what an item or a collection piece is. Any tap puts it away.
#pragma once

#include "ui/ItemTile.h"

struct RoleGameCollection;

class GameObjectCollectionCell : public Component {
public:
    using Component::Component;

    void open(const ConfigUsedToolItem& item);
    void open(const RoleGameCollection& piece);
    void OnClick() { node.setActive(false); }

private:
    void onCreate() override;
    void show(const std::string& icon, int quality, const std::string& name, const std::string& info);

    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* txtName = find<Text>("txtName");
    Text* txtInfo = find<Text>("txtInfo");
};
