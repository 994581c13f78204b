// Values that belong to a release rather than to the game. Each is read from the environment variable named beside
// it and has a default. The keys must never reach the log.
#pragma once

#include <string>

namespace Settings {

std::string adAppId();            // ZENTAVO_AD_APP_ID
std::string adAppKey();           // ZENTAVO_AD_APP_KEY
std::string adPlacementId();      // ZENTAVO_AD_PLACEMENT_ID
std::string adScenarioHome();     // ZENTAVO_AD_SCENARIO_HOME
std::string adScenarioOffline();  // ZENTAVO_AD_SCENARIO_OFFLINE
std::string adScenarioGame();     // ZENTAVO_AD_SCENARIO_GAME
std::string storeGameId();        // ZENTAVO_STORE_GAME_ID
std::string saveTransferKey();    // ZENTAVO_SAVE_TRANSFER_KEY, 8 bytes
std::string communityLink();      // ZENTAVO_COMMUNITY_LINK, empty when there is none
// How many checks the local anti-addiction service fails before it passes one.
int antiAddictionFailures();  // ZENTAVO_ANTI_ADDICTION_FAILURES

}  // namespace Settings
