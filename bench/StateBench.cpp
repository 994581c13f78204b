// The work of the game state that may fall into any frame, on the shipped tables with everything owned.
#include <benchmark/benchmark.h>

#include "config/ConfigObject.h"
#include "platform/Paths.h"
#include "state/Zentavo.h"

namespace {

// Touches no file: the game is started anew instead of being read.
class FullGame : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        _tables = std::make_unique<ConfigObject>(Paths::assetsDir() + "/tables");
        game = &Zentavo::StartFresh();
        game->config = &_tables->config;
        game->load();
        game->NewGameData();
        ownEverything();
    }

    void TearDown(benchmark::State&) override {
        Zentavo::StartFresh();
        _tables.reset();
    }

protected:
    Zentavo* game = nullptr;

private:
    void ownEverything() {
        const ScripTableConfig& config = *game->config;
        for (const auto& [name, house] : game->mapRoleHouseObject) {
            game->addHouse(name, config.configHouse.maxAmount, false)->level = config.configHouse.maxLevel;
        }
        for (const auto& [name, upgrade] : game->mapRoleGameUpgrade) game->addUpgradeStreet(name);
        for (const auto& [name, honor] : game->mapHonors) game->addOwnHonor(name, true);
        for (const auto& [name, milestone] : game->mapMilestones) game->addOwnMilestone(name, false);
        for (const auto& [name, node] : game->mapRoleEvolution) node->Own = true;
        for (const auto& [name, piece] : game->_mapRoleGameCollection) {
            game->addGameCollection(name, 1)->level = RoleGameCollection::kMaxLevel;
        }
        for (const auto& item : config.configUsedTools.trees) game->addRoleItem(item.name, 1, true);
        for (const auto& buff : config.configBuffer.trees) game->addGameBuffer(buff.name, 0)->value1 = 2;
        game->bigGamePoint = HugeInt::Pow(10, 30);
        game->bigPromotionTotal = game->bigPromotionHonor = game->bigPromotionCollection = 100;
        game->addMoney(HugeInt::Pow(10, 200));
        game->calculateEvolution();
        game->updateMoney();
    }

    std::unique_ptr<ConfigObject> _tables;
};

BENCHMARK_F(FullGame, UpdateMoney)(benchmark::State& state) {
    for (auto _ : state) game->updateMoney();
}

// With no units owned, the balance reaches as far up every ladder as it can.
BENCHMARK_F(FullGame, RefreshPricesForBuyMax)(benchmark::State& state) {
    game->newGameHouse();
    game->buyBaseNubers = 1000;
    for (auto _ : state) game->refreshHouses();
}

// The same after every ladder was rebuilt, as after a read or a purchase in the challenge that reprices everything.
BENCHMARK_F(FullGame, RefreshPricesForBuyMaxFromFreshLadders)(benchmark::State& state) {
    game->newGameHouse();
    game->buyBaseNubers = 1000;
    for (auto _ : state) {
        for (RoleHouseObject* house : game->treeRoleHouseObject) house->houseDataGame.ResetPriceLIst();
        game->refreshHouses();
    }
}

BENCHMARK_F(FullGame, FormatAmount)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game->MoneyToString());
}

BENCHMARK_F(FullGame, SaveText)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game->saveText());
}

}  // namespace
