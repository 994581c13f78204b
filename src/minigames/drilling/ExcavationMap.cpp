/*
 * Builds the ground for a run and records what happens in it. prepare takes the measures and fills
 * the pools, and Reset then clears the old map and strews a new one from the pool of the saved
 * level. While the head digs, Move extends the tunnel and lays tiles, and objects that give
 * something report it through AddRoleItem, which counts it and shows a tip.
 */
#include "minigames/drilling/ExcavationMap.h"

#include "minigames/drilling/ExcavationAddTtp.h"
#include "minigames/drilling/LandObjects.h"
#include "ui/Game.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

constexpr int kAttempts = 4;
constexpr float kTilesAround = 2;
// Far more than the land has room for; it only bounds the work for an absurd number of businesses.
constexpr int64_t kMostDeposits = 2000;

Vec2 sizeOf(const Template& prefab) {
    return {prefab.attributes.number("w"), prefab.attributes.number("h")};
}

}  // namespace

REGISTER_COMPONENT(ExcavationMap);

void ExcavationMap::prepare(SimgameExcavation& screen) {
    _screen = roleHand->simgameExcavation = &screen;
    // This is the land's place before any scrolling: Reset returns to it, and followHead keeps its
    // x.
    localPostionStart = gameObjectLand->localPosition();
    rcBlock = sizeOf(prafabLandBlock);
    rcClientLand = gameObjectLandGrid->rect();
    roleHand->SetWindowMove(rcClientLand);
    for (const ConfigExcavationMile& level : tables().configSimgameExcavation.listConfigExcavationMile) {
        // Levels are appended in table order, so a level's number is its index, and a second call
        // would append them all again.
        listConfigExcavationTools.emplace_back(level);
    }
}

// The order matters: clear empties the object list that the touch test reads while strewing, and
// the head goes back to its start before the tunnel takes that position as its first point.
void ExcavationMap::Reset() {
    const int32_t level = game().roleSimgameExcavation.LastLevelMap;
    clear();
    roleHand->init();
    gameObjectLand->setLocalPosition(localPostionStart);
    _tunnel->restart(level, roleHand->localPostion());
    strew(listConfigExcavationTools.at(level));
}

void ExcavationMap::clear() {
    countBitEnd = {};
    listEndPrize.clear();
    // The tiles are destroyed through the pointers held here, so the map can be emptied only
    // afterwards.
    for (const auto& [key, tile] : mapTree) tile->Reset();
    mapTree.clear();
    VKUtils::RemoveAllChilds(gameObjectLandPrize);
    listSimgameObject.clear();
    // Key numbering starts over with each map, so keys are unique only within one; RoleHand files
    // its contacts under them.
    SimgameObject::Key_SimgameObject = 1;
}

void ExcavationMap::followHead() {
    // A head at y -500 puts the land at y 500, so the two cancel out and the head stays level
    // while the ground moves up.
    gameObjectLand->setLocalPosition({localPostionStart.x, -roleHand->localPostion().y});
}

void ExcavationMap::strew(DataMapExcavation& level) {
    using Pools = DataMapExcavation;
    const ConfigExcavationMile& row = *level.configExcavationMile;
    // Each placed object takes room from those that follow, so rocks have the first choice of
    // ground and bits the last.
    strew(Random::Range(row.block_min, row.block_max), level, &Pools::RandomStone, &ExcavationMap::RandStonePostion);
    int64_t deposits = Random::Range(row.mine_min, row.mine_max);
    // A draw of 40 deposits with 50 percent gains 40 * 50 / 100 = 20. The product saturates
    // instead of overflowing, and the limit on the next line then cuts the sum to at most 2000.
    if (CountHousePrizePecent >= 1) deposits += saturatingMul(deposits, CountHousePrizePecent) / 100;
    strew(std::min(deposits, kMostDeposits), level, &Pools::Random, &ExcavationMap::RandToolsPostion);
    strew(Random::Range(row.speed_min, row.speed_max), level, &Pools::RandomSpeed, &ExcavationMap::RandSpeedPostion);
    strew(Random::Range(row.food_min, row.food_max), level, &Pools::RandomFood, &ExcavationMap::RandFoodPostion);
    strew(Random::Range(row.bit_min, row.bit_max), level, &Pools::RandomBit, &ExcavationMap::RandBitPostion);
}

// An object that finds no room in its few attempts is left out.
template <class Row>
void ExcavationMap::strew(int64_t count, DataMapExcavation& level, const Row* (DataMapExcavation::*draw)(),
                          bool (ExcavationMap::*attempt)(const Row&)) {
    for (; count > 0; --count) {
        for (int i = 0; i < kAttempts; ++i) {
            // Every try draws a new row as well as a new place. A null row ends the tries for this
            // object just as a success does; only a taken spot leads to another try.
            const Row* row = (level.*draw)();
            if (!row || (this->*attempt)(*row)) break;
        }
    }
}

