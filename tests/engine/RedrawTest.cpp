// Drawing in software again only where a frame differs from the last: what a change marks, and that the picture is
// the one a whole redraw gives.
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/StageTest.h"

namespace {

class RedrawTest : public StageTest {
protected:
    void SetUp() override {
        stage.fitScreen({540, 960});
        show(R"(<image inset="0" color="#262A55"/>
                <image name="mover" left="40" top="40" w="200" h="120" color="red" radius="30"/>
                <image name="still" right="40" bottom="40" w="200" h="200" color="#F7BE35" radius="40" lip="10"/>
                <image name="cover" left="300" top="300" w="300" h="300" color="#FFFFFF80"/>
                <text name="label" left="40" top="700" w="400" h="80" size="40" text="夜市"/>)");
        screen.draw(stage);
    }

    PixelRect pixelsOf(const std::string& name) {
        const Rect bounds = stage.toScreen().bounds(find(name)->canvasBounds());
        const auto x = static_cast<int>(std::floor(bounds.min.x)), y = static_cast<int>(std::floor(bounds.min.y));
        return {x, y, static_cast<int>(std::ceil(bounds.max.x)) - x, static_cast<int>(std::ceil(bounds.max.y)) - y};
    }

    // A rectangle may be split across two areas; each of its pixels must lie in one.
    bool redrawnCovers(const PixelRect& rect) {
        for (int y = rect.y; y < rect.y + rect.h; y += 3) {
            for (int x = rect.x; x < rect.x + rect.w; x += 3) {
                if (std::ranges::none_of(screen.redrawn(), [&](const PixelRect& a) {
                        return a.contains({x, y, 1, 1});
                    }))
                    return false;
            }
        }
        return true;
    }

    bool redrawnTouches(const PixelRect& rect) {
        return std::ranges::any_of(screen.redrawn(), [&](const PixelRect& area) { return area.overlaps(rect); });
    }

    static int differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        if (a.size() != b.size()) return -1;
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    }

    // Draws the frame as it comes, then again from nothing, and compares the two pictures.
    void expectSameAsWhole() {
        const std::vector<uint32_t> incremental = screen.picture();
        screen.redrawAll();
        screen.draw(stage);
        EXPECT_EQ(incremental, screen.picture());
    }
};

