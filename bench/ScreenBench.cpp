// What every screen costs on a late save, drawn in software at 540x960 and at 1080x1920. All times are milliseconds:
// `open` is the slowest frame while the screen opens, `logic` a frame before drawing, and `frame` one with its drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "drive/Driver.h"
#include "engine/Window.h"
#include "floor/CopyAndShow.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "sim/Simulation.h"
#include "support/TempDir.h"
#include "util/Random.h"

namespace {

constexpr double kLateDays = 100;
constexpr int kOpeningFrames = 30;
constexpr int kMeasuredFrames = 600;

struct Size {
    int width;
    int height;
};

constexpr Size kSizes[] = {{540, 960}, {1080, 1920}};

struct Screen {
    const char* name;
    const char* approach;  // commands that lead to the door
    const char* door;      // what is tapped to open it
    const char* play = "";
    const char* again = nullptr;  // tapped whenever it is shown, to keep the action going
};

const Screen kScreens[] = {
    {"home", "tap 电脑", "主页", "", "#tapArea"},
    {"businesses", "", "#tabButton0"},
    {"upgrades", "", "#tabButton1"},
    {"achievements", "", "#tabButton3"},
    {"computer", "", "#tabButton4"},
    {"capsules", "tap 电脑", "#game1/button", "tap #btnPlayTen"},
    {"shop", "tap 电脑", "#game2/button"},
    {"mine", "tap 电脑", "#game3/button"},
    {"kitchen", "tap 电脑", "#game4/button"},
    {"newspaper", "tap 电脑", "#game5/button"},
    {"planet", "tap 电脑", "#game6/button"},
    {"trading", "tap 电脑", "#game9/button"},
    {"dodging", "tap 电脑", "#game7/button", "tap #start ; wait 3", "#again"},
    {"options", "tap #btnShowMenu", "设置"},
    {"statistics", "tap #btnShowMenu ; wait 0.5 ; tap 设置", "数据统计"},
    {"help", "tap 电脑 ; tap #game1/button", "#help"},
    {"clocks", "", "#btnAD"},
    {"ascension_preview", "tap 菜单 ; wait 0.3", "#menuAscension"},
    {"tree", "tap 菜单 ; wait 0.3 ; tap #menuAscension", "#btnTransfer", "tap #gameObjectPromotion/close"},
    {"challenges",
     "tap 菜单 ; wait 0.3 ; tap #menuAscension ; wait 0.3 ; tap #btnTransfer ; wait 0.3 ; tap "
     "#gameObjectPromotion/close",
     "#challenges"},
    {"plant", "tap 菜单 ; wait 0.3", "#menuPlant", "tap #care0"},
    {"bag", "tap 菜单 ; wait 0.3", "#menuBag"},
    {"owned_upgrades", "tap #tabButton1 ; tap #showOwned", "店铺经营", "drag 540 1500 540 700 0.1"},
    {"achievement_group", "tap #tabButton3", "店铺规模", "drag 540 1500 540 700 0.1"},
    {"milestones", "tap #tabButton3", "#toggleMilestone"},
    {"collections", "tap #tabButton3", "#showCollections"},
    {"stall", "tap 电脑", "#game0/button", "wait 15"},
    {"drilling", "tap 电脑", "#game8/button", "tap 开始钻井 ; wait 1 ; drag 540 1400 560 1500 0.5"},
    {"defence", "tap 电脑", "#game10/button", "tap #start ; wait 18"},
};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> times, size_t percent) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

double residentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// Makes the folder the data folder, with a copy of the late save in it.
void useLateSave(const TempDir& folder) {
    static const TempDir late;
    if (std::filesystem::is_empty(late.path())) Simulation{.days = kLateDays, .outFolder = late.path()}.run();
    std::filesystem::copy(late.path(), folder.path(), std::filesystem::copy_options::recursive);
    Paths::setDataDir(folder.path());
    Clock::UseSystem();
    Clock::Fix(Clock::Now());
    Random::Seed(1);
}