// The five attempts share this method: Kind is the component to spawn, and the member pointer says
// which of its fields receives the row. The place is tested before anything is spawned, so a
// failed attempt leaves nothing behind.
template <class Kind, class Row>
bool ExcavationMap::place(const Template& prefab, const Row* Kind::*field, const Row& row) {
    const Vec2 size = sizeOf(prefab);
    const float lower = rcClientLand.min.y - size.y / 2;
    // The upper limit keeps a strip under the surface free: in a land 3000 high, an object 100
    // high with a pixEmpty of 400 has its centre no higher than -550.
    const float upper = lower + rcClientLand.height() - (size.y + tables().configSimgameExcavation.pixEmpty);
    const Vec2 point{Random::Range(rcClientLand.min.x + size.x / 2, rcClientLand.max.x - size.x / 2),
                     Random::Range(lower, upper)};
    if (CheckTestTouch(point, size.x)) return false;

    Kind* object = spawn<Kind>(prefab, gameObjectLandPrize);
    object->*field = &row;
    object->simgameExcavation = _screen;
    object->node.setLocalPosition(point);
    listSimgameObject.emplace_back(object);
    return true;
}

bool ExcavationMap::RandStonePostion(const ConfigExcavationStone& row) {
    const Template& prefab = row.kind == emKindExcavationStone::KES_XX  ? prafabLandStoneXX
                             : row.kind == emKindExcavationStone::KES_X ? prafabLandStoneX
                                                                        : prafabLandStone;
    return place(prefab, &LandStone::configExcavationStone, row);
}

bool ExcavationMap::RandToolsPostion(const DataExcavationTool& tool) {
    // Ores and other items differ only in their layout; both are spawned as LandMine.
    const bool isOre = tool.configUsedToolItem->kindStoreItem == emStoreKind::SK_Ore;
    return place(isOre ? prafabLandMine : prafabLandTool, &LandMine::dataExcavationTool, tool);
}

bool ExcavationMap::RandSpeedPostion(const ConfigExcavationSpeed& row) {
    return place(prafabLandSpeed, &LandSpeed::configExcavationSpeed, row);
}

bool ExcavationMap::RandFoodPostion(const ConfigExcavationFood& row) {
    return place(prafabLandFood, &LandFood::configExcavationFood, row);
}

bool ExcavationMap::RandBitPostion(const ConfigExcavationBit& row) {
    return place(prafabLandBit, &LandBit::configExcavationBit, row);
}

// The width of the new object is the least distance allowed between centres; the size of the
// objects already placed plays no part. Entries whose object is gone are passed over.
bool ExcavationMap::CheckTestTouch(Vec2 point, float w) const {
    return std::ranges::any_of(listSimgameObject, [&](const Handle<SimgameObject>& object) {
        return object && distance(object->node.localPosition(), point) < w;
    });
}

void ExcavationMap::Move(Vec2 position) {
    _tunnel->digTo(position);
    // The area reaches two tiles from the head to each side and is cut off at the land's edges.
    const Rect near = Rect::around(position, rcBlock * 2 * kTilesAround).intersection(rcClientLand);
    for (float y = near.max.y; y > near.min.y; y -= rcBlock.y) {
        for (float x = near.min.x; x < near.max.x; x += rcBlock.x) {
            // Adding a half before the cast rounds to the nearest tile. With tiles 100 wide and
            // the head at x 540, the loop visits 340, 440, 540 and 640 and lays columns 3 to 6.
            // Rows grow downwards, so y changes its sign.
            layTile(static_cast<int32_t>(x / rcBlock.x + 0.5f), static_cast<int32_t>(0.5f - y / rcBlock.y));
        }
    }
}

void ExcavationMap::layTile(int32_t column, int32_t row) {
    // Column 5 of row 3 has the key 3 * 1000 + 5 = 3005, so columns must stay below 1000 for keys
    // to be unique.
    const int32_t key = keyBlock(column, row);
    // Looking up a new key creates a null entry, which the spawn below fills through this
    // reference. A tile that the head has hidden keeps its entry, so it is not laid again inside
    // the tunnel.
    LandBlock*& tile = mapTree[key];
    if (tile) return;
    tile = spawn<LandBlock>(prafabLandBlock, gameObjectLandGrid);
    tile->level = game().roleSimgameExcavation.LastLevelMap;
    tile->index = key;
    tile->node.setLocalPosition(rcBlock * Vec2{column + 0.5f, -row - 0.5f});
}

void ExcavationMap::AddRoleItem(Vec2 canvasPoint, const ConfigExcavationBit& row, int64_t count, bool isDouble) {
    countBitEnd.at(row.bit) += count;
    showTip(canvasPoint, tables().configSimgameExcavation.bitAttribute(row.bit).icon, count, isDouble);
}

void ExcavationMap::AddRoleItem(Vec2 canvasPoint, const DataExcavationTool& tool, int64_t count, bool isDouble) {
    showTip(canvasPoint, tool.configUsedToolItem->icon, count, isDouble);
    const std::string& name = tool.configExcavationTools->name;
    // Finds with the same name share one line, so finds of 2 and then 3 show as 5.
    const auto line = std::ranges::find(listEndPrize, name, &DataExcavationPrizeEnd::key);
    // The line keeps a pointer to the tool, which must therefore outlive the tally.
    if (line == listEndPrize.end()) return listEndPrize.push_back({&tool, name, count});
    line->count += count;
}

void ExcavationMap::showTip(Vec2 canvasPoint, const std::string& icon, int64_t count, bool isDouble) {
    auto* tip = spawn<ExcavationAddTtp>(perfabExcavationAddTtp, contentTip);
    // The tip reads these fields in its onStart, so they have to be set before that runs.
    tip->pathIcon = icon;
    tip->count = count;
    tip->isDouble = isDouble;
    tip->node.setCanvasPosition(canvasPoint);
}
