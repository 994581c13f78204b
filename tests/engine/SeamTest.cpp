#include <gtest/gtest.h>

#include "support/StageTest.h"

namespace {

// Rounded shapes and sliced pictures are drawn in pieces, and the pieces meet at fractions of a pixel. Whatever the
// window's size, no gap may open between them.
class SeamTest : public StageTest {
protected:
    // The pixels along the middle row of the named node, `margin` units in from both ends, that differ from its middle.
    int gapsAcross(const Offscreen& picture, const char* name, float margin) {
        const Rect bounds = stage.toScreen().bounds(find(name)->canvasBounds());
        const float inset = margin * stage.toScreen().xAxis.x;
        const int y = static_cast<int>(bounds.center().y);
        const Color face = picture.pixel(static_cast<int>(bounds.center().x), y);
        int gaps = 0;
        for (int x = static_cast<int>(bounds.min.x + inset); x < static_cast<int>(bounds.max.x - inset); ++x) {
            const Color seen = picture.pixel(x, y);
            gaps += std::abs(seen.r - face.r) + std::abs(seen.g - face.g) + std::abs(seen.b - face.b) > 0.05f;
        }
        return gaps;
    }
};

TEST_F(SeamTest, PiecesMeetAtEveryWindowSize) {
    show(R"(<image inset="0" color="black"/>
            <image name="card" y="500" w="900" h="300" color="white" radius="44" lip="10" lip-color="white"/>
            <image name="shifted" x="3.3" y="100" w="900" h="300" color="white" radius="44" lip="10" lip-color="white"/>
            <image name="glossy" x="-1.7" y="-200" w="701" h="200" color="white" radius="30" lip="10" lip-color="white"
                   gloss="0.26"/>
            <image name="sliced" y="-600" w="1000" h="300" sprite="🟥" slice="40"/>)");
    const auto sizes = windowSizes({{1062, 1888}, {1920, 1080}, {2560, 1440}}, 360, 1440, 7, 5);
    atEachWindowSize(sizes, [&](const Offscreen& picture, Vec2 size) {
        EXPECT_EQ(gapsAcross(picture, "card", 20), 0) << size.x << "x" << size.y;
        EXPECT_EQ(gapsAcross(picture, "shifted", 20), 0) << size.x << "x" << size.y;
        EXPECT_EQ(gapsAcross(picture, "glossy", 20), 0) << size.x << "x" << size.y;
        EXPECT_EQ(gapsAcross(picture, "sliced", 36), 0) << size.x << "x" << size.y;
    });
}

}  // namespace
