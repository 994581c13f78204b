// One milestone: locked, ready with its prizes on show, or claimed.
#pragma once

#include "state/RoleGameHonor.h"
#include "ui/ItemTile.h"

// Set roleGameMilestone before onStart, which dereferences it, and onPrize before a prize can be
// tapped, as neither is checked.
class TableHonorMilestoneCell : public Component {
public:
    using Component::Component;

    RoleGameMilestone* roleGameMilestone = nullptr;
    std::function<void(const std::string& itemName)> onPrize;

    void OnClick();
    void OnClickPrize(size_t slot);

private:
    void onStart() override;
    void onUpdate(float) override { showState(); }
    void showState();
    void fillPrizes();

    Text* txtName = find<Text>("txtName");
    Text* txtInfo = find<Text>("txtInfo");
    Text* _threshold = find<Text>("threshold");
    Node* gameObjectDisable = find("gameObjectDisable");
    Node* gameObjectCan = find("gameObjectCan");
    Node* buttonjCanGet = find("buttonjCanGet");
    Node* imageOverload = find("imageOverload");
    Node* _prizes = find("prizes");
    // The number of tiles caps the prizes shown: with three tiles, a fourth prize is left out.
    std::vector<ItemTile*> btnPrize = findComponents<ItemTile>("btnPrize");
    // True once the tiles have been filled. It stays false in a cell that has only been locked or
    // claimed.
    bool initImage = false;
};