double openingTime(Driver& driver, const std::string& door) {
    const Vec2 point = driver.pointOf(door);
    driver.press(point);
    driver.release(point);
    double slowest = 0;
    for (int i = 0; i < kOpeningFrames; ++i) {
        slowest = std::max(slowest, millisecondsOf([&] {
                               driver.frame();
                               driver.draw();
                           }));
    }
    return slowest;
}

// On the home screen with the offline earnings taken and nothing tapped since.
void reachHome(Driver& driver) {
    driver.run("until 离线收益X ; wait 0.3 ; tap #offlineOK ; wait 10");
}

void measureScreen(benchmark::State& state, const Screen& screen, Size size) {
    const TempDir folder;
    useLateSave(folder);
    Driver driver(size.width, size.height);
    reachHome(driver);
    driver.run(screen.approach);
    driver.wait(0.5);
    driver.draw();
    state.counters["open"] = openingTime(driver, screen.door);
    driver.run(screen.play);

    std::vector<double> logic, whole;
    for (auto _ : state) {
        if (screen.again && driver.find(screen.again)) driver.run(std::string("wait 0.3 ; tap ") + screen.again);
        logic.push_back(millisecondsOf([&] { driver.frame(); }));
        whole.push_back(logic.back() + millisecondsOf([&] { driver.draw(); }));
    }
    state.counters["logic"] = percentile(logic, 50);
    state.counters["logic_p99"] = percentile(logic, 99);
    state.counters["frame"] = percentile(whole, 50);
    state.counters["resident_MB"] = residentMegabytes();
}

// From nothing to the first drawn frame; the process's own start and the window are not part of it.
void launch(benchmark::State& state) {
    const TempDir folder;
    useLateSave(folder);
    for (auto _ : state) Driver().draw();
}
BENCHMARK(launch)->Unit(benchmark::kMillisecond)->Iterations(1);

// A minute of the home screen as a minimised window runs it: fewer frames, none drawn. `core_percent` is the share of
// one core that their logic takes.
void minimised(benchmark::State& state) {
    constexpr int kSeconds = 60;
    const TempDir folder;
    useLateSave(folder);
    Driver driver;
    reachHome(driver);
    for (auto _ : state) {
        double milliseconds = 0;
        for (int i = 0; i < kSeconds * Window::kUnseenFramesPerSecond; ++i) {
            milliseconds += millisecondsOf([&] { driver.frame(1.f / Window::kUnseenFramesPerSecond); });
        }
        state.counters["core_percent"] = milliseconds / (kSeconds * 1000) * 100;
    }
}
BENCHMARK(minimised)->Unit(benchmark::kMillisecond)->Iterations(1);

// The home screen left alone, its animations running, beside the least that showing a frame can cost: copying one
// picture of the whole window. Both are timed in turn, frame by frame, so that the machine's load falls on both alike.
// `ratio` is the idle frame's median over the copy's.
void idleHome(benchmark::State& state, Size size) {
    const TempDir folder;
    useLateSave(folder);
    Driver driver(size.width, size.height);
    reachHome(driver);
    driver.draw();
    CopyAndShow bare(CopyAndShow::offscreen(size.width, size.height));
    std::vector<double> idle, copy;
    for (auto _ : state) {
        idle.push_back(millisecondsOf([&] {
            driver.frame();
            driver.draw();
        }));
        copy.push_back(millisecondsOf([&] { bare.frame(); }));
    }
    state.counters["frame"] = percentile(idle, 50);
    state.counters["copy"] = percentile(copy, 50);
    state.counters["ratio"] = percentile(idle, 50) / percentile(copy, 50);
}

std::string sized(const std::string& name, Size size) {
    return name + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

[[maybe_unused]] const bool registered = [] {
    for (const Size size : kSizes) {
        benchmark::RegisterBenchmark(sized("idle_home", size).c_str(), idleHome, size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kMeasuredFrames);
    }
    for (const Screen& screen : kScreens) {
        for (const Size size : kSizes) {
            benchmark::RegisterBenchmark(sized(std::string("screen/") + screen.name, size).c_str(), measureScreen,
                                         screen, size)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kMeasuredFrames);
        }
    }
    return true;
}();

}  // namespace
