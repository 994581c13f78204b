/*
 * Fills one recipe page from its configMakeupKitchen and passes a tap on the cook button to the
 * callback, which the owner sets. The dish is written once in onStart, while refresh can be called
 * again whenever the stock or the learned recipes may have changed.
 */
#include "minigames/kitchen/PerfabKitchenPage.h"

#include "minigames/kitchen/Cookery.h"
#include "ui/Game.h"

REGISTER_COMPONENT(PerfabKitchenPage);

void PerfabKitchenPage::onStart() {
    onTap(_dish->button, [this] { gameObjectOutput->setActive(!gameObjectOutput->isActive()); });
    onTap(_cook, [this] { callback(*this); });
    showDish();
    refresh();
}

const ConfigUsedToolItem* PerfabKitchenPage::dish() const {
    const std::vector<ConfigOutputKitchen>& dishes = configMakeupKitchen->listOutput;
    // The result is also null when the item table does not know the dish's name.
    return dishes.empty() ? nullptr : tables().configUsedTools.find(dishes[0].name);
}

void PerfabKitchenPage::showDish() {
    const ConfigUsedToolItem* item = dish();
    if (!item) return;
    _dish->show(*item);
    textDst->setText(item->name);
    textOutputName->setText(item->name);
    textOutputInfo->setText(item->info);
}

// What is short for one batch is written in red, and the button is pale while anything is.
void PerfabKitchenPage::refresh() {
    const bool known = game().CheckRoleKitchen(configMakeupKitchen->key);
    gameObjectOpen->setActive(known);
    gameObjectClose->setActive(!known);

    const std::vector<std::string>& names = configMakeupKitchen->listRawTools;
    const Cookery::Amounts needs = Cookery::needsOf(names);
    for (size_t i = 0; i < gameObjectsABC.size(); ++i) {
        const ConfigUsedToolItem* item = i < names.size() ? tables().configUsedTools.find(names[i]) : nullptr;
        // Ingredient places beyond the recipe's list are hidden, as are names the item table
        // lacks.
        gameObjectsABC[i]->setActive(item != nullptr);
        if (!item) continue;
        const int64_t stock = Cookery::stockOf(item->name);
        const std::string label = fmt::format("{0}X{1}", item->name, stock);
        componentOf<ItemTile>(*gameObjectsABC[i]->find("tile"))->show(*item);
        // The need counts repeats: a recipe that lists one item twice needs 2, so with 1 in stock
        // both of its labels turn red.
        gameObjectsABC[i]->find<Text>("stock")->setText(stock < needs.at(item->name) ? inRed(label) : label);
    }
    // Only the colour changes here; the button still takes taps.
    _cook->color = Cookery::batchesInStock(names) > 0 ? _cookColor : Color::named("sand");
}
