// The rules of orders and voyages. All that they remember is in the saved record, so a voyage goes on while the game
// is closed.
#pragma once

#include "minigames/explore/Cargo.h"
#include "state/FeatureSaves.h"

namespace Voyage {

RoleSimgameExploreSave& saved();
// The chosen ship and the order's destination; null when there is none or the table lacks the saved name.
const ConfigGameExploreShip* ship();
const ConfigGameExploreSpace* destination();
bool ownsShip();

// Whether there is an order whose destination and goods the tables know.
bool hasOrder();
// Draws among the destinations that the owned ships serve, and counts one order change.
void drawOrder();
// The order's ores and then its foods, with nothing loaded.
Cargo orderedCargo();

bool inRange(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space);
int64_t secondsTo(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space);
bool isRunning();
// The length of the running voyage, counted from its departure.
int64_t seconds();
bool mayWatchAdvertisement();

// Why the ship cannot depart; empty when it can.
std::string refusal();
// Takes the lease and the cargo and pays every reward at once. Returns the money paid.
HugeInt depart(const Cargo& cargo);
// Pays the rewards of the departure again and shortens the voyage. Returns the money paid.
HugeInt rewardAdvertisement();
void arrive();

}  // namespace Voyage
