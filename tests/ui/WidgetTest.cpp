/*
 * Drives scrolling lists, the pinch gesture and a picture block through a real stage, with layouts
 * given as text and fingers simulated by the input. Changes take effect when a frame runs, so the
 * tests step the stage before they look at positions and sizes. The expected numbers follow from
 * the sizes in each layout.
 */
#include <gmock/gmock.h>

#include "engine/Sprites.h"
#include "support/StageTest.h"
#include "ui/InfiniteScrollView.h"
#include "ui/ScaleByTwoFinger.h"
#include "ui/TextBlocks.h"
#include "ui/VKScrollView.h"

using testing::ElementsAre;

namespace {

// The fixture is also the list's receiver, and it notes the index of each cell the list asks it to
// fill, in order.
class WidgetTest : public StageTest, public InterfaceScrollView {
protected:
    void onScrollViewShow(Node&, int index) override { filled.push_back(index); }

    std::vector<int> filled;
};

TEST_F(WidgetTest, TheRecyclingGridMovesWholeRowsAndStopsAtAPartlyFilledLastOne) {
    show(R"(<scroll name="list" script="InfiniteScrollView" item="Cell" cells="6" w="300" h="50">
              <node top="0" layout="grid" columns="3" cell="100"/>
            </scroll>)",
         R"(<node name="Cell" script="GameObjectCell"/>)");
    auto& list = *find("list")->component<InfiniteScrollView>();
    auto& area = *find<ScrollArea>("list");
    list.Init(*this, 10);
    // Ten items in three columns need four rows of 100, the last holding a single item.
    EXPECT_EQ(area.content()->size(), (Vec2{300, 400}));

    // Init has filled the first cells already; clearing leaves just the refills caused by
    // scrolling.
    filled.clear();
    drag(kMiddle, kMiddle + Vec2{0, 120});
    // Moving 120 passes one whole row of 100, so the three cells of the top row are reused for the
    // third row.
    EXPECT_THAT(filled, ElementsAre(6, 7, 8));
    area.setNormalizedPosition({0, 0});
    frames(1);
    // Six cells cover two rows, so the head stops at item 6. The last row is filled as a whole,
    // and the receiver gets indexes 10 and 11 although there are just ten items.
    EXPECT_THAT(filled, ElementsAre(6, 7, 8, 9, 10, 11));
    // Item 9 is in the first column of the fourth row: 50 across and 3 * 100 + 50 down.
    EXPECT_EQ(list.dataList[3]->position, (Vec2{50, -350}));

    area.scrollToTop();
    frames(1);
    EXPECT_EQ(list.headIndex, 0);
    EXPECT_EQ(area.content()->childCount(), 6);
}

TEST_F(WidgetTest, ThePlainListNumbersItsCells) {
    show(R"(<scroll name="list" script="VKScrollView" item="Cell"><node/></scroll>)",
         R"(<node name="Cell" script="GameObjectCell"/>)");
    auto& list = *find("list")->component<VKScrollView>();
    list.setCount(3);
    EXPECT_EQ(list.list.back()->index, 2);
    list.setCount(0);
    EXPECT_TRUE(list.list.empty());
}

TEST_F(WidgetTest, APinchKeepsThePointBetweenTheFingersInPlaceAndStopsAtItsLimit) {
    show(R"(<node name="map" script="ScaleByTwoFinger" min-scale="0.5" max-scale="2" w="500" h="500"/>)");
    Node& map = *find("map");
    const Vec2 focus = kMiddle + Vec2{100, 0};
    // Both fingers move by the same amount in opposite directions, so their middle stays at the
    // focus.
    const auto spread = [&](float half) {
        stage.input().move(0, focus - Vec2{0, half});
        stage.input().move(1, focus + Vec2{0, half});
        frames(1);
    };
    stage.input().press(0, focus - Vec2{0, 100});
    stage.input().press(1, focus + Vec2{0, 100});
    frames(1);
    // The fingers start 100 from the focus, so 150 gives 1.5, and 900 would give 9 but stops at 2.
    // The scale is measured from the start of the pinch, so 120 gives 1.2 straight after the limit
    // was reached.
    for (const auto& [half, scale] : {std::pair{150.f, 1.5f}, {900.f, 2.f}, {120.f, 1.2f}}) {
        spread(half);
        EXPECT_FLOAT_EQ(map.scale.x, scale);
        EXPECT_NEAR(map.fromCanvas(focus).x, 100, 0.01);
    }

    // A finger lifted and put down again starts a new pinch from the scale reached, about the new middle.
    stage.input().release(1, focus + Vec2{0, 120});
    frames(1);
    stage.input().press(1, focus + Vec2{0, 40});
    frames(1);
    const Vec2 middle = focus + Vec2{0, -40};
    const Vec2 underFingers = map.fromCanvas(middle);
    stage.input().move(1, focus + Vec2{0, 120});
    frames(1);
    // The distance grows from 160 to 240, half as much again, and this growth is added to the
    // scale reached: 1.2 + 0.5 = 1.7, where multiplying would give 1.8.
    EXPECT_FLOAT_EQ(map.scale.x, 1.7f);
    // The fixed point is the middle at the start of the pinch, although moving one finger has
    // shifted the middle since.
    EXPECT_NEAR(map.fromCanvas(middle).x, underFingers.x, 0.01);
    EXPECT_NEAR(map.fromCanvas(middle).y, underFingers.y, 0.01);
}

TEST_F(WidgetTest, APictureBlockShrinksOnlyAPictureThatIsTooWide) {
    show("", R"(<node name="Block" script="AutoImageSize"><image name="image"/></node>)");
    const Vec2 native = Sprites::find("💰")->size;
    // A block of 1000 leaves the picture at its own height; one half as wide as the picture halves
    // the height too, keeping the proportions.
    for (const auto& [width, height] : {std::pair{1000.f, native.y}, {native.x / 2, native.y / 2}}) {
        auto* block = spawn<AutoImageSize>("Block", &stage.canvas());
        block->node.setWidth(width);
        block->imagePath = "💰";
        frames(1);
        EXPECT_EQ(block->node.size().y, height);
    }
}

}  // namespace
