// The item kinds and the item qualities.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigUsedToolItem {
    NAMED_ENUM(emStoreItem, Item_material, Item_buff, Item_game_egg, Item_game_ad, Item_game_mine_open,
               Item_game_fragment, Item_kitchen, Item_skin_map)

    NAMED_ENUM(emStoreKind, SK_null, SK_Tools, SK_Foods, SK_Ore)

    NAMED_ENUM(emStoreItemPlay, Item_play_none, Item_play_play, Item_play_sell, Item_play_compose)

    std::string name, info, icon;
    std::string info2;      // a second line of the description, when not empty
    int32_t price = 0;      // read by no rule
    int32_t sell = 0;       // seconds of income that one unit sells for
    int64_t sort = 0;       // bag order, larger first
    std::string value;      // the buff that it starts, or the skin number
    std::string times;      // seconds of buff per use; empty means the buff's own duration
    int64_t amountMax = 0;  // cap of the stack when above 0
    emStoreItem useStoreItem = Item_material;
    emStoreKind kindStoreItem = SK_null;
    emStoreItemPlay playStoreItem = Item_play_none;
    bool isSaveTransfer = false;  // read by no rule
    int32_t quality = 0;
    std::string formula;  // a kitchen recipe tied to the item
    RECORD_FIELDS(name, info, icon, info2, price, sell, sort, value, times, amountMax, useStoreItem, kindStoreItem,
                  playStoreItem, isSaveTransfer, quality, formula)
};
using emStoreItem = ConfigUsedToolItem::emStoreItem;
using emStoreKind = ConfigUsedToolItem::emStoreKind;
using emStoreItemPlay = ConfigUsedToolItem::emStoreItemPlay;

struct ConfigQualityTools {
    int32_t quality = 0;
    std::string icon;  // the frame picture
    RECORD_FIELDS(quality, icon)
};

struct ConfigUsedTools {
    std::vector<ConfigUsedToolItem> trees;
    std::vector<ConfigQualityTools> treesQuality;
    int64_t maxCount = 0;  // cap of any one bag entry
    RECORD_FIELDS(trees, treesQuality, maxCount)

    // Derived by init.
    RowIndex<> mapTree;
    RowIndex<int32_t> mapQuality;

    void init();
    const ConfigUsedToolItem* find(const std::string& name) const { return mapTree.find(trees, name); }
    const ConfigUsedToolItem* find(emStoreItem usage) const {
        return firstRowWith(trees, &ConfigUsedToolItem::useStoreItem, usage);
    }
    const ConfigQualityTools* findQuality(int32_t quality) const { return mapQuality.find(treesQuality, quality); }
};
