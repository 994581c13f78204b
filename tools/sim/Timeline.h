// When the simulated player reached each stage, in seconds since the game began.
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

using Moment = std::optional<double>;  // empty: never

struct Timeline {
    struct Event {
        double time;
        std::string text;
    };

    std::vector<Event> events;
    Moment firstBusiness, secondMiniGame, everyMiniGame, everyBusiness;
    Moment firstAscension, wholeTree, firstPromotion, challengeGoal;
    double longestDrySpell = 0;  // without an affordable purchase, in the first hour
};

// "45 s", "12.5 min" or "3.2 days".
std::string durationText(const Moment& seconds);