TEST_F(RedrawTest, AChangeRedrawsItsOldAndNewPlaceAndNothingElse) {
    struct Case {
        const char* change;
        void (*apply)(Node& mover);
        bool newPlace;
    };
    const Case cases[] = {
        {"moved",
         [](Node& mover) {
             mover.position += {300, -500};
         },
         true},
        {"recoloured",
         [](Node& mover) {
             static_cast<Image&>(mover).color = Color{0.25f, 0.65f, 0.42f};
         },
         false},
        {"faded", [](Node& mover) { mover.opacity = 0.5f; }, false},
        {"hidden", [](Node& mover) { mover.setActive(false); }, false},
        {"removed", [](Node& mover) { mover.destroy(); }, false},
        {"grown",
         [](Node& mover) {
             mover.setSize({260, 160});
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        show(R"(<image inset="0" color="#262A55"/>
                <image name="mover" left="40" top="40" w="200" h="120" color="red" radius="30"/>
                <image name="still" right="40" bottom="40" w="200" h="200" color="#F7BE35" radius="40" lip="10"/>)");
        screen.redrawAll();
        screen.draw(stage);
        const PixelRect before = pixelsOf("mover");
        Node& mover = *find("mover");
        test.apply(mover);
        frames(1);
        const PixelRect after = test.newPlace ? pixelsOf("mover") : before;
        EXPECT_TRUE(screen.draw(stage));
        EXPECT_TRUE(redrawnCovers(before));
        EXPECT_TRUE(redrawnCovers(after));
        EXPECT_FALSE(redrawnTouches(pixelsOf("still")));
        expectSameAsWhole();
    }
}

// Many small changes far apart, more than a handful, are each redrawn where they are: joining them into larger
// rectangles would draw the still screen between them again.
TEST_F(RedrawTest, ManyFarApartChangesRedrawOnlyNearThemselves) {
    std::string layout = R"(<image inset="0" color="#262A55"/>)";
    constexpr int kColumns = 3, kRows = 5;
    for (int i = 0; i < kColumns * kRows; ++i) {
        layout += "<image name=\"dot" + std::to_string(i) + "\" left=\"" + std::to_string(20 + 340 * (i % kColumns)) +
                  "\" top=\"" + std::to_string(20 + 340 * (i / kColumns)) + "\" w=\"120\" h=\"120\" color=\"red\"/>";
    }
    show(layout);
    screen.redrawAll();
    screen.draw(stage);
    std::vector<PixelRect> places;
    for (int i = 0; i < kColumns * kRows; ++i) {
        places.push_back(pixelsOf("dot" + std::to_string(i)));
        find("dot" + std::to_string(i))->position += {8, 6};
    }
    frames(1);
    for (int i = 0; i < kColumns * kRows; ++i) places[i] = places[i].united(pixelsOf("dot" + std::to_string(i)));
    EXPECT_TRUE(screen.draw(stage));
    for (const PixelRect& place : places) EXPECT_TRUE(redrawnCovers(place));
    for (const PixelRect& area : screen.redrawn()) {
        EXPECT_TRUE(
            std::ranges::any_of(places,
                                [&](const PixelRect& place) {
                                    return PixelRect{place.x - 2, place.y - 2, place.w + 4, place.h + 4}.contains(area);
                                }))
            << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
    expectSameAsWhole();
}

// Where an opaque node covers a changed part, what lies beneath it is left undrawn; once it lets anything through, all
// of that is drawn again.
TEST_F(RedrawTest, AnOpaqueNodeHidesWhatIsBeneathItUntilItFades) {
    show(R"(<image inset="0" color="#262A55"/>
            <image name="behind" left="350" top="150" w="100" h="100" color="red"/>
            <image name="wall" left="100" top="100" w="300" h="300" color="#3A8F5C"/>)");
    screen.redrawAll();
    screen.draw(stage);
    const auto middleOf = [](const PixelRect& rect) { return std::pair{rect.x + rect.w / 2, rect.y + rect.h / 2}; };
    const auto colourAt = [&](std::pair<int, int> point) { return screen.pixel(point.first, point.second).packed(); };
    const PixelRect stickingOut =
        pixelsOf("behind").intersection({pixelsOf("wall").x + pixelsOf("wall").w, 0, 100, 960});
    const auto outside = middleOf(stickingOut);
    const uint32_t red = colourAt(outside);

    find("behind")->position += {-150, 0};
    frames(1);
    EXPECT_TRUE(screen.draw(stage));
    const uint32_t wall = colourAt(middleOf(pixelsOf("wall")));
    EXPECT_EQ(colourAt(middleOf(pixelsOf("behind"))), wall);
    EXPECT_NE(colourAt(outside), red);
    EXPECT_EQ(colourAt(outside), colourAt({5, 5}));
    expectSameAsWhole();

    find("wall")->opacity = 0.5f;
    find("behind")->position += {0, 40};
    frames(1);
    EXPECT_TRUE(screen.draw(stage));
    const PixelRect under = pixelsOf("behind");
    const uint32_t seenThrough = colourAt(middleOf(under));
    EXPECT_NE(seenThrough, wall);
    EXPECT_NE(seenThrough, colourAt({under.x + under.w / 2, under.y - 20}));
    expectSameAsWhole();
}

// Opaque bands across the whole width, such as the pieces of a scrolling backdrop, hide what is beneath them together;
// a row between them that neither covers still shows what is beneath, and the backdrop where nothing is.
TEST_F(RedrawTest, BandsAcrossTheWidthHideWhatIsBeneathOnlyWhereTheyMeet) {
    show(R"(<image name="behind" left="400" top="700" w="200" h="200" color="red"/>
            <image name="top" left="0" top="0" w="1080" h="800" color="#3A8F5C"/>
            <image name="bottom" left="0" top="820" w="1080" h="1100" color="#262A55"/>)");
    screen.redrawAll();
    screen.draw(stage);
    const PixelRect top = pixelsOf("top"), bottom = pixelsOf("bottom");
    const int gapRow = (top.y + top.h + bottom.y) / 2;
    ASSERT_LT(top.y + top.h, bottom.y);
    const auto colourAt = [&](int x, int y) { return screen.pixel(x, y).packed(); };
    const PixelRect red = pixelsOf("behind");
    const uint32_t backdrop = colourAt(red.x - 100, gapRow);
    const uint32_t seen = colourAt(red.x + red.w / 2, gapRow);
    EXPECT_NE(seen, backdrop);

    find("behind")->position += {-300, 0};
    frames(1);
    EXPECT_TRUE(screen.draw(stage));
    EXPECT_EQ(colourAt(red.x + red.w - 5, gapRow), backdrop);
    EXPECT_EQ(colourAt(pixelsOf("behind").x + 5, gapRow), seen);
    EXPECT_EQ(colourAt(red.x + red.w / 2, top.y + top.h - 5), colourAt(5, 5));
    expectSameAsWhole();
}

// Rounded shapes are drawn in pieces, sliced along a side only where that side is long enough, and at most window sizes
// a piece misses its texture's size by a pixel or two. A changed part may cut through any piece: small dots go round
// the ends and corners of each shape, and every frame must be the one that a whole redraw gives.
TEST_F(RedrawTest, CutRoundedShapesMatchAWholeRedrawAtEveryWindowSize) {
    const char* const shapes[] = {"pill", "post", "glossy", "fading", "round", "card", "sliced"};
    std::string layout = R"(<image inset="0" color="#262A55"/>
        <image name="pill" x="-200.4" y="700" w="420" h="96" color="#F7BE35" radius="48" lip="8"/>
        <image name="post" x="330.6" y="600.2" w="96" h="380" color="#D9483B" radius="48"/>
        <image name="glossy" x="3.3" y="250" w="600" h="110" color="#3FA66B" radius="55" lip="10" gloss="0.26"/>
        <image name="fading" x="-1.7" y="-150.5" w="700" h="260" color="#FFF3DC" radius="40" gradient="#D9483B"/>
        <image name="round" x="300.5" y="-600" w="130" h="130" color="white" radius="65" border="6"
               border-color="#3B2A20"/>
        <image name="card" x="-150" y="-600.3" w="500" h="300" color="#FFFDF7" radius="44" lip="10"
               lip-color="#8C7460"/>
        <image name="sliced" x="10.2" y="-300" w="900" h="120" sprite="🟥" slice="40"/>)";
    for (const char* shape : shapes)
        layout += "<image name=\"dot-" + std::string(shape) + "\" w=\"36\" h=\"36\" color=\"#FFFFFF\"/>";
    show(layout);
    // Round each shape, from its left end clockwise, with stops just inside its ends and corners.
    const Vec2 stops[] = {{0, 0.5f}, {0.04f, 0.75f}, {0, 1}, {0.25f, 1},    {0.5f, 1},     {0.96f, 0.8f}, {1, 1},
                          {1, 0.5f}, {0.97f, 0.2f},  {1, 0}, {0.5f, 0.02f}, {0.03f, 0.1f}, {0, 0}};
    const auto sizes = windowSizes({{540, 960}, {1080, 1920}, {1062, 1888}, {729, 1296}, {1200, 2100}, {1920, 1080}},
                                   363, 1440, 29, 7);
    atEachWindowSize(sizes, [&](Offscreen& picture, Vec2 size) {
        const Vec2 middle = stage.canvas().size() / 2;
        for (const Vec2 stop : stops) {
            for (const char* shape : shapes) {
                const Rect bounds = find(shape)->canvasBounds();
                find("dot-" + std::string(shape))->setLocalPosition(bounds.min + bounds.size() * stop - middle);
            }
            frames(1);
            picture.draw(stage);
            const std::vector<uint32_t> incremental = picture.picture();
            picture.redrawAll();
            picture.draw(stage);
            EXPECT_EQ(differingPixels(incremental, picture.picture()), 0)
                << size.x << "x" << size.y << " with the dots at " << stop.x << "," << stop.y;
        }
    });
}

TEST_F(RedrawTest, AFrameLikeTheLastIsNeitherDrawnNorShown) {
    frames(5);
    EXPECT_FALSE(screen.draw(stage));
    EXPECT_TRUE(screen.redrawn().empty());
    screen.redrawAll();
    EXPECT_TRUE(screen.draw(stage));
}

// The order of calls matters where they overlap: a node brought to the front under a see-through one.
TEST_F(RedrawTest, ReorderedAndOverlappingNodesComeOutAsAWholeRedraw) {
    find("mover")->position += {300, -300};
    frames(1);
    screen.draw(stage);
    expectSameAsWhole();
    find("cover")->sendToBack();
    frames(1);
    screen.draw(stage);
    expectSameAsWhole();
    find<Text>("label")->setText("夜市 穆达瑞塔");
    find("still")->scale = {1.3f, 0.8f};
    find("still")->rotation = 12;
    frames(1);
    screen.draw(stage);
    expectSameAsWhole();
}

}  // namespace
