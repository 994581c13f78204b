// The real game drawn frame by frame, as a window draws it, only where each frame differs from the last: every
// picture must be the one that a whole redraw gives, through taps, lists, dialogs and animations. At most window sizes
// the canvas falls between pixels, and a piece of a shape misses its texture's size by a pixel or two, so the game is
// played in windows of several sizes, with and without whole pixels.
#include "play/PlayTest.h"

namespace {

class RedrawPlayTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    RedrawPlayTest() { windowSize = GetParam(); }

    // Runs the commands, then the seconds one frame at a time, comparing every frame with a whole redraw of it.
    void play(const std::string& script, double seconds) {
        run(script);
        int differing = 0;
        long first = 0;
        for (long frame = 1; frame <= std::lround(seconds * 60); ++frame) {
            driver->frame();
            driver->draw();
            const std::vector<uint32_t> incremental = driver->screen().picture();
            driver->screen().redrawAll();
            driver->draw();
            if (incremental == driver->screen().picture()) continue;
            if (differing++ == 0) first = frame;
        }
        EXPECT_EQ(differing, 0) << "frames after \"" << script << "\" differ from a whole redraw, the first " << first;
    }

    bool reachable(const std::string& name) {
        return std::ranges::any_of(driver->buttons(), [&](const Node* button) { return button->name == name; });
    }

    void openDrawnGameOf(double days) {
        openGameOf(days);
        driver->draw();
    }
};

TEST_P(RedrawPlayTest, ANewGameMatchesAWholeRedrawInEveryFrame) {
    enterHome();
    driver->draw();
    play("", 1);
    play("tap #tapArea ; tap #tapArea", 0.5);
    play("tap #tabButton0", 0.5);
    play("drag 540 1500 540 900 0.2", 1);
    play("tap #tabButton1", 0.5);
    play("drag 540 1500 540 600 0.3", 1);
    play("tap #tabButton2 ; tap #btnShowMenu", 0.5);
    play("tap 设置", 0.5);
    play("back", 0.5);
    play("tap #tabButton3", 0.5);
    play("drag 540 1500 540 1000 0.2", 1);
    play("tap #tabButton2 ; tap #btnAD", 1);
    play("back", 1);
}

// A week's game has every screen open: the plant, the bag, ascension and the mini-games; then a monkey plays on.
TEST_P(RedrawPlayTest, AWeeksGameMatchesAWholeRedrawOnEveryScreen) {
    openDrawnGameOf(7);
    play("", 1);
    play("tap #tapArea ; tap #tapArea", 0.5);
    openMenu();
    play("tap #menuPlant", 1);
    play("tap #care0", 1);
    play("tap #leave", 0.5);
    openMenu();
    play("tap #menuBag", 1);
    play("tap #toggleStone", 0.5);
    play("tap #objUsed", 1);
    play("tap #more ; tap #more", 0.5);
    play("tap #buttonSell", 1);
    play("tap #back", 0.5);
    openMenu();
    play("tap #menuAscension", 1);
    play("tap 前往飞升", 1);
    play("tap #challenges", 1);
    play("tap #gameObjectChallenge/close", 0.5);
    play("tap #giveUp", 1);
    if (driver->find("#tipOK")) play("tap #tipOK", 1);
    play("tap #tabButton4", 0.5);
    for (int game : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        play(fmt::format("tap #game{0}/button", game), 1);
        // A game may open on a panel of its own.
        if (reachable("close")) play("tap #close", 0.5);
        play("tap 返回", 0.5);
    }
    for (int action = 0; action < 40; ++action) play("monkey 1", 0.2);
}

INSTANTIATE_TEST_SUITE_P(Windows, RedrawPlayTest,
                         testing::Values(std::pair{540, 960}, std::pair{1062, 1888}, std::pair{729, 1296},
                                         std::pair{601, 1069}, std::pair{1366, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
