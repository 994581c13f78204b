// One reward on a result panel: its tile with its name below.
#pragma once

#include "ui/ItemTile.h"

struct ConfigCollectionItem;

class PerfabShowItem : public Component {
public:
    using Component::Component;

    // Gets the tapped object itself, so that one handler can serve many rewards and read the item
    // from it. It may be left empty.
    std::function<void(PerfabShowItem&)> callback;
    // Neither item is owned. Each pointer stays null until its own Show function is given an item.
    const ConfigUsedToolItem* configUsedToolItem = nullptr;
    const ConfigCollectionItem* configCollectionItem = nullptr;

    void ShowConfigUsedToolItem(const ConfigUsedToolItem* item, int64_t count);
    void ShowConfigCollectionItem(const ConfigCollectionItem* item);
    void ShowConfigCollectionItem(const ConfigCollectionItem* item, int64_t count);
    void OnClick();

private:
    void onCreate() override;

    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* textName = find<Text>("textName");
};
