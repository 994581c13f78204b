// Animation, particles and physics.
#include <gmock/gmock.h>

#include "engine/Animator.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

class MotionTest : public StageTest {
protected:
    // hit has no condition and is entered by its trigger; resume then hands over to whichever
    // state the walk flag selects. The reference is to a component of the figure, so it lasts only
    // as long as that node.
    Animator& showFigure() {
        show(R"(<node name="figure"><animator>
                  <state name="idle" when="walk=0"/>
                  <state name="walk" when="walk=1" length="1" loop="true"><event name="step" at="0.5"/></state>
                  <state name="hit" length="1" next="resume"><track x="0 100" ease="linear"/><event name="end"/></state>
                </animator></node>)");
        return *find("figure")->component<Animator>();
    }
};

TEST_F(MotionTest, ATriggeredStatePlaysAtItsSpeedRaisesItsEventOnceAndResumes) {
    Animator& animator = showFigure();
    int ends = 0;
    animator.onEvent("end", [&] { ++ends; });
    animator.setTrigger("hit");
    animator.setBool("walk", true);
    animator.speed = 2;
    // At speed 2 a quarter second plays half of the one-second state, and the linear track is at
    // 50: 540 + 50 = 590.
    stage.step(0.25f);
    EXPECT_TRUE(animator.isIn("hit"));
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(find("figure")->canvasPosition().x, 590);

    // One step far beyond the end must still raise the event once, and the track's offset is
    // dropped on leaving hit.
    stage.step(60);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animator.isIn("walk"));
    EXPECT_FLOAT_EQ(find("figure")->canvasPosition().x, 540);
}

TEST_F(MotionTest, ALoopRaisesItsEventEveryLapAndHidingResetsUnlessTheStateIsKept) {
    Animator& animator = showFigure();
    int steps = 0;
    animator.onEvent("step", [&] { ++steps; });
    animator.setBool("walk", true);
    // Enough frames to pass 0.5, 1.5 and 2.5 seconds of walking, but not 3.5.
    frames(170);
    EXPECT_EQ(steps, 3);
    // The keeping case comes first because it leaves the animator in walk, which the resetting
    // case needs as its start.
    for (const bool keeps : {true, false}) {
        animator.keepsStateWhileHidden = keeps;
        find("figure")->setActive(false);
        find("figure")->setActive(true);
        EXPECT_EQ(animator.isIn("walk"), keeps);
    }
}

TEST_F(MotionTest, ABurstCanBeSizedInTheFrameThatMakesItAndRemovesItself) {
    show("", R"(<particles name="Burst" sprites="💰" burst="1" life="0.5" once="true"/>)");
    const Handle<Particles> burst = spawn<Particles>("Burst", &stage.canvas());
    // Set after spawning but before a frame runs, so the burst must not be emitted while the node
    // is being made.
    burst->burstCount = 7;
    frames(2);
    EXPECT_EQ(burst->count(), 7);
    frames(30);
    EXPECT_FALSE(burst);
}

TEST_F(MotionTest, TriggersReportEnterStayAndExitAlsoWhenTheOtherIsDestroyed) {
    show(R"(<physics/>
            <node name="probe" w="100" h="100"><body layer="player" hits="rock"><circle/></body></node>
            <node name="rock" x="300" w="100" h="100"><body layer="rock"><box/></body></node>
            <node name="cloud" w="100" h="100"><body layer="sky"><box/></body></node>)");
    std::vector<std::string> reports;
    Body& body = *find("probe")->component<Body>();
    body.onEnter = [&](Node& other) { reports.push_back("enter " + other.name); };
    body.onStay = [&](Node& other) { reports.push_back("stay " + other.name); };
    body.onExit = [&](Node& other) { reports.push_back("exit " + other.name); };
    // The rock's left edge is at 250 and the probe's radius is 50, so they meet beyond x 200:
    // nothing at 190, enter at 210, stay at 300, exit at 500. The cloud's layer is not in hits, so
    // it goes unreported.
    for (const float x : {190.f, 210.f, 300.f, 500.f}) {
        find("probe")->position.x = x;
        frames(1);
    }
    // Four times as large, the rock spans 100 to 500 and reaches the probe, which has not moved.
    find("rock")->setScale(4);
    frames(1);
    find("rock")->destroy();
    frames(2);
    EXPECT_THAT(reports, ElementsAre("enter rock", "stay rock", "exit rock", "enter rock", "exit rock"));
}

TEST_F(MotionTest, BothSidesHearOfAMeetingThoughOneLeavesOnHearingOfIt) {
    show(R"(<physics/>
            <node name="first" w="100" h="100"><body><circle/></body></node>
            <node name="second" x="300" w="100" h="100"><body><circle/></body></node>)");
    std::vector<std::string> reports;
    Body& first = *find("first")->component<Body>();
    Body& second = *find("second")->component<Body>();
    first.onEnter = [&](Node&) { first.setEnabled(false); };
    second.onEnter = [&](Node&) { reports.push_back("enter"); };
    second.onExit = [&](Node&) { reports.push_back("exit"); };
    // first switches itself off on hearing of the meeting; second must still get its enter, and
    // then one exit.
    second.node.position.x = 0;
    frames(3);
    EXPECT_THAT(reports, ElementsAre("enter", "exit"));
}

TEST_F(MotionTest, ADynamicBodyFallsOntoAWallEvenThroughASlowFrame) {
    show(R"(<physics/>
            <node name="ball" y="400" w="40" h="40"><body kind="dynamic"><circle/></body></node>
            <node><body kind="solid"><wall points="-500 0 500 0"/></body></node>)");
    find("ball")->component<Body>()->applyImpulse({0, -3000});
    // A single step of five seconds would carry the ball far past the thin wall if it were moved
    // in one piece. At rest its middle is one radius, 20, above the wall.
    stage.step(5);
    frames(60);
    EXPECT_NEAR(find("ball")->position.y, 20, 2);
}

}  // namespace
