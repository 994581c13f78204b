// A dialog of the bag about one stack: its picture, name, amount and description. The bag has one for each thing that
// can be done with a stack.
#pragma once

#include "ui/ItemTile.h"

struct RoleItem;

class BagItemPanel : public Component {
public:
    using Component::Component;

    // `postscript` follows the item's description.
    void open(RoleItem& stack, const std::string& postscript = {});
    void close() { node.setActive(false); }

private:
    void onCreate() override;

    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* _name = find<Text>("name");
    Text* _amount = find<Text>("amount");
    Text* _description = find<Text>("description");
};
