// The kitchen: up to three ingredients go into the pot and come out as a dish, and the recipe book cooks many at once.
#pragma once

#include <array>

#include "config/ConfigHouse.h"
#include "engine/Animator.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/kitchen/Cookery.h"
#include "minigames/kitchen/PerfabKitchenPage.h"
#include "minigames/kitchen/perfabKitchenObject.h"
#include "ui/PerfabShowItem.h"
#include "ui/QuantitySlider.h"

// Holds the state of the kitchen screen: which pantry tiles lie in the pot, the tiles and recipe
// pages spawned so far, and the page chosen for quick cooking. The public handlers are wired to
// buttons, tiles and pages when the screen is created, started or its book is first opened. They
// change the pot through setSlot, leave the rules of cooking to Cookery and pass a finished Meal
// to showMeal.
class GameKitchenControl : public MiniGameScreen {
public:
    static constexpr emHouseObject minGameKey = emHouseObject::Game_Cooking;
    // The codes that OnClickEvent takes.
    enum Door { kBook, kBag };

    using MiniGameScreen::MiniGameScreen;

    void OnEventSelect(perfabKitchenObject& ingredient);
    void OnClickSitDown(size_t slot);
    void OnClickPlay();
    void OnEventCookEnd();
    void OnClickEvent(int code);
    void OnEventCooking(PerfabKitchenPage& page);
    void OnEventSliderChange(int64_t batches);
    void OnClickQuickCook();
    void OnClickCloseQuickCook() { gameObjectQuickCook->setActive(false); }
    void OnClickCloseBook() { gameobjectBook->setActive(false); }
    void OnClickCloseOutput();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float) override;
    void setSlot(size_t slot, perfabKitchenObject* ingredient);
    void emptyPot();
    void openBook();
    void showMeal(const Cookery::Meal& meal);

    // Slot nodes share their index with roleItemSelect, so the layout must hold at least as many
    // as that array.
    std::vector<Node*> _slots = findAll("slot");
    Button* buttonPlay = find<Button>("buttonPlay");
    // Its active state doubles as the sign that the pot may be filled; OnEventSelect tests it.
    Node* gameObjectCtr = find("gameObjectCtr");
    Node* content = find("pantry");
    Node* _emptyPantryHint = find("emptyPantry");
    Node* gameobjectOutput = find("gameobjectOutput");
    Node* contentOutput = find("contentOutput");
    Text* _outputTitle = find<Text>("gameobjectOutput/title");
    Node* _cheer = find("cheer");
    Node* gameobjectBook = find("gameobjectBook");
    Node* contentBook = find("contentBook");
    Node* gameObjectQuickCook = find("gameObjectQuickCook");
    PerfabShowItem* _quickDish = findComponent<PerfabShowItem>("quickDish");
    QuantitySlider* sliderCook = findComponent<QuantitySlider>("sliderCook");
    Text* txtQuickCookAmount = find<Text>("txtQuickCookAmount");
    Button* buttonQuickCook = find<Button>("buttonQuickCook");
    Animator* gameObjectCook = findComponent<Animator>("gameObjectCook");
    const Template& perfabs = Layouts::named("perfabKitchenObject");
    const Template& perfabOutput = Layouts::named("PerfabShowItem");
    const Template& perfabKitchenPage = Layouts::named("PerfabKitchenPage");

    // Null marks an empty slot. One tile may fill several slots, and each of them counts once in
    // its amountAdd.
    std::array<perfabKitchenObject*, 3> roleItemSelect{};
    std::vector<perfabKitchenObject*> listPerfabKitchenObject;
    // Filled when the book is first opened and kept from then on.
    std::vector<PerfabKitchenPage*> listPerfabKitchenPage;
    // Null until a page asks for quick cooking; it keeps its value after the panel closes.
    PerfabKitchenPage* perfabKitchenPageQuick = nullptr;
};
