// The fixture for nodes and widgets: a stage of the design size with a scene made from a layout text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Offscreen.h"
#include "engine/Stage.h"

class StageTest : public testing::Test {
protected:
    // The body becomes the children of a scene that fills the canvas; `definitions` stand beside the scene.
    void show(const std::string& body, const std::string& definitions = "") {
        Layouts::load(
            {{"test.xml", "<layout>" + definitions + "<node name='Scene' inset='0'>" + body + "</node></layout>"}});
        stage.loadScene("Scene");
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage.step(1.f / 60);
    }
    template <class T = Node>
    T* find(std::string_view name) {
        return stage.canvas().find<T>(name);
    }
    void tap(Vec2 point) {
        stage.input().press(0, point);
        stage.input().release(0, point);
        frames(1);
    }
    // The finger comes to rest before it lifts, so nothing coasts.
    void drag(Vec2 from, Vec2 to) {
        stage.input().press(0, from);
        stage.input().move(0, to);
        frames(30);
        stage.input().release(0, to);
        frames(1);
    }

    // The named window sizes, then widths from `first` to `last` in steps of `step`, each about 9:16 give or take a
    // few pixels, so that the canvas falls between pixels in many ways.
    static std::vector<Vec2> windowSizes(std::vector<Vec2> named, int first, int last, int step, int wobble) {
        for (int width = first; width <= last; width += step)
            named.push_back(Vec2(width, width * 16 / 9 + width % wobble));
        return named;
    }
    // Lays the scene out for each window size and draws one frame of it, then hands the picture to `check`.
    void atEachWindowSize(const std::vector<Vec2>& sizes, const std::function<void(Offscreen&, Vec2)>& check) {
        for (const Vec2 size : sizes) {
            Offscreen picture(static_cast<int>(size.x), static_cast<int>(size.y));
            stage.fitScreen(size);
            frames(1);
            picture.draw(stage);
            check(picture, size);
        }
    }

    static constexpr Vec2 kMiddle{540, 960};
    Offscreen screen{540, 960};
    Stage stage;
};
