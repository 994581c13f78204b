// On the shipped tables, a few minutes at the stall are worth playing without making the businesses pointless.
#include <cstdio>
#include <filesystem>

#include "minigames/stall/StreetRules.h"
#include "platform/Paths.h"
#include "play/PlayTest.h"
#include "sim/Simulation.h"
#include "util/UnitText.h"

namespace {

// Long enough for the rare rich man to come often; what it pays is scaled down to three minutes.
constexpr double kPlaySeconds = 720;
constexpr double kMeasuredMinutes = 3;
constexpr int kStepsPerSecond = 8;
// Four taps a second on the rich man, as the simulated player taps at home; every two seconds the cash boxes are
// emptied and each goods line is restocked by up to a hundred.
constexpr int kStepsPerTap = 2;
constexpr int kStepsPerCollection = 16;
constexpr char kEarnedLabel[] = "经营收益:";

class StallWorthTest : public PlayTest {
protected:
    // Minutes of income that three minutes at the stall pay in a game that the simulated player has played for that
    // many days, with its own stalls or with a street full of them.
    double minutesEarnedAfter(double days, bool fullStreet = false) {
        quit();
        std::filesystem::remove_all(Paths::dataDir());
        Simulation{.days = days, .outFolder = Paths::dataDir()}.run();
        enterHome();
        if (fullStreet) game().addHouse("地摊", tables().configHouse.maxAmount, false);
        game().updateMoney();
        const double income = game().MoneySeconds.ToDouble();
        openMiniGame(emHouseObject::Game_Street);
        tap("#buy100");
        for (int step = 0; step < kPlaySeconds * kStepsPerSecond; ++step) {
            std::vector<Vec2> taps;
            for (Node* node : driver->buttons()) {
                const bool tips = node->name == "btnCustomer" && step % kStepsPerTap == 0 && taps.empty();
                const bool tends = node->name.starts_with("box") || node->name.starts_with("goods");
                if (tips || (tends && step % kStepsPerCollection == 0)) {
                    taps.push_back(driver->pointOf(*node));
                }
            }
            for (const Vec2 point : taps) driver->tap(point);
            wait(1.0 / kStepsPerSecond);
        }
        return earned().ToDouble() / income / 60 * (kMeasuredMinutes * 60 / kPlaySeconds);
    }

    HugeInt earned() {
        for (const std::string& text : driver->texts()) {
            if (text.starts_with(kEarnedLabel))
                return UnitText::parse(text.substr(std::string_view(kEarnedLabel).size()));
        }
        throw DriveError("the stall shows no earnings");
    }
};

// The rich man's tips grow with the stalls owned, so a full street is the richest case.
TEST_F(StallWorthTest, ThreeMinutesPayFiveToThirtyMinutesOfIncomeEarlyAndLate) {
    for (const auto& [days, fullStreet] : {std::pair{0.007, false},
                                           {0.04, false},
                                           {0.125, false},
                                           {0.25, false},
                                           {1.0, false},
                                           {10.0, false},
                                           {10.0, true}}) {
        const double minutes = minutesEarnedAfter(days, fullStreet);
        std::printf("after %.2f days with %lld stalls: three minutes at the stall paid %.1f minutes of income\n", days,
                    static_cast<long long>(game().amountHouse("地摊")), minutes);
        EXPECT_GE(minutes, 5) << days;
        EXPECT_LE(minutes, 30) << days;
    }
}

// Seconds of income that one customer's purchase pays, before the cost of its stock: the goods that an ordinary
// customer wants are drawn by weight among the unlocked lines.
double saleSeconds() {
    double weights = 0, price = 0;
    for (const ConfigItemDataStreet& goods : tables().configDataStreet.trees) {
        if (game().amountHouse(goods.key_house) < goods.int_house) continue;
        weights += goods.order;
        price += goods.order * StreetRules::calculatePrice(goods, emCustomerClass::Customer_Normal, 1).ToDouble();
    }
    return price / weights / game().MoneySeconds.ToDouble();
}

// Stocking goods pays for the first hours: the newest lines keep a sale at a fraction of a second to a few seconds of
// income, which the stream of customers turns into the minutes that the test above holds.
TEST_F(StallWorthTest, ASaleIsWorthSecondsOfIncomeForTheFirstHours) {
    for (const double hours : {1.0 / 6, 1.0, 3.0, 6.0}) {
        quit();
        std::filesystem::remove_all(Paths::dataDir());
        Simulation{.days = hours / 24, .outFolder = Paths::dataDir()}.run();
        enterHome();
        game().updateMoney();
        const double seconds = saleSeconds();
        std::printf("after %.2f hours with %lld stalls: a sale pays %.2f s of income, a full cash box %.1f s\n", hours,
                    static_cast<long long>(game().amountHouse("地摊")), seconds, seconds * 10);
        EXPECT_GE(seconds, 0.1) << hours;
        EXPECT_LE(seconds, 10) << hours;
    }
}

}  // namespace
