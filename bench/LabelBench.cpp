// What a label costs a frame, drawn in software at 540x960: one that stays as it is, one that is given the same text
// again, and one that shows a new amount every frame, beside a frame that has no label to draw.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/Layouts.h"
#include "engine/Offscreen.h"
#include "engine/Stage.h"
#include "engine/Text.h"

namespace {

struct LabelScene {
    LabelScene() {
        Layouts::load({{"bench.xml", R"(<layout><node name="Scene" inset="0">
            <text name="amount" w="900" h="120" size="60" color="#3B2A20" text="收益:9999.99穆达瑞塔/秒"/>
          </node></layout>)"}});
        stage.loadScene("Scene");
        stage.fitScreen({540, 960});
        frame();
        label = stage.canvas().find<Text>("amount");
    }
    void frame() {
        stage.step(1.f / 60);
        screen.draw(stage);
    }

    Offscreen screen{540, 960};
    Stage stage;
    Text* label = nullptr;
};

void FrameWithoutALabel(benchmark::State& state) {
    LabelScene scene;
    scene.label->setActive(false);
    for (auto _ : state) scene.frame();
}

void LabelUnchanged(benchmark::State& state) {
    LabelScene scene;
    for (auto _ : state) scene.frame();
}

void LabelGivenTheSameText(benchmark::State& state) {
    LabelScene scene;
    for (auto _ : state) {
        scene.label->setText("收益:9999.99穆达瑞塔/秒");
        scene.frame();
    }
}

void LabelGivenANewAmount(benchmark::State& state) {
    LabelScene scene;
    int tick = 0;
    for (auto _ : state) {
        scene.label->setText(fmt::format("收益:{}.{:02}穆达瑞塔/秒", 1000 + tick % 9000, tick % 100));
        ++tick;
        scene.frame();
    }
}

}  // namespace

BENCHMARK(FrameWithoutALabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(LabelUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(LabelGivenTheSameText)->Unit(benchmark::kMicrosecond);
BENCHMARK(LabelGivenANewAmount)->Unit(benchmark::kMicrosecond);
