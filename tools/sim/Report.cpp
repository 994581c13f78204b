#include "Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Simulation.h"
#include "config/ConfigObject.h"
#include "platform/Paths.h"
#include "state/TableNumbers.h"

namespace {

constexpr double kFreePlayDays = 180;
constexpr double kChallengeDays = 30;
constexpr int kChallengesWithGoal[] = {1, 2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 15};
constexpr int kTwelveCapsules = 12;
constexpr double kWeek = 7 * kDay;
// A new business comes within reach every few minutes in this first stretch; the next mini-game's business, which
// has to wait past the first hour, ends it.
constexpr double kNewBusinessStretch = 30 * kMinute;
// Tapping stays worth a few seconds of income while the first hour lasts.
constexpr double kLeastTap = 0.5, kMostTap = 5;
// From the start of one visit to the end of the next on the same day: something to buy at every visit.
constexpr double kChallengeWait = 6 * kHour + 15 * kMinute;

using Text = std::function<std::string(const Moment&)>;

std::string percentText(const Moment& value) {
    return value ? fmt::format("{:.0f} %", *value) : "never";
}

std::string countText(const Moment& value) {
    return value ? fmt::format("{:.0f}", *value) : "never";
}

// Seconds that are mostly below one.
std::string secondsText(const Moment& value) {
    return value && *value < kMinute ? fmt::format("{:.2f} s", *value) : durationText(value);
}

bool check(const std::string& figure, const Moment& value, double least, double most, const Text& text = durationText) {
    const bool holds = value && *value >= least && *value <= most;
    fmt::print("{:<54}{:>11}   {:>9} to {:<11}{}\n", figure, text(value), text(least), text(most),
               holds ? "ok" : "OUTSIDE");
    return holds;
}

Moment finite(double value) {
    return std::isfinite(value) ? Moment(value) : std::nullopt;
}

// The longest that a new player waits for the next mini-game in the first week; never, when one stays shut.
Moment longestMiniGameWait(const std::vector<double>& openings, size_t miniGames) {
    double longest = 0, previous = 0;
    for (const double opening : openings) {
        if (previous > kWeek) break;
        longest = std::max(longest, opening - previous);
        previous = opening;
    }
    if (openings.size() < miniGames && previous <= kWeek) return std::nullopt;
    return longest;
}

// The longest that a new player waits for the next business in the opening stretch, up to its end.
double longestBusinessWait(const std::vector<double>& openings) {
    double longest = 0, previous = 0;
    for (const double opening : openings) {
        if (opening > kNewBusinessStretch) break;
        longest = std::max(longest, opening - previous);
        previous = opening;
    }
    return std::max(longest, kNewBusinessStretch - previous);
}

size_t miniGamesIn(const ScripTableConfig& tables) {
    return std::ranges::count_if(tables.configHouse.trees,
                                 [](const auto& house) { return house.minigame != emHouseObject::Game_null; });
}

bool reportFreePlay(uint64_t seed, const ScripTableConfig& tables) {
    const Timeline game = Simulation{.days = kFreePlayDays, .seed = seed, .stopAtPromotion = true}.run();
    bool holds = check("first business", game.firstBusiness, 0, 20);
    holds &= check("longest wait for a purchase, first hour", game.longestDrySpell, 0, 3 * kMinute);
    holds &= check("longest wait between purchases, first twenty minutes", game.longestOpeningWait, 0, kMinute);
    holds &= check("longest wait for a new business, first half hour", longestBusinessWait(game.businesses), 0,
                   10 * kMinute);
    holds &= check("least a tap pays, minutes 2 to 60", finite(game.leastTap), kLeastTap, kMostTap, secondsText);
    holds &= check("most a tap pays, minutes 2 to 60", game.mostTap, kLeastTap, kMostTap, secondsText);
    holds &= check("least a bubble pays, at any visit", finite(game.leastBubble), 1, 3 * kMinute, secondsText);
    holds &= check("second mini-game", game.secondMiniGame, 0, 15 * kMinute);
    const auto firstHour = std::ranges::count_if(game.miniGames, [](double opening) { return opening <= kHour; });
    holds &= check("mini-games open in the first hour", static_cast<double>(firstHour), 2, 3, countText);
    holds &= check("longest wait for the next mini-game, first week",
                   longestMiniGameWait(game.miniGames, miniGamesIn(tables)), 0, kDay);
    holds &= check("first ascension, of 10 points or more", game.firstAscension, 0, 2 * kDay);
    holds &= check("every mini-game", game.everyMiniGame, 0, 14 * kDay);
    holds &= check("every business", game.everyBusiness, 0, 90 * kDay);
    holds &= check("whole technology tree", game.wholeTree, 60 * kDay, kFreePlayDays * kDay);
    holds &= check("first promotion level", game.firstPromotion, 60 * kDay, kFreePlayDays * kDay);
    return holds;
}

// The bonus of the achievement that a challenge rewards.
int64_t challengeReward(const ScripTableConfig& tables, int mode) {
    const ConfigChallengeItem* challenge = tables.configChallenge.find(static_cast<enChallengeMode>(mode));
    const auto honor = challenge ? std::ranges::find(tables.configHonor.trees, challenge->honor, &ConfigHonorItem::name)
                                 : tables.configHonor.trees.end();
    return honor == tables.configHonor.trees.end() ? 0 : honor->addValue;
}

// The achievements' help promises more for what is harder to get, so a challenge pays no less than a quicker one.
double rewardsBelowAQuickerChallenge(const ScripTableConfig& tables, const std::vector<std::pair<int, Moment>>& goals) {
    double below = 0;
    for (const auto& [mode, goal] : goals) {
        const bool outpaid = std::ranges::any_of(goals, [&](const auto& quicker) {
            return goal && quicker.second && *quicker.second < *goal &&
                   challengeReward(tables, quicker.first) > challengeReward(tables, mode);
        });
        if (outpaid) {
            fmt::print("  V{} pays {}, less than a quicker challenge\n", mode, challengeReward(tables, mode));
            ++below;
        }
    }
    return below;
}

bool reportChallenges(uint64_t seed, const ScripTableConfig& tables) {
    bool holds = true;
    Moment easiest;
    std::vector<std::pair<int, Moment>> goals;
    for (const int mode : kChallengesWithGoal) {
        const Simulation challenge{
            .days = kChallengeDays, .seed = seed, .challenge = static_cast<enChallengeMode>(mode)};
        const Timeline played = challenge.run();
        holds &= check(fmt::format("challenge V{}", mode), played.challengeGoal, 0, kChallengeDays * kDay);
        holds &= check(fmt::format("longest wait for a purchase or the goal, V{}", mode), played.longestChallengeWait,
                       0, kChallengeWait);
        if (played.challengeGoal && (!easiest || played.challengeGoal < easiest)) easiest = played.challengeGoal;
        goals.emplace_back(mode, played.challengeGoal);
    }
    holds &= check("challenges that pay less than a quicker one", rewardsBelowAQuickerChallenge(tables, goals), 0, 0,
                   countText);
    return check("easiest challenge", easiest, 0, kDay) && holds;
}

// Whole percent of the income that a player away is paid, with every offline node and the advertisement.
double offlineShare(const ScripTableConfig& tables) {
    double rate = tables.configGame.offline, advertisement = static_cast<double>(tables.configGame.offlineADDouble);
    for (const ConfigEvolutionItem& node : tables.configEvolutionTree.trees) {
        if (node._class == emEvolution::EP_Offline) rate += static_cast<double>(node.llValue);
        if (node._class == emEvolution::EP_ADOffline) advertisement += static_cast<double>(node.llValue) / 100;
    }
    return rate * (1 + advertisement);
}

double wages(const ConfigGameEggPrize& prize) {
    return prize._class == emGameEggPrize::wages ? tableNumber<double>(prize.value) * tableNumber<double>(prize.times)
                                                 : 0;
}

// Seconds of income in one capsule, on average, outside the buff mode.
double capsuleWages(const ConfigGameEgg& machine) {
    double weights = 0, seconds = 0;
    for (const ConfigGameEggPrize& prize : machine.prize) {
        weights += prize.order;
        seconds += prize.order * wages(prize);
    }
    for (const ConfigGameEggPrizeGroup& group : machine.configGameEggPrizeGroup) {
        if (group.rule != 0) continue;
        double inGroup = 0, groupSeconds = 0;
        for (const ConfigGameEggPrize& prize : group.trees) {
            inGroup += prize.order;
            groupSeconds += prize.order * wages(prize);
        }
        weights += group.order;
        if (inGroup > 0) seconds += group.order * groupSeconds / inGroup;
    }
    return weights > 0 ? seconds / weights : 0;
}

// Seconds of income in the largest single payment that a bubble, a capsule or a watering makes.
double largestReward(const ScripTableConfig& tables) {
    double largest = tables.configGoldBee.moneyWaterMax - 1;
    for (const ConfigBubblesItem& bubble : tables.configBubblesGame.trees) {
        if (bubble.kind == emBubbles::BG_Money) largest = std::max(largest, static_cast<double>(bubble.value));
    }
    for (const ConfigGameEggPrize& prize : tables.configGameEgg.prize) largest = std::max(largest, wages(prize));
    for (const ConfigGameEggPrizeGroup& group : tables.configGameEgg.configGameEggPrizeGroup) {
        for (const ConfigGameEggPrize& prize : group.trees) largest = std::max(largest, wages(prize));
    }
    return largest;
}

bool reportRewards(const ScripTableConfig& tables) {
    bool holds =
        check("offline pay with the whole tree and the advertisement", offlineShare(tables), 0, 100, percentText);
    holds &= check("largest reward", largestReward(tables), 0, 3 * kMinute);
    return check("twelve capsules, on average", kTwelveCapsules * capsuleWages(tables.configGameEgg), 0, 3 * kMinute) &&
           holds;
}

}  // namespace

bool reportPacing(uint64_t seed) {
    const ConfigObject tables(Paths::assetsDir() + "/tables");
    const bool rewardsHold = reportRewards(tables.config);
    const bool freePlayHolds = reportFreePlay(seed, tables.config);
    return reportChallenges(seed, tables.config) && freePlayHolds && rewardsHold;
}
