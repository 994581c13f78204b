// The ground of one run: it is strewn with rocks, deposits and pickups, keeps the dug path, and tallies the finds. All
// positions are in the land's space: x from 0 to the width, y from 0 at the surface down to minus the height.
#pragma once

#include <array>
#include <unordered_map>

#include "minigames/drilling/DataMapExcavation.h"
#include "minigames/drilling/ExcavationTunnel.h"
#include "minigames/drilling/LandBlock.h"
#include "minigames/drilling/SimgameObject.h"
#include "state/FeatureSaves.h"

class ExcavationMap : public Component {
public:
    using Component::Component;

    RoleHand* roleHand = findComponent<RoleHand>("roleHand");
    int64_t CountHousePrizePecent = 0;  // raises the number of deposits of the next map
    std::vector<Handle<SimgameObject>> listSimgameObject;
    std::unordered_map<int32_t, LandBlock*> mapTree;
    std::array<int64_t, RoleSimgameExcavation::kBitKinds> countBitEnd{};
    std::vector<DataExcavationPrizeEnd> listEndPrize;

    // Takes the land's measures and builds the levels' pools; it comes before everything else.
    void prepare(SimgameExcavation& screen);
    // Discards the map and makes a new one for the saved level.
    void Reset();
    // Moves the land so that the drill head keeps its height on the screen.
    void followHead();

    // One attempt each to place an object; false when the spot that was drawn is taken.
    bool RandStonePostion(const ConfigExcavationStone& row);
    bool RandToolsPostion(const DataExcavationTool& tool);
    bool RandSpeedPostion(const ConfigExcavationSpeed& row);
    bool RandFoodPostion(const ConfigExcavationFood& row);
    bool RandBitPostion(const ConfigExcavationBit& row);
    bool CheckTestTouch(Vec2 point, float w) const;

    // Digs on to the drill head's position and lays the tiles that are missing around it.
    void Move(Vec2 position);
    static int32_t keyBlock(int32_t x, int32_t y) { return std::max(x, 0) + std::max(y, 0) * LandBlock::kKeysPerRow; }

    void AddRoleItem(Vec2 canvasPoint, const ConfigExcavationBit& row, int64_t count, bool isDouble);
    void AddRoleItem(Vec2 canvasPoint, const DataExcavationTool& tool, int64_t count, bool isDouble);

private:
    void clear();
    void strew(DataMapExcavation& level);
    template <class Row>
    void strew(int64_t count, DataMapExcavation& level, const Row* (DataMapExcavation::*draw)(),
               bool (ExcavationMap::*attempt)(const Row&));
    template <class Kind, class Row>
    bool place(const Template& prefab, const Row* Kind::*field, const Row& row);
    void layTile(int32_t column, int32_t row);
    void showTip(Vec2 canvasPoint, const std::string& icon, int64_t count, bool isDouble);

    Node* gameObjectLand = find("gameObjectLand");
    Node* gameObjectLandGrid = find("gameObjectLandGrid");
    Node* gameObjectLandPrize = find("gameObjectLandPrize");
    Node* contentTip = find("contentTip");
    ExcavationTunnel* _tunnel = findComponent<ExcavationTunnel>("tunnel");
    const Template& prafabLandBlock = Layouts::named("LandBlock");
    const Template& prafabLandStone = Layouts::named("LandStone");
    const Template& prafabLandStoneX = Layouts::named("LandStoneX");
    const Template& prafabLandStoneXX = Layouts::named("LandStoneXX");
    const Template& prafabLandMine = Layouts::named("LandMine");
    const Template& prafabLandTool = Layouts::named("LandTool");
    const Template& prafabLandSpeed = Layouts::named("LandSpeed");
    const Template& prafabLandFood = Layouts::named("LandFood");
    const Template& prafabLandBit = Layouts::named("LandBit");
    const Template& perfabExcavationAddTtp = Layouts::named("ExcavationAddTtp");

    SimgameExcavation* _screen = nullptr;
    std::vector<DataMapExcavation> listConfigExcavationTools;  // one for each level
    Vec2 localPostionStart;
    Rect rcClientLand;
    Vec2 rcBlock;  // a tile's size
};
