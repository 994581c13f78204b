#include "play/PlayTest.h"

namespace {

class PlanetTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        ages() = {{"初纪", 1000, 10, 3, true, "items/planet_dust", {}},
                  {"末纪", 5000, 20, 4, false, "items/planet_lava", {}}};
    }
    // The toasts of the achievements that this costly business brings cover the game's icon and take the first tap.
    void open() {
        openMiniGame(emHouseObject::Game_Planet);
        if (!driver->find("#GamePlanetControl")) run("tap #btnHonorClose ; tap #game6/button ; wait 0.3");
    }
    void touch() { tap("#gameObjectNumbersBase"); }
    static std::vector<ConfigGamePlanetAge>& ages() { return tables().configGamePlanet.Ages; }
    static RoleGamePlanetSave& saved() { return game().roleGamePlanetSave; }
};

TEST_F(PlanetTest, GrowsFromItsFirstOpeningThroughTheAgesAndRound) {
    open();
    wait(1.2);
    EXPECT_EQ(saved().level, 0);
    EXPECT_EQ(saved().value, 10);
    touch();
    EXPECT_EQ(saved().value, 40);
    saved().value = 990;
    wait(1);
    EXPECT_EQ(saved().level, 1);
    EXPECT_TRUE(sees("20.00%"));
    run("skip -3600 ; wait 2");
    EXPECT_EQ(saved().value, 1000);
    run("tap 返回 ; skip 7200");
    open();
    EXPECT_EQ(saved().level, 0);
    EXPECT_EQ(saved().value, 0);
}

// The first age empties the energy when the planet comes round to it, not each time the screen opens.
TEST_F(PlanetTest, ReopeningKeepsTheEnergyOfAnAgeThatResets) {
    ages()[0].valueSeconds = 0;
    open();
    for (int i = 0; i < 20; ++i) touch();
    EXPECT_EQ(saved().value, 600);
    run("tap 返回 ; skip 60");
    open();
    wait(1);
    EXPECT_EQ(saved().value, 600);
    EXPECT_TRUE(sees("60.00%"));
}

TEST_F(PlanetTest, EnergyStopsAtTheLargestNumberAndAnUnknownAgeStandsStill) {
    ages()[0].valueClicks = INT64_MAX / 2;
    ages()[0].valueSeconds = 0;
    open();
    touch();
    touch();
    run("wait 2 ; until 100.00% ; tap 返回");
    EXPECT_EQ(saved().value, INT64_MAX);
    saved().level = 9;
    saved().value = 5;
    open();
    touch();
    wait(2);
    EXPECT_EQ(saved().value, 5);
}

}  // namespace
