/*
 * Loads layouts from text and checks where nodes land, how templates and styles combine, what
 * errors say and which pixels get drawn. Placement tests compare bounds in canvas units, with y
 * upwards from the bottom left. Drawing tests fit the stage to 540 by 960, so a pixel is two
 * canvas units and rows count down from the top.
 */
#include <gmock/gmock.h>

#include "engine/Text.h"
#include "support/StageTest.h"

namespace {

// Looks its label up while being constructed, so a layout that lacks the node, or has one of
// another kind, fails on loading.
class NeedsALabel : public Component {
public:
    using Component::Component;
    Text* label = find<Text>("caption");
};
REGISTER_COMPONENT(NeedsALabel);

class LayoutTest : public StageTest {
protected:
    // The errors of both corners are added together, so the tolerance of 0.01 covers the whole
    // rectangle.
    void expectBounds(const char* name, Vec2 min, Vec2 max) {
        const Rect bounds = find(name)->canvasBounds();
        EXPECT_LT(distance(bounds.min, min) + distance(bounds.max, max), 0.01f)
            << name << " lies at " << bounds.min.x << "," << bounds.min.y << " to " << bounds.max.x << ","
            << bounds.max.y;
    }
};

TEST_F(LayoutTest, EdgesPinAndStretchAndATallScreenLengthensTheCanvas) {
    show(R"(<node name="corner" top="20" right="30" w="100" h="50" pivot="0 0"/>
            <node name="sheet" inset="10 20 30 40"/>
            <node name="turned" x="60" w="200" h="100" rotation="90" scale="2"/>)");
    // With top 20 and height 50 the corner spans 1920 - 70 = 1850 to 1900; its pivot does not
    // shift it. The sheet's insets run top, right, bottom, left. The turned node is 200 by 100,
    // doubled and set upright: 200 wide and 400 high around (600, 960).
    expectBounds("corner", {950, 1850}, {1050, 1900});
    expectBounds("sheet", {40, 30}, {1060, 1910});
    expectBounds("turned", {500, 760}, {700, 1160});

    // At half scale, 1200 pixels hold 2400 units, so the top edge rises by 480 and the corner with
    // it. The wide screen keeps the canvas at 1920 high, 540 pixels across, which leaves (1920 -
    // 540) / 2 = 690 on either side.
    stage.fitScreen({540, 1200});
    expectBounds("corner", {950, 2330}, {1050, 2380});
    stage.fitScreen({1920, 960});
    expectBounds("corner", {950, 1850}, {1050, 1900});
    EXPECT_EQ(stage.toScreen()({0, 1920}), (Vec2{690, 0}));
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    show(R"(<node name="column" left="0" top="0" w="300" layout="column" padding="10" gap="5" fit="height">
              <node h="100"/><node h="999" active="false"/>
              <node name="row" h="50" layout="row" gap="10" cross="stretch"><node w="70"/><node name="rest" grow="1"/></node>
            </node>
            <node left="0" bottom="0" w="300" h="300" layout="grid" columns="2" cell="100 40" gap="20" align="center">
              <node name="cell$i" repeat="3"/>
            </node>)");
    // Height is 10 + 100 + 5 + 50 + 10 = 175: the inactive child adds neither its size nor a gap.
    // In the row, 10 + 70 + 10 puts rest at x 90, and it grows to the right padding at 290.
    expectBounds("column", {0, 1745}, {300, 1920});
    expectBounds("rest", {90, 1755}, {290, 1805});
    // Names count from 0, so cell1 is second in the top row. Two cells and a gap take 220 of 300,
    // leaving 40 at each side; cell2, alone in its row, keeps to the left column.
    expectBounds("cell1", {160, 260}, {260, 300});
    expectBounds("cell2", {40, 200}, {140, 240});
}

TEST_F(LayoutTest, TemplatesTakeParametersOverridesStylesAndChildren) {
    show(R"(<Card name="card" word="夜市" style="wide"><node name="guest"/></Card>)",
         R"(<style name="base" w="10" h="20"/><style name="wide" style="base" w="500"/>
            <node name="Card" w="1" h="1" label="$word$5"><param name="word"/><node name="body" slot="true"/></node>)");
    // The style on the use beats the template's own 1 by 1; wide replaces the width of base and
    // inherits its height. In the label, $5 names no parameter and stays as written.
    EXPECT_EQ(find("card")->size(), (Vec2{500, 20}));
    EXPECT_EQ(find<Text>("card/label")->text(), "夜市$5");
    EXPECT_EQ(find("guest")->parent()->name, "body");
}

TEST_F(LayoutTest, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<node name='A'><oops</node>", ""},
        {"<blob name='A'/>", "<blob>"},
        {"<node name='A' widht='3'/>", "widht"},
        {"<node name='A' w='wide'/>", "wide"},
        {"<node name='A' style='none'/>", "none"},
        {"<image name='A' color='#12'/>", "#12"},
        {"<image name='A' sprite='no/such'/>", "no/such"},
        {"<node name='A' script='Nobody'/>", "Nobody"},
        {"<node name='A' script='NeedsALabel'/>", "caption"},
        {"<node name='A' script='NeedsALabel'><node name='caption'/></node>", "wrong kind"},
        {"<node name='A'><animator><state><track node='ghost' x='1'/></state></animator></node>", "ghost"},
        {"<node name='A'><A/></node>", "contains itself"},
        {"<node name='A'/><node name='A'/>", "already"},
    };
    for (const auto& [layout, clue] : mistakes) {
        const std::string text = std::string("<layout>\n") + layout + "\n</layout>";
        EXPECT_THAT(
            [&] {
                Layouts::load({{"bad.xml", text}});
            },
            testing::ThrowsMessage<LayoutError>(
                testing::AllOf(testing::StartsWith("bad.xml:2:"), testing::HasSubstr(clue))))
            << layout;
    }

