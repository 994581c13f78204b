/*
 * Reads each value from the environment at the moment it is asked for, so nothing is cached here.
 * The getters share one lookup with a default, and only the failure count is turned into a number.
 */
#include "platform/Settings.h"

#include <charconv>
#include <cstdlib>

namespace {

std::string setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset.
    return value && *value ? value : fallback;
}

}  // namespace

std::string Settings::adAppId() {
    return setting("ZENTAVO_AD_APP_ID", "a0000000000001");
}

std::string Settings::adAppKey() {
    return setting("ZENTAVO_AD_APP_KEY", "5ec85874eef96c98aa10d1878b942e45");
}

std::string Settings::adPlacementId() {
    return setting("ZENTAVO_AD_PLACEMENT_ID", "b0000000000001");
}

std::string Settings::adScenarioHome() {
    return setting("ZENTAVO_AD_SCENARIO_HOME", "f0000000000001");
}

std::string Settings::adScenarioOffline() {
    return setting("ZENTAVO_AD_SCENARIO_OFFLINE", "f0000000000002");
}

std::string Settings::adScenarioGame() {
    return setting("ZENTAVO_AD_SCENARIO_GAME", "f0000000000003");
}

std::string Settings::storeGameId() {
    return setting("ZENTAVO_STORE_GAME_ID", "10000");
}

std::string Settings::saveTransferKey() {
    return setting("ZENTAVO_SAVE_TRANSFER_KEY", "PmRsAtWz");
}

std::string Settings::communityLink() {
    return setting("ZENTAVO_COMMUNITY_LINK", "");
}

int Settings::antiAddictionFailures() {
    const std::string text = setting("ZENTAVO_ANTI_ADDICTION_FAILURES", "0");
    int count = 0;
    // Text without a leading number, or with one too large for an int, leaves count at 0; "3x"
    // gives 3.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}
