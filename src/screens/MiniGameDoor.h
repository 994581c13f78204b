// The rule at every way into a mini-game from the tabs.
#pragma once

// False, after telling the player why, in the challenges that are played without mini-games.
bool mayEnterMiniGames();
