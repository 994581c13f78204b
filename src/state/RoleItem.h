// What the player holds besides businesses: the bag and its stacks, running buffs, stall stock, and the ore ladder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigGameBuffer.h"
#include "config/ConfigUsedTools.h"
#include "state/FeatureSaves.h"

class Image;
struct ConfigItemDataStreet;

// One stack in the bag.
struct RoleItem {
    std::string name;
    int64_t amount = 0;
    const ConfigUsedToolItem* configUsedToolItem = nullptr;  // null when the table lacks the name
    bool bInitQuality = false;
    const ConfigQualityTools* configQualityTools = nullptr;

    // Larger `sort` values come first.
    int CompareTo(const RoleItem& other) const;
    const ConfigQualityTools* GetConfigQuality();
    // Loads the frame of the item's quality and says whether it has one. Defined in ui.
    bool LoadQualityImage(Image* image, bool checkImage);
    // Whether that many more fit.
    bool checkMax(int64_t count) const;
    // The most that the stack can hold; 0 without an item row.
    int64_t capacity() const;
};

// The bag. A stack is never removed, only emptied, so pointers to stacks stay good.
class RoleItemPackage {
public:
    std::vector<RoleItem*> listRoleItem;  // in order of first arrival
    std::map<std::string, RoleItem*> mapRoleItem;

    // `init` is set while a saved game is restored.
    RoleItem* add(const std::string& name, int64_t count, bool init);
    RoleItem* find(const std::string& name) const;
    // These two look only at stacks that are not empty.
    RoleItem* find(emStoreItem usage) const;
    void findList(emStoreItem usage, std::vector<RoleItem*>& listOut) const;
    void init(bool transfer);
    void reload();

private:
    std::vector<std::unique_ptr<RoleItem>> _stacks;
};

// A running buff. It ends at any frame, so keep a std::weak_ptr to it and count `time <= 0` as ended.
struct RoleItemBuffer : RoleItemBufferSave {
    const ConfigGameBufferItem* configGameBufferItem = nullptr;
    double timeMax = 0;  // seconds left right after the last start or extension

    bool checkClass(emGameBufferItem em) const { return configGameBufferItem && configGameBufferItem->_class == em; }
};

using BuffPtr = std::shared_ptr<RoleItemBuffer>;

// The stock of one of the street stall's goods.
struct RoleItemStreet {
    std::string name;
    int32_t amount = 0;
    const ConfigItemDataStreet* configItemDataStreet = nullptr;
};

// One rung of the ore ladder: `amount` of `name` make one `name_target`.
struct OreExchange {
    std::string name;
    std::string name_target;
    int64_t amount = 0;
    const ConfigUsedToolItem* configUsedToolItem = nullptr;
    const ConfigUsedToolItem* configUsedToolItemTarget = nullptr;
    OreExchange* front = nullptr;
    OreExchange* next = nullptr;
};
