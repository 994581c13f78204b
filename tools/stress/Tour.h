// Takes the monkey to each screen of a running game, and proves each time that the way home is still open.
#pragma once

#include <set>

#include "config/ConfigHouse.h"
#include "drive/Driver.h"

class Tour {
public:
    struct Door {
        std::string name;
        std::vector<std::string> taps;  // the way from the home tab
        emHouseObject miniGame = emHouseObject::Game_null;
    };
    static const std::vector<Door>& doors();

    // Starts the game in the data folder and goes to the home tab.
    explicit Tour(unsigned seed);

    // Goes in, plays, and comes home. A monkey that may not `wander` leaves the tabs and the ways out alone.
    void visit(const Door& door, int actions, bool wander = false, double idleSeconds = 0);
    // Forwards or backwards, by anything from a second to years.
    void jumpClock();

    // The scripts of the layouts that no tour of this process has had on the screen.
    static std::set<std::string> scriptsNeverShown();

private:
    void enter(const Door& door);
    void look();
    bool atHome();
    void goHome();
    Node* reachable(const std::string& name);

    static inline std::set<std::string> _scriptsShown;

    Driver _driver;
    std::mt19937 _random;
};
