// When the simulated player reached each stage, in seconds since the game began.
#pragma once

#include <limits>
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
    double longestDrySpell = 0;      // without an affordable purchase, in the first hour
    std::vector<double> businesses;  // when each business opened, in order
    std::vector<double> miniGames;   // when each mini-game opened, in order
    // Seconds of income: the least that any bubble on offer paid at the start of a visit.
    double leastBubble = std::numeric_limits<double>::infinity();
    // Seconds of income that one tap pays, the least and the most from minute two to the end of the first hour.
    double leastTap = std::numeric_limits<double>::infinity(), mostTap = 0;
    double longestOpeningWait = 0;  // between two purchases in the first twenty minutes
    // In a challenge, between two purchases or from the last to the goal, counting no nights.
    double longestChallengeWait = 0;
};

// "45 s", "12.5 min" or "3.2 days".
std::string durationText(const Moment& seconds);
