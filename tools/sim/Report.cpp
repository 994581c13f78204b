#include "Report.h"

#include <fmt/core.h>

#include "Simulation.h"

namespace {

constexpr double kFreePlayDays = 180;
constexpr double kChallengeDays = 30;
constexpr int kChallengesWithGoal[] = {1, 2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 15};

bool check(const std::string& figure, const Moment& seconds, double earliest, double latest) {
    const bool holds = seconds && *seconds >= earliest && *seconds <= latest;
    fmt::print("{:<44}{:>11}   {:>9} to {:<11}{}\n", figure, durationText(seconds), durationText(earliest),
               durationText(latest), holds ? "ok" : "OUTSIDE");
    return holds;
}

bool reportFreePlay(uint64_t seed) {
    const Timeline game = Simulation{.days = kFreePlayDays, .seed = seed, .stopAtPromotion = true}.run();
    bool holds = check("first business", game.firstBusiness, 0, 20);
    holds &= check("longest wait for a purchase, first hour", game.longestDrySpell, 0, 3 * kMinute);
    holds &= check("second mini-game", game.secondMiniGame, 0, 15 * kMinute);
    holds &= check("first ascension, of 10 points or more", game.firstAscension, 0, 2 * kDay);
    holds &= check("every mini-game", game.everyMiniGame, 0, 14 * kDay);
    holds &= check("every business", game.everyBusiness, 0, 90 * kDay);
    holds &= check("whole technology tree", game.wholeTree, 60 * kDay, kFreePlayDays * kDay);
    holds &= check("first promotion level", game.firstPromotion, 60 * kDay, kFreePlayDays * kDay);
    return holds;
}

bool reportChallenges(uint64_t seed) {
    bool holds = true;
    Moment easiest;
    for (const int mode : kChallengesWithGoal) {
        const Simulation challenge{
            .days = kChallengeDays, .seed = seed, .challenge = static_cast<enChallengeMode>(mode)};
        const Moment goal = challenge.run().challengeGoal;
        holds &= check(fmt::format("challenge V{}", mode), goal, 0, kChallengeDays * kDay);
        if (goal && (!easiest || goal < easiest)) easiest = goal;
    }
    return check("easiest challenge", easiest, 0, kDay) && holds;
}

}  // namespace

bool reportPacing(uint64_t seed) {
    const bool freePlayHolds = reportFreePlay(seed);
    return reportChallenges(seed) && freePlayHolds;
}
