// A coin that lies in a cash box until it flies to the money bar. Its body sits off the centre of a node that is turned
// at random, which spreads the coins of a box into a heap.
#pragma once

#include "engine/Component.h"

class PerfabStreetMoney : public Component {
public:
    using Component::Component;

    void play(Vec2 canvasTarget, float flightSeconds, float waitSeconds);

private:
    void onCreate() override;
    void onUpdate(float seconds) override;

    Node* _body = find("body");
    Vec2 posStart;
    Vec2 posEnd;
    float timeLenth = 0;
    float timeWait = 0;
    float time = 0;  // since play, the wait included
    bool moving = false;
};
