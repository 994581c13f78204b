// The rule at every way into a mini-game from the tabs.
#pragma once

// Whether the running challenge is played without the mini-games and the potted plant.
bool challengeBarsPastimes();
// False, after telling the player why, in the challenges that are played without mini-games.
bool mayEnterMiniGames();
