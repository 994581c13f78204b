/*
 * Runs the kitchen screen, where tapped pantry tiles fill the slots of the pot and the cook
 * animation's end event hands their names to Cookery. Until then the ingredients stay in the bag,
 * and each tile's amountAdd records how many of its units are in the pot; setSlot keeps that count
 * in step with roleItemSelect. The recipe book is a second way in: a page opens the quick cook
 * panel, whose slider sets the number of batches. Both ways end in showMeal, and closing its panel
 * brings the pot controls back.
 */
#include "minigames/kitchen/GameKitchenControl.h"

#include <algorithm>

#include "shell/AudioManager.h"
#include "shell/MainCanvasControl.h"
#include "shell/PackageCanvasControl.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_MINI_GAME(GameKitchenControl);

void GameKitchenControl::onCreate() {
    bindFrame("烹饪游戏说明");
    for (size_t slot = 0; slot < roleItemSelect.size(); ++slot) {
        onTap(_slots.at(slot), [this, slot] { OnClickSitDown(slot); });
    }
    onTap(buttonPlay, [this] { OnClickPlay(); });
    onTap("book", [this] { OnClickEvent(kBook); });
    onTap("bag", [this] { OnClickEvent(kBag); });
    onTap("gameobjectBook/close", [this] { OnClickCloseBook(); });
    onTap("gameObjectQuickCook/close", [this] { OnClickCloseQuickCook(); });
    onTap("takeMeal", [this] { OnClickCloseOutput(); });
    onTap(buttonQuickCook, [this] { OnClickQuickCook(); });
    sliderCook->onChange = [this](int64_t batches) { OnEventSliderChange(batches); };
    gameObjectCook->onEvent("end", [this] { OnEventCookEnd(); });
}

void GameKitchenControl::onStart() {
    for (const ConfigUsedToolItem& item : tables().configUsedTools.trees) {
        // Kitchen items without a stack in the bag get no tile. A tile keeps the pointer to its
        // stack, so later changes of the amount show up through refresh.
        RoleItem* stack = item.useStoreItem == emStoreItem::Item_kitchen ? game().finRoleItem(item.name) : nullptr;
        if (!stack) continue;
        auto* ingredient = listPerfabKitchenObject.emplace_back(spawn<perfabKitchenObject>(perfabs, content));
        ingredient->roleItem = stack;
        ingredient->callback = [this](perfabKitchenObject& tapped) { OnEventSelect(tapped); };
    }
    // This also puts the slot pictures and the play button into their empty state.
    emptyPot();
    playBGM(tables().configGameSound.clipBackgroupKitchen);
}

// The bag can be opened over the kitchen, so the stock may change in any frame.
void GameKitchenControl::onUpdate(float) {
    for (perfabKitchenObject* ingredient : listPerfabKitchenObject) ingredient->refresh();
    // The test uses the amount in the bag rather than left(), so the hint stays away while the
    // last units are merely in the pot.
    _emptyPantryHint->setActive(std::ranges::none_of(
        listPerfabKitchenObject, [](const perfabKitchenObject* each) { return each->roleItem->amount > 0; }));
}

void GameKitchenControl::setSlot(size_t slot, perfabKitchenObject* ingredient) {
    // The former occupant gets its unit back before the new one is counted, so amountAdd equals
    // the number of slots holding that tile. With 5 in the bag and the tile in two slots, left()
    // gives 3.
    if (perfabKitchenObject* before = std::exchange(roleItemSelect[slot], ingredient)) --before->amountAdd;
    auto* picture = _slots[slot]->find<Image>("picture");
    picture->setActive(ingredient != nullptr);
    _slots[slot]->find("plus")->setActive(!ingredient);
    if (ingredient) {
        ++ingredient->amountAdd;
        ingredient->refresh();
        VKUtils::LoadImage(picture, ingredient->roleItem->configUsedToolItem->icon, false);
    }
    // The comparison is with an array of nulls, so one filled slot is enough to allow cooking.
    buttonPlay->setInteractable(roleItemSelect != decltype(roleItemSelect){});
}

void GameKitchenControl::emptyPot() {
    for (size_t slot = 0; slot < roleItemSelect.size(); ++slot) setSlot(slot, nullptr);
}

void GameKitchenControl::OnEventSelect(perfabKitchenObject& ingredient) {
    const auto empty = std::ranges::find(roleItemSelect, nullptr);
    // The controls are hidden while the pot cooks and while a result is shown; a tap in the pantry
    // must not change the pot then.
    if (empty == roleItemSelect.end() || !gameObjectCtr->isActive()) return;
    const auto slot = static_cast<size_t>(empty - roleItemSelect.begin());
    setSlot(slot, &ingredient);
    componentOf<Animator>(*_slots[slot])->play("drop");
    playEffect("SelectIngredient");
}

