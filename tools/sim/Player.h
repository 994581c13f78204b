// The simulated player: an hour without a break, then four visits of a quarter of an hour a day. They tap, buy,
// harvest beans, claim milestones and ascend, but watch no advertisement and play no mini-game.
#pragma once

#include <set>
#include <string>

#include "Shopper.h"
#include "Timeline.h"
#include "state/PlantGrowth.h"

class Player {
public:
    // Plays the game that the central state holds, from the clock's present time.
    Player();

    // Stops early at a challenge's goal and, if asked to, at the first promotion.
    Timeline play(double seconds, bool stopAtPromotion);

private:
    void visit(double start, double length, double nextStart);
    void playSecond(double secondsLeft, double secondsAway);
    double tap();
    void tendPlantAndBag();
    bool ascensionPays(const HugeInt& worth) const;
    void ascend(const HugeInt& worth);
    void promote(const HugeInt& worth);
    void noteBusinesses();
    void noteTapWorth();
    void noteDrySpell();
    void notePurchases();
    static double wakingTime(double time);
    void noteChallengeWait();
    void noteBubbles();
    double bubbleWorth(const ConfigBubblesItem& row, double income);
    void note(std::string text);

    Zentavo& _game = Zentavo::Instance();
    Shopper _shopper;
    PlantGrowth _plant;
    Timeline _timeline;
    std::set<const RoleHouseObject*> _housesSeen;
    double _now = 0;
    double _cycleStart = 0;
    double _lastAffordable = 0;
    size_t _purchasesSeen = 0;
    double _lastPurchase = 0;
    size_t _levelsSeen = 0;
    double _lastChallengePurchase = 0;
};
