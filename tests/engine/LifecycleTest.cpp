/*
 * Records the callbacks of components as lines such as "show a" and checks their order through
 * showing, hiding, spawning, pausing and destruction. The fixture loads a with child b, an
 * inactive c and a template d; a test then usually empties the list with taken, so that the next
 * comparison holds only what its own actions caused.
 */
#include <gmock/gmock.h>

#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

// Global because recorders are made by the layout loader, which hands them no list to write to.
std::vector<std::string> steps;

class Recorder : public Component {
public:
    using Component::Component;

    std::function<void()> duringUpdate;
    std::function<void()> duringDestroy;
    float elapsed = 0;

private:
    void note(const char* step) const { steps.push_back(step + (" " + node.name)); }
    void onCreate() override { note("create"); }
    void onShow() override { note("show"); }
    void onStart() override { note("start"); }
    void onHide() override { note("hide"); }
    void onUpdate(float seconds) override {
        note("update");
        elapsed += seconds;
        if (duringUpdate) duringUpdate();
    }
    void onDestroy() override {
        note("destroy");
        if (duringDestroy) duringDestroy();
    }
};
REGISTER_COMPONENT(Recorder);

class LifecycleTest : public StageTest {
protected:
    void SetUp() override {
        // Must come before show, which already runs callbacks and a first frame.
        steps.clear();
        show(R"(<node name="a" script="Recorder"><node name="b" script="Recorder"/></node>
                <node name="c" script="Recorder" active="false"/>)",
             R"(<node name="d" script="Recorder"/>)");
    }
    std::vector<std::string> taken() { return std::exchange(steps, {}); }
    Recorder& recorder(const char* name) { return *find(name)->component<Recorder>(); }
};

TEST_F(LifecycleTest, EachStepRunsForTheWholeTreeBeforeTheNextAndAHiddenNodeStartsWhenShown) {
    EXPECT_THAT(taken(), ElementsAre("create a", "create b", "create c", "show a", "show b", "start a", "start b",
                                     "update a", "update b"));
    find("a")->setActive(false);
    find("c")->setActive(true);
    frames(1);
    EXPECT_THAT(taken(), ElementsAre("hide a", "hide b", "show c", "start c", "update c"));
    find("a")->setActive(true);
    // No frame has run: showing is reported at once, and a node that has started does not start
    // again.
    EXPECT_THAT(taken(), ElementsAre("show a", "show b"));
}

TEST_F(LifecycleTest, DestructionIsSeenAtOnceHappensAtTheEndOfTheFrameAndMayBeAskedForTwice) {
    const Handle<Node> child = find("b");
    bool called = false;
    const auto callback = recorder("b").guarded([&] { called = true; });
    Node* parent = find("a");
    recorder("a").duringUpdate = [&] {
        parent->destroy();
        parent->destroy();
        EXPECT_FALSE(child);
        EXPECT_EQ(parent->parent()->childCount(), 1);
        callback();
    };
    recorder("b").duringDestroy = [&] { find("c")->destroy(); };
    taken();
    frames(2);
    // b gets no update, being doomed with its parent. c was never shown, so it is destroyed
    // without a hide.
    EXPECT_THAT(taken(), ElementsAre("update a", "hide a", "destroy a", "hide b", "destroy b", "destroy c"));
    EXPECT_FALSE(called);
}

TEST_F(LifecycleTest, ANodeMadeDuringAnUpdateStartsBeforeThatFrameIsDrawn) {
    recorder("a").duringUpdate = [&] { spawn("d", find("a")); };
    taken();
    frames(1);
    // d is created and shown inside the update of a, but starts only after b's update and gets
    // none itself in this frame.
    EXPECT_THAT(taken(), ElementsAre("update a", "create d", "show d", "update b", "start d"));
}

TEST_F(LifecycleTest, ASubtreeCanBePausedOrSparedLongFrames) {
    // The frame run by show has already added time.
    recorder("a").elapsed = recorder("b").elapsed = 0;
    find("b")->maxStep = 0.25f;
    stage.step(2);
    find("a")->paused = true;
    stage.step(2);
    EXPECT_EQ(recorder("a").elapsed, 2);
    EXPECT_EQ(recorder("b").elapsed, 0.25f);
}

}  // namespace
