// The five kinds of thing in the ground: rocks, deposits, and pickups of speed, energy and drill bits. The map gives
// each its row before it starts.
#pragma once

#include "engine/Image.h"
#include "minigames/drilling/DataMapExcavation.h"
#include "minigames/drilling/SimgameObject.h"

class LandStone : public LandObstacle {
public:
    using LandObstacle::LandObstacle;

    const ConfigExcavationStone* configExcavationStone = nullptr;

private:
    void OnStart() override;
    void onTouch(RoleHand& head) override;
    void onWornAway(const RoleHand&) override { node.destroy(); }
};

// What it holds is seen only once it is dug out.
class LandMine : public LandObstacle {
public:
    using LandObstacle::LandObstacle;

    const DataExcavationTool* dataExcavationTool = nullptr;

private:
    void OnStart() override;
    void onUpdate(float seconds) override;
    void onWornAway(const RoleHand& head) override;

    Image* icon = find<Image>("icon");
    Node* iconMask = find("iconMask");
};

class LandSpeed : public LandPickup {
public:
    using LandPickup::LandPickup;

    const ConfigExcavationSpeed* configExcavationSpeed = nullptr;

private:
    void giveTo(RoleHand& head) override {
        head.AddSpeed(configExcavationSpeed->time_pix, configExcavationSpeed->time);
    }
};

class LandFood : public LandPickup {
public:
    using LandPickup::LandPickup;

    const ConfigExcavationFood* configExcavationFood = nullptr;

private:
    void giveTo(RoleHand& head) override { head.AddPower(configExcavationFood->energy); }
};

class LandBit : public LandPickup {
public:
    using LandPickup::LandPickup;

    const ConfigExcavationBit* configExcavationBit = nullptr;

private:
    void OnStart() override;
    void giveTo(RoleHand& head) override;

    Image* imageIcon = find<Image>("icon");
};
