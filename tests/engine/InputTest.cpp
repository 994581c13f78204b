/*
 * Feeds taps, drags, flicks and wheel turns to small layouts and checks which node answers. A test
 * lays out nodes with show, hooks their callbacks, then sends input through tap and drag, or
 * through bare press, move and release calls where the frames between them matter. Coordinates are
 * on a canvas 1080 wide and 1920 high, y upwards, with nodes placed from their parent's middle
 * unless an edge is given.
 */
#include <gmock/gmock.h>

#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "engine/Slider.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

class InputTest : public StageTest {
protected:
    void listenTo(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The lambda keeps the bare pointer, so the names must outlive the test's input; the
            // string literals passed here do.
            find(name)->pointer().onClick = [this, name](const PointerEvent&) { clicks.emplace_back(name); };
        }
    }
    std::vector<std::string> clicks;
};

TEST_F(InputTest, TheTopmostTargetUnderAFingerTakesIt) {
    show(R"(<button name="below" inset="0"/>
            <button name="above" w="200" h="100" rotation="90"/>
            <image inset="0" color="white"/>
            <button name="hidden" inset="0" active="false"/>
            <button name="unusable" top="0" w="200" h="200" interactable="false"/>
            <node bottom="0" w="200" h="200" clip="true"><button name="clipped" w="600" h="200"/></node>)");
    listenTo({"below", "above", "hidden", "unusable", "clipped"});
    // The turned button covers x 490 to 590 and y 860 to 1060, so (540, 1050) hits it, while (630,
    // 960), inside only its unturned shape, falls through to below. At (540, 1900) the unusable
    // button swallows the tap. The clipping node ends at x 640, so (540, 100) reaches clipped but
    // (700, 100) goes to below.
    for (const Vec2 point : {Vec2{540, 1050}, {630, 960}, {540, 1900}, {540, 100}, {700, 100}}) tap(point);
    EXPECT_THAT(clicks, ElementsAre("above", "below", "clipped", "below"));
}

TEST_F(InputTest, ATargetTappedFirstTakesTheOverlapFromTheSiblingsAboveIt) {
    show(R"(<node inset="0">
              <node name="walker" w="200" h="200"><button name="figure" inset="0"/></node>
              <button name="seated" left="340" w="300" h="200"/>
            </node>)");
    find("walker")->tappedFirst = true;
    listenTo({"figure", "seated"});
    // Both cover x 600, where figure wins because the mark on walker counts for the button inside
    // it; at x 400 there is only seated.
    for (const Vec2 point : {Vec2{600, 960}, {400, 960}}) tap(point);
    EXPECT_THAT(clicks, ElementsAre("figure", "seated"));
}

// An unusable button calls nothing, but it answers: it shakes, and the game is told so that it can play a sound.
TEST_F(InputTest, ATapOnAnUnusableButtonIsAnsweredButNotObeyed) {
    show(R"(<button name="unusable" w="200" h="200" interactable="false"/>
            <toggle name="switch" y="400" w="200" h="200" interactable="false"/>)");
    listenTo({"unusable", "switch"});
    int refusals = 0;
    Button::onRefused = [&refusals] { ++refusals; };
    tap(kMiddle);
    const auto centre = [this] { return find("unusable")->canvasTransform().origin.x; };
    float swing = 0;
    for (int frame = 0; frame < 15; ++frame, frames(1)) swing = std::max(swing, std::abs(centre() - kMiddle.x));
    EXPECT_GT(swing, 2) << "it shakes";
    frames(30);
    EXPECT_FLOAT_EQ(centre(), kMiddle.x) << "and comes to rest";
    tap(kMiddle + Vec2{0, 400});
    EXPECT_FALSE(find<Toggle>("switch")->isOn());
    find<Button>("unusable")->setInteractable(true);
    tap(kMiddle);
    // The hook is static and refers to a local counter, so it must be emptied before the test
    // returns. The two refusals are one from the button and one from the toggle.
    Button::onRefused = {};
    EXPECT_EQ(refusals, 2);
    EXPECT_THAT(clicks, ElementsAre("unusable"));
}

