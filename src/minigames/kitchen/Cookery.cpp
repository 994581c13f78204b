/*
 * Cooks by taking ingredients out of the bag through game() and putting dishes back, and reports
 * what came out as a Meal. Both ways of cooking turn the list of names into counts with needsOf,
 * check them against the bag with batchesInStock and draw dishes by weight from a pool built from
 * the recipe. cookPot handles a single pot and can end in a failure dish, while cookBatches
 * repeats a given recipe and takes all its ingredients at once afterwards.
 */
#include "minigames/kitchen/Cookery.h"

#include "ui/Game.h"
#include "util/RandomWeightHelper.h"

namespace Cookery {

namespace {

using DishPool = RandomWeightHelper<const ConfigOutputKitchen*>;

DishPool dishesOf(const ConfigMakeupKitchen& recipe) {
    DishPool pool;
    // The pool holds pointers into recipe.listOutput, so the recipe must outlive it.
    for (const ConfigOutputKitchen& dish : recipe.listOutput) pool.AddWeightItem(&dish, dish.order);
    return pool;
}

void consume(const std::vector<std::string>& ingredients, int64_t batches) {
    for (const auto& [name, need] : needsOf(ingredients)) game().addRoleItem(name, -need * batches, false);
}

void serve(const std::string& dish, Meal& meal) {
    game().addRoleItem(dish, 1, false);
    ++meal.dishes[dish];
}

// False when the pool has no dish to give.
bool serveOneOf(DishPool& pool, Meal& meal) {
    const ConfigOutputKitchen* dish = pool.GetRandomWeightValue();
    if (!dish) return false;
    serve(dish->name, meal);
    game().addKitchenLevel(dish->quality, 1);
    return true;
}

const std::string& failureDish(size_t ingredients) {
    const ConfigGameKitchen& table = tables().configGameKitchen;
    // Repeats count here, so two units of one item lead to OutputTwo. A count other than 2 or 3
    // falls through to OutputOne.
    return (ingredients == 2 ? table.OutputTwo : ingredients == 3 ? table.OutputThree : table.OutputOne).name;
}

}  // namespace

int64_t stockOf(const std::string& itemName) {
    const RoleItem* stack = game().finRoleItem(itemName);
    return stack && stack->configUsedToolItem ? stack->amount : 0;
}

Amounts needsOf(const std::vector<std::string>& ingredients) {
    Amounts needs;
    for (const std::string& name : ingredients) {
        if (!name.empty()) ++needs[name];
    }
    return needs;
}

int64_t batchesInStock(const std::vector<std::string>& ingredients) {
    std::optional<int64_t> fewest;
    for (const auto& [name, need] : needsOf(ingredients)) {
        // The scarcest ingredient decides: needs of 2 and 1 against stocks of 7 and 5 give min(3,
        // 5) = 3. A counted need is at least 1, so the division is defined.
        fewest = std::min(fewest.value_or(INT64_MAX), stockOf(name) / need);
    }
    return fewest.value_or(0);
}

std::optional<Meal> cookPot(const std::vector<std::string>& ingredients) {
    if (batchesInStock(ingredients) < 1) return std::nullopt;
    consume(ingredients, 1);

    Meal meal;
    if (const auto* recipe = tables().configGameKitchen.find(ConfigMakeupKitchen::keyOf(ingredients))) {
        DishPool pool = dishesOf(*recipe);
        meal.succeeded = serveOneOf(pool, meal);
        // A matching recipe whose pool gives nothing still counts as a failure, and is not
        // learned.
        if (meal.succeeded) game().AddRoleKitchen(recipe->key);
    }
    game().addKitchenTotal(1);
    if (meal.succeeded) return meal;

    game().addKitchenFails(1);
    if (const std::string& dish = failureDish(ingredients.size()); !dish.empty()) serve(dish, meal);
    return meal;
}

Meal cookBatches(const ConfigMakeupKitchen& recipe, int64_t batches) {
    Meal meal{.succeeded = true, .dishes = {}};
    DishPool pool = dishesOf(recipe);
    // The limit is fixed before the loop because the ingredients stay in the bag until consume
    // runs below.
    const int64_t possible = std::min(batches, batchesInStock(recipe.listRawTools));
    int64_t cooked = 0;
    while (cooked < possible && serveOneOf(pool, meal)) ++cooked;
    consume(recipe.listRawTools, cooked);
    game().addKitchenTotal(cooked);
    return meal;
}

}  // namespace Cookery
