// One frame of the defence game, before drawing, on a crowded street: 300 enemies with three weapons each, and 200
// pickups. The budget is 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drive/Driver.h"
#include "minigames/defence/SimgameVendingMachine.h"
#include "platform/Paths.h"
#include "shell/CanvasGameStreet.h"
#include "ui/Game.h"
#include "util/Random.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kPickups = 200;
constexpr int kUnbeatable = 1'000'000'000;

// SetUp plays through the real screens into a running round, and the benchmark then alternates
// topping up the pickups with stepping the game, so both are timed.
class CrowdedStreet : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        // mkdtemp writes the final name over the X's in place, so _folder holds the real path for
        // TearDown.
        _folder = (std::filesystem::temp_directory_path() / "zentavo-bench-XXXXXX").string();
        if (!mkdtemp(_folder.data())) throw DriveError("cannot make " + _folder);
        Paths::setDataDir(_folder);
        Random::Seed(1);
        driver = std::make_unique<Driver>();
        driver->run("until 同意 ; wait 0.5 ; tap 同意 ; tap 开始游戏 ; until 主页 ; wait 0.3");
        // Comes before the minigame is opened and started, so that the round begins with the
        // changed values.
        tuneTable();
        CanvasGameStreet::instance->OpenSimGame(emHouseObject::Game_VendingMachine);
        driver->run("wait 0.3 ; tap #start");
        _screen = componentOf<SimgameVendingMachine>(*driver->find("#SimgameVendingMachine"));
        _boxes = driver->find("#boxes");
        for (int i = 0; i < kEnemies; ++i) _screen->buildEnemy(_screen->listEnemyCustomer.front(), place(400));
        // By now the crowd presses around the machine, where the contacts are densest.
        driver->wait(10);
    }

    void TearDown(benchmark::State&) override {
        // The driver goes first, while its data folder still exists.
        driver.reset();
        std::filesystem::remove_all(_folder);
    }

protected:
    void refillPickups() {
        // Builds only what is missing: with 150 boxes left it adds 50, with 200 or more none.
        for (int count = _boxes->childCount(); count < kPickups; ++count) {
            _screen->buildBox(PerfabVendingMachineBox::Box_Exp1, place(300));
        }
    }

    std::unique_ptr<Driver> driver;

private:
    // Nobody falls, no wave comes and no offer interrupts.
    static void tuneTable() {
        ConfigGameVendingMachine& table = tables().configGameVendingMachine;
        table.role.hp = kUnbeatable;
        table.add_ball_count = 10;
        table.treeLevel.clear();
        // Leaves exactly one kind of customer, adding a default row if the table was empty.
        table.trees.resize(1);
        ConfigVendingMachineCustomer& kind = table.trees.front();
        kind.hp = kUnbeatable;
        kind.time_change = 0;
        kind.weapon = 1;
        kind.ball_count = 3;
        kind.time_ball_recovery = 0.1f;
    }

    static Vec2 place(float nearest) {
        // The distance is uniform, not the density: with nearest at 400, the ring from 400 to 500
        // gets about as many as the far wider one from 1300 to 1400.
        return Vec2::fromAngle(Random::Range(0.f, 360.f)) * Random::Range(nearest, 1400.f);
    }

    std::string _folder;
    SimgameVendingMachine* _screen = nullptr;
    Node* _boxes = nullptr;
};

BENCHMARK_DEFINE_F(CrowdedStreet, DefenceFrame)(benchmark::State& state) {
    for (auto _ : state) {
        refillPickups();
        driver->frame();
    }
    // A round that ended early would leave cheap frames in the average, so the result is reported
    // as an error.
    if (!SimgameVendingMachine::isSimgameVendingMachineGaming) state.SkipWithError("the game stood still");
}
BENCHMARK_REGISTER_F(CrowdedStreet, DefenceFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