TEST_F(InputTest, AButtonIsPressedOnlyWhenTheFingerLiftsOnIt) {
    show(R"(<button name="button" w="200" h="200"/>)");
    listenTo({"button"});
    drag(kMiddle, {900, 960});
    EXPECT_TRUE(clicks.empty());
    drag(kMiddle, kMiddle + Vec2{60, 0});
    // The button reaches 100 above its middle, so 99 is just inside; a drag of no length still
    // clicks.
    drag(kMiddle + Vec2{0, 99}, kMiddle + Vec2{0, 99});
    EXPECT_EQ(clicks.size(), 2u);

    stage.input().press(0, kMiddle);
    frames(1);
    find("button")->destroy();
    stage.input().release(0, kMiddle);
    frames(1);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(InputTest, ADragThatStartsOnAButtonScrollsItsListAndAWobbleDoesNot) {
    show(R"(<scroll name="list" w="400" h="600">
              <node name="content" top="0" w="400" h="3000"><button name="row" inset="0"/></node>
            </scroll>)");
    listenTo({"row"});
    const float top = find("content")->position.y;
    drag(kMiddle, kMiddle + Vec2{0, 200});
    EXPECT_NEAR(find("content")->position.y - top, 200, 1);
    EXPECT_TRUE(clicks.empty());
    drag(kMiddle, kMiddle + Vec2{3, 8});
    EXPECT_THAT(clicks, ElementsAre("row"));

    stage.input().press(0, kMiddle);
    // A frame after each move gives the list a speed. The finger adds 180 to the 200 of the first
    // drag, so getting beyond 700 takes coasting.
    for (int i = 1; i <= 6; ++i) {
        stage.input().move(0, kMiddle + Vec2{0, 30.f * i});
        frames(1);
    }
    stage.input().release(0, kMiddle + Vec2{0, 180});
    frames(120);
    EXPECT_GT(find("content")->position.y - top, 700) << "a flick coasts on";

    stage.input().wheel(kMiddle, -100);
    frames(120);
    EXPECT_EQ(find<ScrollArea>("list")->normalizedPosition().y, 0);
    // Content 3000 high in a window of 600 ends at an offset of 2400; the list is already there
    // and is pulled 250 further.
    drag(kMiddle, kMiddle + Vec2{0, 250});
    frames(60);
    EXPECT_NEAR(find("content")->position.y - top, 2400, 0.1) << "it springs back from beyond its end";
}

TEST_F(InputTest, AFingerWhoseReleaseIsLostLetsGoWithoutAClick) {
    show(R"(<button name="first" w="200" h="200"/><button name="second" top="0" w="200" h="200"/>)");
    listenTo({"first", "second"});
    int releases = 0;
    find("first")->pointer().onRelease = [&](const PointerEvent&) { ++releases; };

    stage.input().press(0, kMiddle);
    stage.input().cancelTouches();
    frames(1);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(stage.input().touches().empty());

    // This press gets no release of its own: the tap elsewhere must end it, without a click on
    // first.
    stage.input().press(0, kMiddle);
    tap({540, 1850});
    EXPECT_EQ(releases, 2);
    EXPECT_THAT(clicks, ElementsAre("second"));
}

TEST_F(InputTest, ASecondTapInOneFrameMeetsTheFirstOnesDialogLaidOut) {
    show(R"(<button name="door" w="200" h="200"/>
            <node name="dialog" inset="0" layout="column" blocks="true" active="false">
              <button name="confirm" w="200" h="200"/>
            </node>)");
    listenTo({"confirm"});
    find("door")->pointer().onClick = [this](const PointerEvent&) { find("dialog")->setActive(true); };
    // No frame runs before the next tap. If the column were not laid out by then, confirm would
    // still sit in the middle, under that tap, and take it.
    stage.input().press(0, kMiddle);
    stage.input().release(0, kMiddle);
    tap(kMiddle);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, AFingerOnARowCatchesTheCoastingList) {
    show(R"(<scroll w="400" h="600"><button name="content" top="0" w="400" h="3000"/></scroll>)");
    stage.input().wheel(kMiddle, -3);
    frames(3);
    stage.input().press(0, kMiddle);
    const float caughtAt = find("content")->position.y;
    frames(10);
    EXPECT_EQ(find("content")->position.y, caughtAt);
}

TEST_F(InputTest, TogglesOfAGroupTakeTurnsAndASliderSnapsToWholeNumbers) {
    show(R"(<toggle name="left" group="g" on="true" x="-200" w="100" h="100"/>
            <toggle name="right" group="g" x="200" w="100" h="100"/>
            <slider name="slider" top="0" w="1000" h="100" min="1" max="11" whole="true">
              <node name="track" inset="0"><image name="fill"/><node name="handle"/></node>
            </slider>)");
    std::vector<bool> changes;
    find<Toggle>("left")->onChange = [&](bool on) { changes.push_back(on); };
    // The second tap finds right already on and changes nothing, so left hears only its own
    // switching off and on.
    for (const float x : {740.f, 740.f, 340.f}) tap({x, 960});
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_FALSE(find<Toggle>("right")->isOn());

    // The slider starts at x 40 and is 1000 wide, so this is a share of 0.33: 1 + 0.33 * 10 = 4.3,
    // snapped to 4.
    tap({40 + 330, 1880});
    EXPECT_EQ(find<Slider>("slider")->value(), 4);
    drag({540, 1880}, {5000, 0});
    EXPECT_EQ(find<Slider>("slider")->value(), 11);
    // With min equal to max there is no span to divide by, yet the fill must come out as a
    // definite share.
    for (const auto& [only, share] : {std::pair{0.0, 0.f}, {3.0, 1.f}}) {
        find<Slider>("slider")->setRange(only, only);
        EXPECT_EQ(find<Image>("fill")->fillAmount, share) << only;
    }
}

}  // namespace
