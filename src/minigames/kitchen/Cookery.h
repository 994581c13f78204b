// The rules of the kitchen: what a pot of ingredients, or many batches of a recipe, take from the bag and give back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ConfigMakeupKitchen;

namespace Cookery {

// Counts by item name.
using Amounts = std::map<std::string, int64_t>;

struct Meal {
    bool succeeded = false;
    Amounts dishes;
};

int64_t stockOf(const std::string& itemName);
Amounts needsOf(const std::vector<std::string>& ingredients);
// How often the bag can supply the ingredients; 0 when there are none.
int64_t batchesInStock(const std::vector<std::string>& ingredients);

// Nothing is cooked, taken or counted unless the bag holds every ingredient.
std::optional<Meal> cookPot(const std::vector<std::string>& ingredients);
// Stops early when the stock runs out. It never fails, and does not count the recipe as learned.
Meal cookBatches(const ConfigMakeupKitchen& recipe, int64_t batches);

}  // namespace Cookery