void GameKitchenControl::OnClickSitDown(size_t slot) {
    if (!roleItemSelect[slot]) return;
    setSlot(slot, nullptr);
    playEffect("CancelIngredient");
}

void GameKitchenControl::OnClickPlay() {
    gameObjectCook->setTrigger("cook");
    // Hiding the controls keeps the pot as it is until OnEventCookEnd reads the slots.
    gameObjectCtr->setActive(false);
    playEffect("CookAnimation");
    playEffect("cooking");
}

void GameKitchenControl::OnEventCookEnd() {
    std::vector<std::string> ingredients;
    for (const perfabKitchenObject* ingredient : roleItemSelect) {
        // Empty slots are left out, so the length of the list is the true number of ingredients,
        // by which Cookery picks the failure dish.
        if (ingredient) ingredients.push_back(ingredient->roleItem->name);
    }
    // The names are already copied, so the slots can be released before cookPot lowers the stock.
    // Otherwise the cooked units would be subtracted twice, once from the amount and once through
    // amountAdd.
    emptyPot();
    if (const std::optional<Cookery::Meal> meal = Cookery::cookPot(ingredients)) {
        playEffect(meal->succeeded ? "CookSuccess" : "CookFailure");
        showMeal(*meal);
    } else {
        MainCanvasControl::instance->addUpMessage("背包里的食材不足");
        // No result panel opens on this path, so OnClickCloseOutput will not bring the controls
        // back.
        gameObjectCtr->setActive(true);
    }
}

void GameKitchenControl::showMeal(const Cookery::Meal& meal) {
    VKUtils::RemoveAllChilds(contentOutput);
    for (const auto& [name, count] : meal.dishes) {
        const RoleItem* stack = game().finRoleItem(name);
        if (!stack) continue;
        spawn<PerfabShowItem>(perfabOutput, contentOutput)->ShowConfigUsedToolItem(stack->configUsedToolItem, count);
    }
    _outputTitle->setText(meal.succeeded ? "烹饪成功" : "烹饪失败");
    _cheer->setActive(meal.succeeded);
    gameobjectOutput->setActive(true);
}

void GameKitchenControl::OnClickCloseOutput() {
    gameobjectOutput->setActive(false);
    gameObjectCtr->setActive(true);
}

void GameKitchenControl::OnClickEvent(int code) {
    code == kBook ? openBook() : PackageCanvasControl::Instance->openPackage();
}

void GameKitchenControl::openBook() {
    // On the first opening the list is empty and this does nothing; new pages refresh themselves
    // in onStart. Later openings reuse the pages and bring their stock up to date.
    for (PerfabKitchenPage* page : listPerfabKitchenPage) page->refresh();
    if (listPerfabKitchenPage.empty()) {
        for (const ConfigMakeupKitchen& recipe : tables().configGameKitchen.trees) {
            auto* page = listPerfabKitchenPage.emplace_back(spawn<PerfabKitchenPage>(perfabKitchenPage, contentBook));
            // The recipe and the callback must be in place before the page's onStart, which reads
            // the recipe.
            page->configMakeupKitchen = &recipe;
            page->callback = [this](PerfabKitchenPage& tapped) { OnEventCooking(tapped); };
        }
    }
    gameobjectBook->setActive(true);
    playEffect("Recipe");
}

void GameKitchenControl::OnEventCooking(PerfabKitchenPage& page) {
    // Set before the slider is reset, because OnEventSliderChange reads the page through this
    // pointer.
    perfabKitchenPageQuick = &page;
    const int64_t nAmountQuickMax = Cookery::batchesInStock(page.configMakeupKitchen->listRawTools);
    sliderCook->reset(0, nAmountQuickMax, nAmountQuickMax);
    gameObjectQuickCook->setActive(true);
}

void GameKitchenControl::OnEventSliderChange(int64_t batches) {
    _quickDish->ShowConfigUsedToolItem(perfabKitchenPageQuick->dish(), batches);
    txtQuickCookAmount->setText(std::to_string(batches));
    buttonQuickCook->setInteractable(batches > 0);
}

void GameKitchenControl::OnClickQuickCook() {
    if (sliderCook->value() <= 0) return;
    OnClickCloseQuickCook();
    // The slider's maximum dates from the opening of the panel; cookBatches checks the stock again
    // and may cook fewer.
    showMeal(Cookery::cookBatches(*perfabKitchenPageQuick->configMakeupKitchen, sliderCook->value()));
    playEffect("QuickCook");
    for (PerfabKitchenPage* page : listPerfabKitchenPage) page->refresh();
    // The batches may have used units that were lying in the pot. With 2 in the bag, 1 of them in
    // the pot and both cooked, left() would be -1 until the pot is emptied.
    emptyPot();
}
