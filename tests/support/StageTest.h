// The fixture for nodes and widgets: a stage of the design size with a scene made from a layout text.
#pragma once

#include <gtest/gtest.h>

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

    static constexpr Vec2 kMiddle{540, 960};
    Offscreen screen{540, 960};
    Stage stage;
};
