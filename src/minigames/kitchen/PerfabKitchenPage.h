// One recipe in the book: its dish, its ingredients with the player's stock of each, and the way to the quick cook.
#pragma once

#include "ui/ItemTile.h"

struct ConfigMakeupKitchen;

class PerfabKitchenPage : public Component {
public:
    using Component::Component;

    const ConfigMakeupKitchen* configMakeupKitchen = nullptr;
    std::function<void(PerfabKitchenPage&)> callback;

    // The first of the recipe's dishes, or null.
    const ConfigUsedToolItem* dish() const;
    void refresh();

private:
    void onStart() override;
    void onShow() override { gameObjectOutput->setActive(false); }
    void showDish();

    ItemTile* _dish = findComponent<ItemTile>("dish");
    Text* textDst = find<Text>("textDst");
    Node* gameObjectOpen = find("gameObjectOpen");
    Node* gameObjectClose = find("gameObjectClose");
    std::vector<Node*> gameObjectsABC = findAll("ingredient");
    Node* gameObjectOutput = find("gameObjectOutput");
    Text* textOutputName = find<Text>("textOutputName");
    Text* textOutputInfo = find<Text>("textOutputInfo");
    Button* _cook = find<Button>("cook");
    const Color _cookColor = _cook->color;
};
