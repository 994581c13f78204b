// The real game drawn frame by frame, as a window draws it, only where each frame differs from the last: every
// picture must be the one that a whole redraw gives, through taps, lists, dialogs and animations.
#include "play/PlayTest.h"

namespace {

class RedrawPlayTest : public PlayTest {
protected:
    // Runs the commands one frame at a time, comparing every frame with a whole redraw of it.
    void play(const std::string& script, double seconds) {
        run(script);
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            driver->frame();
            driver->draw();
            const std::vector<uint32_t> incremental = driver->screen().picture();
            driver->screen().redrawAll();
            driver->draw();
            if (incremental != driver->screen().picture()) {
                ADD_FAILURE() << "after \"" << script << "\", " << frame << " frames before the end";
                return;
            }
        }
    }
};

TEST_F(RedrawPlayTest, EveryFrameMatchesAWholeRedraw) {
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

}  // namespace
