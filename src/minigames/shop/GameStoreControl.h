// The shop: a few offers for gold beans, restocked for free when the timer has run out, or early for an advertisement.
#pragma once

#include "config/ConfigHouse.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/shop/ObjectStoreItem.h"

class GameStoreControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Store;
    enum Door { kKitchen, kBag };

    using MiniGameScreen::MiniGameScreen;

    // With `free` the timer is left as it is.
    void flushStore(bool free);
    void loadStore();
    void ADEvent();
    void onClickFlushStore();
    void OnClickEvent(int code);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float) override;
    void showRestockClock();

    std::vector<ObjectStoreItem*> listStoreItems = findComponents<ObjectStoreItem>("offer");
    Text* textTimer = find<Text>("textTimer");
    Image* imgTimer = find<Image>("imgTimer");
    Text* textBee = find<Text>("textBee");
    Button* button = find<Button>("restock");
    Animator* _keeper = findComponent<Animator>("keeper");
    bool adFlag = false;  // an advertisement's restock waits for the next frame
};