    // A value that a style or a template wrote is named also where it was written.
    const std::pair<const char*, const char*> written[] = {
        {"<style name='s' color='inky'/>\n<image name='A' style='s'/>",
         "bad.xml:3: \"inky\" is not a colour (written at bad.xml:2)"},
        {"<node name='T' w='wide'/>\n<node name='A'><T/></node>",
         "bad.xml:3: \"wide\" is not a number (written at bad.xml:2)"},
        {"<style name='s' sprite='no/such'/>\n<node name='A' style='s'/>",
         "bad.xml:3: the attribute \"sprite\" means nothing here (written at bad.xml:2)"},
    };
    for (const auto& [layout, message] : written) {
        EXPECT_THAT(
            [&] {
                Layouts::load({{"bad.xml", std::string("<layout>\n") + layout + "\n</layout>"}});
            },
            testing::ThrowsMessage<LayoutError>(testing::StartsWith(message)))
            << layout;
    }
}

TEST_F(LayoutTest, DrawingHonoursOrderClipsOpacityAndFills) {
    stage.fitScreen({540, 960});
    show(R"(<image inset="0" color="black"/>
            <node w="200" h="200" clip="true"><image w="400" h="400" color="red"/></node>
            <image top="0" w="400" h="200" color="white" radius="80" opacity="0.5"/>
            <image bottom="0" left="0" w="400" h="100" color="green" amount="0.5"/>
            <image bottom="0" right="0" w="200" h="200" color="blue" fill="radial" amount="0.25"/>)");
    screen.draw(stage);
    const auto isAt = [&](int x, int y, Color expected) {
        const Color seen = screen.pixel(x, y);
        return std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b) < 0.05f;
    };
    const Color black{0, 0, 0};
    // The red image reaches x 370, but its parent clips it at 320. At (172, 2) the white one's
    // rounded corner is cut away, though its top edge is filled at x 270.
    EXPECT_TRUE(isAt(270, 480, {1, 0, 0}) && isAt(330, 480, black));
    EXPECT_TRUE(isAt(270, 50, {0.5f, 0.5f, 0.5f}) && isAt(270, 3, {0.5f, 0.5f, 0.5f}) && isAt(172, 2, black));
    EXPECT_TRUE(isAt(90, 940, {0, 1, 0}) && isAt(110, 940, black));
    // The square's middle is (490, 910), so a quarter fill colours only the part above and to the
    // right of it.
    EXPECT_TRUE(isAt(520, 890, {0, 0, 1}) && isAt(520, 930, black) && isAt(460, 890, black));
}

TEST_F(LayoutTest, SpritesAreTintedGreyedBlurredAndSliced) {
    stage.fitScreen({540, 960});
    show(R"(<image inset="0" color="black"/>
            <image name="plain" left="0" top="0" w="200" h="200" sprite="🟥"/>
            <image name="tinted" right="0" top="0" w="200" h="200" sprite="⬜" color="blue"/>
            <image name="grey" left="0" top="300" w="200" h="200" sprite="🟥" grey="true"/>
            <image name="blurred" right="0" top="300" w="200" h="200" sprite="🟥" blur="30"/>
            <image name="sliced" left="0" top="700" w="1080" h="200" sprite="🟥" slice="40"/>
            <image name="fitted" left="0" top="1000" w="1080" h="200" sprite="🟥"/>)");
    screen.draw(stage);
    const auto isRed = [&](int x, int y) {
        const Color seen = screen.pixel(x, y);
        return seen.r > 0.8f && seen.g < 0.4f && seen.b < 0.4f;
    };
    // Compares exactly, unlike isRed, so even a faint trace of a sprite's edge would fail it.
    const auto isBlack = [&](int x, int y) { return screen.pixel(x, y) == Color{0, 0, 0}; };
    EXPECT_TRUE(isRed(50, 50) && isBlack(97, 50));
    const Color tinted = screen.pixel(490, 50);
    EXPECT_TRUE(tinted.r < 0.1f && tinted.g < 0.1f && tinted.b > 0.8f);
    const Color grey = screen.pixel(50, 200);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    EXPECT_GT(grey.r, 0.3f);
    EXPECT_TRUE(isRed(490, 200));
    // Three pixels in from its side the plain sprite is black; here the blur has spread some red
    // that far.
    EXPECT_GT(screen.pixel(443, 200).r, 0.1f);
    // Both pictures are 540 by 100 pixels. Fifteen pixels from the end the sliced one is already
    // red, while the unsliced one is still black.
    EXPECT_TRUE(isRed(15, 400) && isRed(525, 400) && isRed(270, 400));
    EXPECT_TRUE(isBlack(15, 550) && isRed(270, 550));
}

}  // namespace
